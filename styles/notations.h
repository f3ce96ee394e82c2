#pragma once

#include "layout/clocksize.h"
#include "layout/resizeplan.h"
#include "layout/stylecodes.h"
#include "styles/howtoread.h"
#include "styles/style1panel.h"
#include "styles/style2panel.h"
#include "styles/style3panel.h"
#include "styles/style4panel.h"
#include "styles/style5panel.h"

#include <array>
#include <iterator>

// The notations, declared once: the panels that draw them, their sizes, how to read them, and
// the style commands that show them. A new notation is its panel class, its reading, a row in
// each table (its command with the next free code), and its files in CMakeLists.txt.

// Built from all four, so that a row without its size or reading does not compile.
struct PanelType
{
    constexpr PanelType(int panelNumber, StylePanel *(*createOne)(QWidget *window), QSize panelSize,
                        QStringList (*readingAt)(const TimeOfDay &time))
        : number(panelNumber), create(createOne), size(panelSize), reading(readingAt)
    {
    }

    int number; // its style's number: Style1Panel is panel 1
    StylePanel *(*create)(QWidget *window);
    // The size of the panel it creates, so that the styles' layout is known without widgets.
    QSize size;
    QStringList (*reading)(const TimeOfDay &time); // how to read it, for the "How to read" window
};

template <typename Panel> StylePanel *createPanel(QWidget *window)
{
    return new Panel(window);
}

// In the order the window creates them, which is the order of their stacking and of Tab: the
// design has 1, 2, 3, then 5 before 4.
inline constexpr PanelType PanelTypes[] = {
    {1, createPanel<Style1Panel>, {237, 168}, readBcdColumns},
    {2, createPanel<Style2Panel>, {237, 120}, readBinaryRows},
    {3, createPanel<Style3Panel>, {168, 128}, readBinaryText},
    {5, createPanel<Style5Panel>, {160, 112}, readSymbolGrid},
    {4, createPanel<Style4Panel>, {520, 424}, readTwelveHours},
};
constexpr int PanelCount = int(std::size(PanelTypes));

// The type of the panel with the number; nullptr for a number that no panel has.
constexpr const PanelType *findPanelType(int number)
{
    for (const PanelType &type : PanelTypes) {
        if (type.number == number)
            return &type;
    }
    return nullptr;
}

inline constexpr StyleCommand StyleCommands[] = {
    {1, QT_TRANSLATE_NOOP("StyleCommand", "Style #1"), "Style1", {panelBit(1)}},
    {2, QT_TRANSLATE_NOOP("StyleCommand", "Style #2"), "Style2", {panelBit(2)}},
    {3, QT_TRANSLATE_NOOP("StyleCommand", "Style #3"), "Style3", {panelBit(3)}},
    {4, QT_TRANSLATE_NOOP("StyleCommand", "Style #4"), "Style4", {panelBit(4)}},
    {5, QT_TRANSLATE_NOOP("StyleCommand", "Style #5"), "Style5", {panelBit(5)}},
    //: A command that shows no notation; its menu item is hidden, but screen readers may list it.
    {StyleNone, QT_TRANSLATE_NOOP("StyleCommand", "Style #6"), "Style6", {}, false},
    // Styles 1, 2 and 3 side by side, 4 and 5 below the tallest of them.
    {StyleAll,
     QT_TRANSLATE_NOOP("StyleCommand", "View all styles"),
     "ViewAll",
     {panelBit(1) | panelBit(2) | panelBit(3), panelBit(4) | panelBit(5)},
     true,
     true},
};
static_assert(highestPanel(StyleCommands) == PanelCount, "every panel has a command that shows it");
static_assert(commandsAreDistinct(StyleCommands), "no two style commands share a code or a name");
static_assert(findStyleCommand(StyleCommands, StyleAll)->panels() == panelBit(PanelCount + 1) - 1,
              "\"View all styles\" shows every panel");

// True when the panel types number their panels 1 to PanelCount, each once.
constexpr bool panelsNumberedOneToCount()
{
    PanelSet numbered = 0;
    for (const PanelType &type : PanelTypes) {
        if (type.number < 1 || type.number > PanelCount || (numbered & panelBit(type.number)))
            return false;
        numbered |= panelBit(type.number);
    }
    return true;
}
static_assert(panelsNumberedOneToCount(), "the panels are numbered 1 to PanelCount, each once");

// The panels' sizes by number, from 1, at the size in percent.
constexpr std::array<QSize, PanelCount> panelSizes(int percent = DesignSize)
{
    std::array<QSize, PanelCount> sizes;
    for (const PanelType &type : PanelTypes)
        sizes[type.number - 1] = scaledSize(type.size, percent);
    return sizes;
}

// Where the style command with the code shows which panels at the size, as the window lays them
// out; worked out from the tables alone, without creating a panel.
StyleLayout styleLayout(qint32 code, int percent = DesignSize);
// The client size the style command with the code gives the window at the size; an invalid size
// for a code that shows no panel.
QSize styleClientSize(qint32 code, int percent = DesignSize);

// The explanation of one panel (1 to PanelCount) at the time.
QString howToReadPanel(int panel, const TimeOfDay &time);
// The explanations of the panels in the set, in the panels' order, one paragraph each; for a set
// without panels, a line that says so.
QString howToRead(PanelSet panels, const TimeOfDay &time);
