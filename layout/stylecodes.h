#pragma once

#include <QCoreApplication>
#include <QtGlobal>

#include <array>
#include <bit>
#include <span>
#include <string_view>

// What a style command is. The program's commands are one table, StyleCommands
// (styles/notations.h), beside the panels they show; the logic here takes any such table. A
// panel's number (that of its style, from 1) and a command's code are separate facts: the
// codes below are the design's, whatever panels there are.

// The design's hidden command, which shows no panel. It keeps code 6 even though a sixth panel
// would be numbered 6, so a new notation's command takes the next free code, 7.
constexpr qint32 StyleNone = 6;
constexpr qint32 StyleAll = 999;

// Panels by number; bit n - 1 stands for panel n.
using PanelSet = quint32;
constexpr PanelSet panelBit(int panel)
{
    return PanelSet(1) << (panel - 1);
}

// The number of the set's one panel; 0 for a set of none or several.
constexpr int onlyPanel(PanelSet panels)
{
    return std::has_single_bit(panels) ? std::countr_zero(panels) + 1 : 0;
}

struct StyleCommand
{
    qint32 code;
    const char *menuText; // marked for translation in the context "StyleCommand"
    const char *name;     // its menu items are named after it: "mnu" + "Style1", "mnuContext" + "Style1"
    // The panels it shows, row by row, each row left to right by number; none: it shows no panel.
    std::array<PanelSet, 2> rows;
    bool inMenus = true; // false: the command has an item, but no visible one
    // A separator stands before its items.
    bool standsApart = false;

    QString translatedMenuText() const { return QCoreApplication::translate("StyleCommand", menuText); }
    constexpr PanelSet panels() const { return rows[0] | rows[1]; }
    constexpr bool showsPanel(int panel) const { return panels() & panelBit(panel); }
};

using StyleCommandTable = std::span<const StyleCommand>;

// The command with the code; nullptr for a code that no command has.
constexpr const StyleCommand *findStyleCommand(StyleCommandTable commands, qint32 code)
{
    for (const StyleCommand &command : commands) {
        if (command.code == code)
            return &command;
    }
    return nullptr;
}

constexpr bool styleShowsPanel(StyleCommandTable commands, qint32 styleCode, int panel)
{
    const StyleCommand *command = findStyleCommand(commands, styleCode);
    return command && command->showsPanel(panel);
}

// True when no two commands share a code or a name, which their menu items and the settings file
// tell them apart by.
constexpr bool commandsAreDistinct(StyleCommandTable commands)
{
    for (std::size_t i = 0; i < commands.size(); ++i) {
        for (std::size_t j = i + 1; j < commands.size(); ++j) {
            if (commands[i].code == commands[j].code ||
                std::string_view(commands[i].name) == std::string_view(commands[j].name))
                return false;
        }
    }
    return true;
}

// The highest panel number that any command shows.
constexpr int highestPanel(StyleCommandTable commands)
{
    PanelSet all = 0;
    for (const StyleCommand &command : commands)
        all |= command.panels();
    int panel = 0;
    for (; all; all >>= 1)
        ++panel;
    return panel;
}
