#pragma once

#include <QtGlobal>

#include <array>

// The style commands, declared once: the Style menu and the context menu list them, the window
// lays out their panels, the tick draws them and a stored code is checked against them. A panel's
// number (that of its style, 1 to PanelCount) and a command's code are separate facts: code 6 is
// a command that shows no panel, whatever panels there are.

constexpr qint32 StyleAll = 999;
constexpr int PanelCount = 5;

// Panels by number; bit n - 1 stands for panel n.
using PanelSet = quint32;
constexpr PanelSet panelBit(int panel)
{
    return PanelSet(1) << (panel - 1);
}

struct StyleCommand
{
    qint32 code;
    const char *menuText;
    const char *name; // its menu items are named after it: "mnu" + "Style1", "mnuContext" + "Style1"
    // The panels it shows, row by row, each row left to right by number; none: it shows no panel.
    std::array<PanelSet, 2> rows;
    bool inMenus = true; // false: the command has an item, but no visible one
    // A separator stands before its items.
    bool standsApart = false;

    constexpr PanelSet panels() const { return rows[0] | rows[1]; }
    constexpr bool showsPanel(int panel) const { return panels() & panelBit(panel); }
};

inline constexpr StyleCommand StyleCommands[] = {
    {1, "Style #1", "Style1", {panelBit(1)}},
    {2, "Style #2", "Style2", {panelBit(2)}},
    {3, "Style #3", "Style3", {panelBit(3)}},
    {4, "Style #4", "Style4", {panelBit(4)}},
    {5, "Style #5", "Style5", {panelBit(5)}},
    {6, "Style #6", "Style6", {}, false},
    // Styles 1, 2 and 3 side by side, 4 and 5 below the tallest of them.
    {StyleAll,
     "View all styles",
     "ViewAll",
     {panelBit(1) | panelBit(2) | panelBit(3), panelBit(4) | panelBit(5)},
     true,
     true},
};

// The command with the code; nullptr for a code that no command has.
constexpr const StyleCommand *findStyleCommand(qint32 code)
{
    for (const StyleCommand &command : StyleCommands) {
        if (command.code == code)
            return &command;
    }
    return nullptr;
}

constexpr bool styleShowsPanel(qint32 styleCode, int panel)
{
    const StyleCommand *command = findStyleCommand(styleCode);
    return command && command->showsPanel(panel);
}

// A stored code as the program takes it: one that no command sets (0, 7, 1000, ...) reads as the
// default, as if it were missing.
constexpr qint32 knownStyleCode(qint32 stored)
{
    return findStyleCommand(stored) ? stored : StyleAll;
}
