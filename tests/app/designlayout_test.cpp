// The stored layout of every control on the five clock panels and in the About dialog, one row
// per control: its kind, its place and size, its font and colours and the text it shows before
// the clock first draws. A control that moves, changes kind or look, or appears or disappears
// without its row changing here fails.

#include "about/about.h"
#include "styles/style1panel.h"
#include "styles/style2panel.h"
#include "styles/style3panel.h"
#include "styles/style4panel.h"
#include "styles/style5panel.h"
#include "tests/support/testsupport.h"

#include <QApplication>
#include <QHash>
#include <QTest>

#include <memory>
#include <vector>

namespace {

// How a control's size is held.
enum Sizing {
    // Position, width and height must all match; hidden pictures are held to this as well.
    Fixed,      // the stored bounds exactly
    WidestText, // stored place and height; just wide enough for the widest text it will show
    OwnText,    // stored place; the size its current text asks for
};

// A text-sized caption may carry a little margin beyond its widest text, no more.
constexpr int TextSlack = 4;

// Rows are written with designated initialisers, which C++ accepts only in the order the members
// are declared, so moving a member breaks the rows below. A member left out keeps its default, and
// for the font and the colours that default means the property is not compared. The char pointers
// refer to string literals, so rows can be copied freely.
struct Control
{
    const char *root = nullptr; // "style1" .. "style5", "about"
    const char *parent = nullptr;
    const char *name = nullptr;
    const char *className = nullptr;
    QRect bounds{}; // as designed; which parts hold is up to sizing
    Sizing sizing = Fixed;
    QStringList shows{}; // WidestText: every text the control will show
    QFont font{};        // pixel size -1: not pinned
    QColor text{};       // invalid: not pinned
    QColor background{}; // invalid: frames and labels paint none of their own, others not pinned
    QString caption{};   // what the control reads at design time; "" also for controls without text
    bool shown = true;   // false: hidden, a picture source only
};

// Every text of that many decimal digits that a clock caption shows: "0" .. "9" or "00" .. "59".
QStringList clockDigits(int digits)
{
    // One digit gives ten texts, "0" to "9"; two digits give sixty, with 7 written as "07". All of
    // them are listed because digits need not be equally wide in a proportional font, so the
    // widest text has to be measured.
    QStringList texts;
    for (int value = 0; value < (digits == 1 ? 10 : 60); ++value)
        texts << QStringLiteral("%1").arg(value, digits, 10, QLatin1Char('0'));
    return texts;
}

// The application's face, or the named one, at a character height in pixels.
QFont face(int pixels, bool bold = false, const char *family = nullptr)
{
    // The application font exists only once QApplication does, which is why the table is built
    // inside functions and not as a static object.
    QFont font = QApplication::font();
    if (family)
        font.setFamily(QLatin1String(family));
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

// Gathers the rows in the order they are added. on() sets the root and parent that add() then
// writes into each later row, so it has to come before the first row of a group. The other methods
// fill in what one kind of control has in common and pass the row to add().
class DesignTable
{
public:
    // The rows that follow belong to this root and, unless they say otherwise, this parent.
    void on(const char *root, const char *parent)
    {
        m_root = root;
        m_parent = parent;
    }

    void add(Control control)
    {
        // The root is always overwritten, while a parent given in the row is kept. That lets a
        // panel name "clientArea" and the dialog's controls name their own frames.
        control.root = m_root;
        if (!control.parent)
            control.parent = m_parent;
        m_rows.push_back(std::move(control));
    }

    void panel(const char *name)
    {
        // A panel's bounds and colour are looked up by its name, so they are not repeated in this
        // table. Its parent is given explicitly because the current parent set by on() is the
        // panel itself.
        const PanelDesign &design = designPanel(name);
        add({.parent = "clientArea",
             .name = name,
             .className = "StylePanel",
             .bounds = design.bounds,
             .background = design.colour});
    }
    void lamp(const char *name, const QRect &bounds, const QColor &face = {}, const QString &caption = {})
    {
        // Inside this method "face" is the colour parameter and hides the function face(). Without
        // a colour the background stays invalid, so controls() does not pin it.
        add({.name = name,
             .className = "LampButton",
             .bounds = bounds,
             .background = face,
             .caption = caption});
    }
    void picture(const char *name, const QRect &bounds, bool shown = false)
    {
        // Pictures count as hidden unless the caller says otherwise; only style 5 passes true.
        add({.name = name, .className = "LampPicture", .bounds = bounds, .shown = shown});
    }
    // A panel caption: stored place and height, as wide as its widest text.
    void caption(const char *name, const QRect &bounds, const QString &text, const QFont &font,
                 const QColor &colour = {}, QStringList shows = {})
    {
        // Without a list of texts the caption is taken to be constant, so "8" is measured against
        // "8" alone. The width in the bounds is not compared for these rows, only the place and
        // the height.
        add({.name = name,
             .className = "QLabel",
             .bounds = bounds,
             .sizing = WidestText,
             .shows = shows.isEmpty() ? QStringList{text} : shows,
             .font = font,
             .text = colour,
             .caption = text});
    }

    // The reference is valid only as long as the table; designTable() returns a copy because its
    // table is local.
    const std::vector<Control> &rows() const { return m_rows; }

private:
    const char *m_root = nullptr;
    const char *m_parent = nullptr;
    std::vector<Control> m_rows;
};

void addStyle1(DesignTable &t)
{
    const QColor lime(0, 255, 0);
    const QColor silver(192, 192, 192);
    t.on("style1", "pnlSystem1Client");
    t.panel("pnlSystem1Client");

    // Each column is one decimal digit and each row one binary weight: names ending in 8, 4, 2 and
    // 1 lie at y 16, 40, 64 and 88. A column has only the lamps its digit needs. The tens of the
    // hours reach 2 and need two lamps, the tens of minutes and seconds reach 5 (4 + 1) and need
    // three, and the units reach 9 (8 + 1) and need four.
    t.lamp("rbtHour12", {24, 64, 20, 20});
    t.lamp("rbtHour11", {24, 88, 20, 20});
    t.lamp("rbtHour28", {48, 16, 20, 20});
    t.lamp("rbtHour24", {48, 40, 20, 20});
    t.lamp("rbtHour22", {48, 64, 20, 20});
    t.lamp("rbtHour21", {48, 88, 20, 20});
    t.lamp("rbtMinute14", {80, 40, 20, 20});
    t.lamp("rbtMinute12", {80, 64, 20, 20});
    t.lamp("rbtMinute11", {80, 88, 20, 20});
    t.lamp("rbtMinute28", {104, 16, 20, 20});
    t.lamp("rbtMinute24", {104, 40, 20, 20});
    t.lamp("rbtMinute22", {104, 64, 20, 20});
    t.lamp("rbtMinute21", {104, 88, 20, 20});
    t.lamp("rbtSecond14", {136, 40, 20, 20});
    t.lamp("rbtSecond12", {136, 64, 20, 20});
    t.lamp("rbtSecond11", {136, 88, 20, 20});
    t.lamp("rbtSecond28", {160, 16, 20, 20});
    t.lamp("rbtSecond24", {160, 40, 20, 20});
    t.lamp("rbtSecond22", {160, 64, 20, 20});
    t.lamp("rbtSecond21", {160, 88, 20, 20});

    const QFont digits = face(21);
    const QStringList digit = clockDigits(1);
    // Each digit starts at the x of the lamp column above it. It reads "0" at first but must have
    // room for any digit, hence the list; the colons never change and pass none.
    t.caption("lblHour1", {24, 128, 11, 30}, QStringLiteral("0"), digits, lime, digit);
    t.caption("lblHour2", {48, 128, 11, 30}, QStringLiteral("0"), digits, lime, digit);
    t.caption("lblDeli1", {66, 128, 5, 30}, QStringLiteral(":"), digits, lime);
    t.caption("lblMinute1", {80, 128, 11, 30}, QStringLiteral("0"), digits, lime, digit);
    t.caption("lblMinute2", {104, 128, 11, 30}, QStringLiteral("0"), digits, lime, digit);
    t.caption("lblDeli2", {124, 128, 5, 30}, QStringLiteral(":"), digits, lime);
    t.caption("lblSecond1", {136, 128, 11, 30}, QStringLiteral("0"), digits, lime, digit);
    t.caption("lblSecond2", {160, 128, 11, 30}, QStringLiteral("0"), digits, lime, digit);

    const QFont weights = face(21, true);
    // The weights stand to the right of the lamps, each 6 pixels above the top of its row: 10
    // against 16, 34 against 40, and so on.
    t.caption("lblSys1Pot8", {192, 10, 12, 30}, QStringLiteral("8"), weights, silver);
    t.caption("lblSys1Pot4", {192, 34, 12, 30}, QStringLiteral("4"), weights, silver);
    t.caption("lblSys1Pot2", {192, 58, 12, 30}, QStringLiteral("2"), weights, silver);
    t.caption("lblSys1Pot1", {192, 82, 12, 30}, QStringLiteral("1"), weights, silver);

    t.picture("imgLEDOn", {8, 8, 20, 20});
    t.picture("imgLEDOff", {8, 32, 20, 20});
}

void addStyle2(DesignTable &t)
{
    t.on("style2", "pnlSystem2Client");
    t.panel("pnlSystem2Client");

    // The lamps are 26 pixels apart, with the highest weight on the left. The hour row starts at
    // 38 and leaves the place at 12 empty, because hours up to 23 (16 + 4 + 2 + 1) need no lamp
    // for 32.
    t.lamp("sbtHour16", {38, 16, 22, 22});
    t.lamp("sbtHour8", {64, 16, 22, 22});
    t.lamp("sbtHour4", {90, 16, 22, 22});
    t.lamp("sbtHour2", {116, 16, 22, 22});
    t.lamp("sbtHour1", {142, 16, 22, 22});
    t.lamp("sbtMinute32", {12, 48, 22, 22});
    t.lamp("sbtMinute16", {38, 48, 22, 22});
    t.lamp("sbtMinute8", {64, 48, 22, 22});
    t.lamp("sbtMinute4", {90, 48, 22, 22});
    t.lamp("sbtMinute2", {116, 48, 22, 22});
    t.lamp("sbtMinute1", {142, 48, 22, 22});
    t.lamp("sbtSecond32", {12, 80, 22, 22});
    t.lamp("sbtSecond16", {38, 80, 22, 22});
    t.lamp("sbtSecond8", {64, 80, 22, 22});
    t.lamp("sbtSecond4", {90, 80, 22, 22});
    t.lamp("sbtSecond2", {116, 80, 22, 22});
    t.lamp("sbtSecond1", {142, 80, 22, 22});

    const QFont font = face(16, true);
    const QColor magenta(220, 39, 220);
    const QStringList twoDigits = clockDigits(2);
    // The stored width of 9 belongs to the single "0" of the design. The label is tested against
    // "00" to "59" instead, since it has to hold two digits once the clock runs.
    t.caption("lblSys2Hour", {176, 16, 9, 21}, QStringLiteral("0"), font, magenta, twoDigits);
    t.caption("lblSys2Minutes", {176, 48, 9, 21}, QStringLiteral("0"), font, magenta, twoDigits);
    t.caption("lblSys2Seconds", {176, 80, 9, 21}, QStringLiteral("0"), font, magenta, twoDigits);

    t.picture("imgOn", {5, 8, 16, 16});
    t.picture("imgOff", {5, 24, 16, 16});
}

void addStyle3(DesignTable &t)
{
    t.on("style3", "pnlSystem3Client");
    t.panel("pnlSystem3Client");

    // Eight digits at 19 pixels only fit the field with a tighter letter spacing.
    QFont fieldFont = face(19);
    // controls() compares the spacing type as well as the amount, so a percentage spacing that
    // looks the same would still fail.
    fieldFont.setLetterSpacing(QFont::AbsoluteSpacing, -1.5);
    const QString zeros = QStringLiteral("00000000");
    // Only the first entry spells out std::pair; the type of the list is deduced from it, and the
    // entries in plain braces follow.
    for (const auto &[name, top] :
         {std::pair{"edtSys3Hours", 10}, {"edtSys3Minutes", 48}, {"edtSys3Seconds", 86}})
        t.add({.name = name,
               .className = "QLineEdit",
               .bounds = {8, top, 96, 34},
               .font = fieldFont,
               .caption = zeros});

    const QStringList twoDigits = clockDigits(2);
    // The empty braces leave the text colour unpinned; they are needed to reach the list of texts
    // behind them. Each caption sits 6 pixels below the top of its field, as 16 does to 10.
    t.caption("lblSys3Hour", {120, 16, 10, 25}, QStringLiteral("0"), face(19), {}, twoDigits);
    t.caption("lblSys3Minutes", {120, 54, 10, 25}, QStringLiteral("0"), face(19), {}, twoDigits);
    t.caption("lblSys3Seconds", {120, 92, 10, 25}, QStringLiteral("0"), face(19), {}, twoDigits);
}

void addStyle4(DesignTable &t)
{
    const QColor dark(10, 6, 7);
    t.on("style4", "pnlSystem4Client");
    t.panel("pnlSystem4Client");

    // The button faces take the panel's near-black rather than the usual button colour.
    t.lamp("sbtSys4Hour8", {24, 24, 32, 45}, dark);
    t.lamp("sbtSys4Hour4", {24, 104, 32, 45}, dark);
    t.lamp("sbtSys4Hour2", {24, 192, 32, 45}, dark);
    t.lamp("sbtSys4Hour1", {24, 280, 32, 45}, dark);
    t.lamp("sbtSys4AM", {104, 24, 82, 45}, dark);
    t.lamp("sbtSys4PM", {104, 104, 82, 45}, dark);
    t.lamp("sbtSys4Hour", {24, 352, 99, 45}, dark);
    t.lamp("sbtSys4Minute32", {176, 280, 32, 45}, dark);
    t.lamp("sbtSys4Minute16", {232, 280, 32, 45}, dark);
    t.lamp("sbtSys4Minute8", {288, 280, 32, 45}, dark);
    t.lamp("sbtSys4Minute4", {344, 280, 32, 45}, dark);
    t.lamp("sbtSys4Minute2", {395, 280, 32, 45}, dark);
    t.lamp("sbtSys4Minute1", {448, 280, 32, 45}, dark);
    t.lamp("sbtSys4Minute", {176, 352, 150, 45}, dark);
    t.lamp("sbtSys4Second4", {232, 24, 45, 32}, dark);
    t.lamp("sbtSys4Second2", {232, 70, 45, 32}, dark);
    t.lamp("sbtSys4Second1", {232, 117, 45, 32}, dark);
    t.lamp("sbtSys4Second", {232, 160, 170, 45}, dark);
    // Lamps 00 to 07 form a ring, clockwise from the top, around the point (417, 86). Lamps 08 to
    // 011 are a block of two by two around the same point; they are 22 pixels wide but 20 apart,
    // so neighbours overlap by 2. The names are a 0 followed by the index, which makes the tenth
    // 010.
    t.lamp("sbtSys4Second00", {406, 24, 22, 22}, dark);
    t.lamp("sbtSys4Second01", {442, 38, 22, 22}, dark);
    t.lamp("sbtSys4Second02", {458, 75, 22, 22}, dark);
    t.lamp("sbtSys4Second03", {442, 112, 22, 22}, dark);
    t.lamp("sbtSys4Second04", {406, 126, 22, 22}, dark);
    t.lamp("sbtSys4Second05", {370, 112, 22, 22}, dark);
    t.lamp("sbtSys4Second06", {354, 75, 22, 22}, dark);
    t.lamp("sbtSys4Second07", {370, 38, 22, 22}, dark);
    t.lamp("sbtSys4Second08", {396, 65, 22, 22}, dark);
    t.lamp("sbtSys4Second09", {416, 65, 22, 22}, dark);
    t.lamp("sbtSys4Second010", {416, 85, 22, 22}, dark);
    t.lamp("sbtSys4Second011", {396, 85, 22, 22}, dark);

    const QFont font = face(32, true);
    const QColor silver(192, 192, 192);
    // The hour weights stand to the right of their buttons at the same y, the minute weights above
    // their buttons at the same x, so a button and its caption have to move together.
    t.caption("lblSys4Hour8", {64, 24, 18, 45}, QStringLiteral("8"), font, silver);
    t.caption("lblSys4Hour4", {64, 104, 18, 45}, QStringLiteral("4"), font, silver);
    t.caption("lblSys4Hour2", {64, 192, 18, 45}, QStringLiteral("2"), font, silver);
    t.caption("lblSys4Hour1", {64, 280, 18, 45}, QStringLiteral("1"), font, silver);
    t.caption("lblSys4Min32", {176, 216, 36, 45}, QStringLiteral("32"), font, silver);
    t.caption("lblSys4Min16", {232, 216, 36, 45}, QStringLiteral("16"), font, silver);
    t.caption("lblSys4Min8", {288, 216, 18, 45}, QStringLiteral("8"), font, silver);
    t.caption("lblSys4Min4", {344, 216, 18, 45}, QStringLiteral("4"), font, silver);
    t.caption("lblSys4Min2", {395, 216, 18, 45}, QStringLiteral("2"), font, silver);
    t.caption("lblSys4Min1", {448, 216, 18, 45}, QStringLiteral("1"), font, silver);
    t.caption("lblSys4Second4", {288, 16, 18, 45}, QStringLiteral("4"), font, silver);
    t.caption("lblSys4Second2", {288, 62, 18, 45}, QStringLiteral("2"), font, silver);
    t.caption("lblSys4Second1", {288, 110, 18, 45}, QStringLiteral("1"), font, silver);

    // Never shown and placed anywhere; their size is the one thing that is stored.
    for (const char *name : {"imgSys4FlatLEDOn", "imgSys4FlatLEDOff", "imgSys4FlatTLEDOn",
                             "imgSys4FlatTLEDOff", "imgSys4FlatSmallLEDOn", "imgSys4FlatSmallLEDOff",
                             "imgSys4AMActive", "imgSys4AMInActive", "imgSys4PMActive", "imgSys4PMInActive"})
        t.picture(name, {0, 0, 90, 90});
}

void addStyle5(DesignTable &t)
{
    t.on("style5", "pnlSystem5Client");
    t.panel("pnlSystem5Client");

    // Tiles of 20 x 22 without gaps; the design captions echo the symbols of the bit lamps.
    const char *const grid[5][8] = {
        {"spbSys5Upper1", "spbSys5Upper2", "spbSys5Upper3", "spbSys5Upper4", "spbSys5Upper5", "spbSys5Upper6",
         "spbSys5Upper7", "spbSys5Upper8"},
        {"spbSys5Hour0", "spbSys5Hour1_", "spbSys5Hour16", "spbSys5Hour8", "spbSys5Hour4", "spbSys5Hour2",
         "spbSys5Hour1", "spbSys5Hour7"},
        {"spbSys5Minute0", "spbSys5Minute32", "spbSys5Minute16", "spbSys5Minute8", "spbSys5Minute4",
         "spbSys5Minute2", "spbSys5Minute1", "spbSys5Minute7"},
        {"spbSys5Second0", "spbSys5Second32", "spbSys5Second16", "spbSys5Second8", "spbSys5Second4",
         "spbSys5Second2", "spbSys5Second1", "spbSys5Second7"},
        {"spbSys5Lower1", "spbSys5Lower2", "spbSys5Lower3", "spbSys5Lower4", "spbSys5Lower5", "spbSys5Lower6",
         "spbSys5Lower8", "spbSys5Lower9"},
    };
    // Indexed by the row of the grid; the upper and lower rows have no symbol.
    const QString symbol[5] = {{}, QStringLiteral("o"), QStringLiteral("x"), QStringLiteral("\u25A1"), {}};
    // The first column of each row that shows its symbol. The value 8 lies past the last column,
    // 7, so the upper and lower rows get none. Hours start at column 2, the lamp for 16, and
    // minutes and seconds at column 1, the lamp for 32.
    const int firstBitColumn[5] = {8, 2, 1, 1, 8};
    // The place follows from the indices, but the names have to be listed because they are
    // irregular: the lower row goes from 6 to 8. For example, row 2, column 1 is spbSys5Minute32
    // at (20, 44) with "x", while spbSys5Hour1_ in row 1, column 1 comes before column 2 and stays
    // blank. Column 7 is blank in each row.
    for (int row = 0; row < 5; ++row)
        for (int column = 0; column < 8; ++column)
            t.lamp(grid[row][column], {20 * column, 22 * row, 20, 22}, {},
                   column >= firstBitColumn[row] && column <= 6 ? symbol[row] : QString());

    // Shown, but beyond the panel's right edge, which clips them.
    t.picture("imgStGaHourOff", {184, 8, 20, 22}, true);
    // Clipping does not count as hiding: isHidden() reports only the control's own state, so these
    // rows expect shown to be true.
    t.picture("imgStGaHourOn", {208, 8, 20, 22}, true);
    t.picture("imgStGaMinuteOff", {184, 32, 20, 22}, true);
    t.picture("imgStGaMinuteOn", {208, 32, 20, 22}, true);
    t.picture("imgStGaSecondOff", {184, 56, 20, 22}, true);
    t.picture("imgStGaSecondOn", {208, 56, 20, 22}, true);
    t.picture("imgStGaNeutral", {184, 80, 20, 22}, true);
}

void addAbout(DesignTable &t)
{
    // The dialog nests its controls in several frames, so there is no common parent and each row
    // below has to name its own.
    t.on("about", nullptr);
    const QFont form = face(13);
    // "MS Sans Serif" is asked for by name; where it is missing the default sans face stands in.
    const QFont maker = face(13, true, "MS Sans Serif");
    QFont link = face(11, true, "MS Sans Serif");
    link.setUnderline(true);
    // Taken from the running palette and not written as a fixed colour, so the rows also hold
    // under a dark or otherwise changed theme.
    const QColor windowText = QApplication::palette().color(QPalette::WindowText);

    auto frame = [&](const char *name, const char *parent, const QRect &bounds) {
        t.add({.parent = parent, .name = name, .className = "QFrame", .bounds = bounds});
    };
    // Labels size themselves to their text from their stored place; the bounds are the design's.
    auto label = [&](const char *name, const char *parent, const QRect &bounds, const QString &text,
                     const QFont &font, const QColor &colour) {
        t.add({.parent = parent,
               .name = name,
               .className = "QLabel",
               .bounds = bounds,
               .sizing = OwnText,
               .font = font,
               .text = colour,
               .caption = text});
    };

    // Bounds are relative to the parent, so moving a frame carries its contents along without
    // changing their rows. Panel3 and Panel2 fill Panel1 inside a margin of 2: 179 pixels from y
    // 2, then 32 from y 181, ending at 213 of 215.
    frame("Panel1", "frmAbout", {0, 0, 505, 215});
    frame("Panel2", "Panel1", {2, 181, 501, 32});
    label("lblOrvint", "Panel2", {392, 12, 99, 13}, QStringLiteral("zentiq.example"), link, Qt::blue);
    label("lblVisit", "Panel2", {304, 8, 72, 17}, QStringLiteral("Please Visit :"), form, windowText);
    t.add({.parent = "Panel2",
           .name = "BitBtn1",
           .className = "QPushButton",
           .bounds = {4, 4, 75, 25},
           .font = form,
           .caption = QStringLiteral("Ok")});
    frame("Panel3", "Panel1", {2, 2, 501, 179});
    frame("Panel4", "Panel3", {1, 1, 499, 177});
    label("Label1", "Panel4", {48, 6, 153, 16}, QStringLiteral("software development"), maker, windowText);
    // This label has no text, so it keeps its exact 32 by 32 bounds instead of sizing itself to a
    // caption.
    t.add({.parent = "Panel4", .name = "Image1", .className = "QLabel", .bounds = {8, 8, 32, 32}});
    // The version comes from the build's macro, so this row follows a new version without an edit.
    label("Label2", "Panel4", {8, 45, 105, 17},
          QStringLiteral("(c) 2026 Zentiq developers; V") + QLatin1String(ZENTIQ_FILE_VERSION), form,
          windowText);
    frame("Bevel1", "Panel4", {13, 82, 480, 2});
    label("Label3", "Panel4", {12, 97, 230, 17}, QStringLiteral("Physical Memory Available to Windows:"),
          form, windowText);
    label("Label4", "Panel4", {12, 119, 92, 17}, QStringLiteral("Memory in Use:"), form, windowText);
    // The memory texts follow from the figures given in initTestCase(): 8589934592 bytes / 1024 =
    // 8,388,608 KB, and 4294967296 / 1024 = 4,194,304 KB for lblFreeForApp. Change the two places
    // together.
    label("PhysMem", "Panel4", {280, 97, 7, 17}, QStringLiteral("8,388,608 KB"), form, windowText);
    label("FreeRes", "Panel4", {280, 119, 7, 17}, QStringLiteral("37 %"), form, windowText);
    label("Label5", "Panel4", {48, 24, 158, 16}, QStringLiteral("Zentiq developers"), maker, windowText);
    label("Label6", "Panel4", {12, 140, 121, 17}, QStringLiteral("Application Memory:"), form, windowText);
    label("lblFreeForApp", "Panel4", {280, 140, 7, 17}, QStringLiteral("4,194,304 KB"), form, windowText);
}

std::vector<Control> designTable()
{
    // Built anew on each call, once for the rows of controls() and once for
    // noControlBeyondTheTable(), so both work from the same list. It needs a running QApplication
    // for the fonts and the palette.
    DesignTable table;
    addStyle1(table);
    addStyle2(table);
    addStyle3(table);
    addStyle4(table);
    addStyle5(table);
    addAbout(table);
    return table.rows();
}

// The project's widget classes declare no Q_OBJECT, so their meta-object names only the Qt base.
QString kindOf(const QWidget *control)
{
    // A project class has to be listed here to be told apart. One that is not comes out under the
    // name of its Qt base, and a row expecting the project's name would fail.
    if (dynamic_cast<const LampButton *>(control))
        return QStringLiteral("LampButton");
    if (dynamic_cast<const LampPicture *>(control))
        return QStringLiteral("LampPicture");
    if (dynamic_cast<const StylePanel *>(control))
        return QStringLiteral("StylePanel");
    return QLatin1String(control->metaObject()->className());
}

QString tagOf(const QString &root, const QString &name)
{
    // Gives for example "style1 lblHour1". The tag names the test row and is also what
    // noControlBeyondTheTable() compares, and the root in front keeps equal names in different
    // panels apart.
    return root + QLatin1Char(' ') + name;
}

} // namespace

// Compares the table with the real widgets in both directions. initTestCase() builds the widgets
// before any row is made, controls() then goes from each row to its widget, and
// noControlBeyondTheTable() goes from the widgets back to the rows. The tests only read the shared
// widgets; one that changed them would affect the rows after it.
class DesignLayoutTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void controls_data();
    void controls();
    void noControlBeyondTheTable();

private:
    // Built once: the five panels on a client area as the main window holds them, and the
    // About dialog with fixed memory figures.
    std::unique_ptr<QWidget> m_clientArea;
    std::unique_ptr<TfrmAbout> m_about;
    // Maps the root names used in the table to their widgets without owning them: the panels
    // belong to m_clientArea as its children and the dialog to m_about.
    QHash<QString, QWidget *> m_roots;
};

void DesignLayoutTest::initTestCase()
{
    m_clientArea = std::make_unique<QWidget>();
    // The panel rows expect this name as their parent.
    m_clientArea->setObjectName(QStringLiteral("clientArea"));
    m_roots.insert(QStringLiteral("style1"), new Style1Panel(m_clientArea.get()));
    m_roots.insert(QStringLiteral("style2"), new Style2Panel(m_clientArea.get()));
    m_roots.insert(QStringLiteral("style3"), new Style3Panel(m_clientArea.get()));
    m_roots.insert(QStringLiteral("style5"), new Style5Panel(m_clientArea.get()));
    m_roots.insert(QStringLiteral("style4"), new Style4Panel(m_clientArea.get()));

    AboutServices services;
    // Fixed figures make the memory labels the same on any machine; the rows for PhysMem, FreeRes
    // and lblFreeForApp are written for exactly these.
    services.memoryStatus = [] { return MemoryStatus{37, 8589934592ull, 4294967296ull}; };
    // The locale decides the grouping sign; the expected texts have commas, as in "8,388,608".
    services.locale = QLocale(QLocale::English, QLocale::UnitedStates);
    // Stands in for the real service, so the test cannot open a browser.
    services.openUrl = [](const QUrl &) { return false; };
    m_about = std::make_unique<TfrmAbout>(nullptr, services);
    m_roots.insert(QStringLiteral("about"), m_about.get());
}

void DesignLayoutTest::cleanupTestCase()
{
    // The map is emptied first so that it never holds pointers to deleted widgets. Resetting
    // m_clientArea deletes the five panels with it.
    m_roots.clear();
    m_about.reset();
    m_clientArea.reset();
}

void DesignLayoutTest::controls_data()
{
    QTest::addColumn<QString>("root");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QRect>("bounds");
    // The enum travels as an int, which Qt Test can store without a registered type, and
    // controls() casts it back.
    QTest::addColumn<int>("sizing");
    QTest::addColumn<QStringList>("shows");
    QTest::addColumn<QFont>("font");
    QTest::addColumn<QColor>("textColour");
    QTest::addColumn<QColor>("background");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("shown");

    for (const Control &c : designTable()) {
        const QString root = QLatin1String(c.root);
        const QString name = QLatin1String(c.name);
        // The values have to follow the order and the types of the columns above; a new member of
        // Control needs a column, a value here and a QFETCH in controls().
        QTest::newRow(qPrintable(tagOf(root, name)))
            << root << QString::fromLatin1(c.parent) << name << QString::fromLatin1(c.className) << c.bounds
            << int(c.sizing) << c.shows << c.font << c.text << c.background << c.caption << c.shown;
    }
}

void DesignLayoutTest::controls()
{
    QFETCH(QString, root);
    QFETCH(QString, parent);
    QFETCH(QString, name);
    QFETCH(QString, className);
    QFETCH(QRect, bounds);
    QFETCH(int, sizing);
    QFETCH(QStringList, shows);
    QFETCH(QFont, font);
    QFETCH(QColor, textColour);
    QFETCH(QColor, background);
    QFETCH(QString, caption);
    QFETCH(bool, shown);

    QWidget *top = m_roots.value(root);
    QVERIFY(top);
    // findChildren() searches only below the widget it is called on, so the row that describes the
    // panel itself is matched by the root's own name. The search covers all depths, and the count
    // must be exactly one: a missing control gives 0, a duplicated name 2.
    const QList<QWidget *> found =
        top->objectName() == name ? QList<QWidget *>{top} : top->findChildren<QWidget *>(name);
    QVERIFY2(found.size() == 1,
             qPrintable(QStringLiteral("%1 controls named %2").arg(found.size()).arg(name)));
    QWidget *control = found.front();

    // Each control in the table has a parent, the panels having the client area. The dialog itself
    // has none and therefore must not get a row, as this line would follow a null pointer.
    QCOMPARE(control->parentWidget()->objectName(), parent);
    QCOMPARE(kindOf(control), className);
    // The windows are not shown in this test, so isVisible() would be false throughout. isHidden()
    // tells whether the control itself was hidden.
    QCOMPARE(!control->isHidden(), shown);

    switch (Sizing(sizing)) {
    case Fixed:
        QCOMPARE(control->geometry(), bounds);
        break;
    // Text widths depend on the fonts of the machine, so the width is measured in the control's
    // own font instead of being compared with the stored one. If the widest text needs 18 pixels,
    // widths from 18 to 22 pass: less would cut the text off, more would exceed TextSlack.
    case WidestText: {
        QCOMPARE(control->pos(), bounds.topLeft());
        QCOMPARE(control->height(), bounds.height());
        int needed = 0;
        for (const QString &text : shows)
            needed = std::max(needed, control->fontMetrics().horizontalAdvance(text));
        QVERIFY2(
            control->width() >= needed && control->width() <= needed + TextSlack,
            qPrintable(QStringLiteral("%1 wide for texts needing %2").arg(control->width()).arg(needed)));
        break;
    }
    // The size must equal what the label asks for with its current text, so the stored width and
    // height serve only as a record of the design.
    case OwnText:
        QCOMPARE(control->pos(), bounds.topLeft());
        QCOMPARE(control->size(), control->sizeHint());
        break;
    }

    // A default QFont has pixel size -1, which skips rows that give no font. The listed attributes
    // are compared one by one, so others that QFont's own comparison would include do not matter.
    // family() returns the name asked for, not the face found, so "MS Sans Serif" matches even
    // where it is not installed.
    if (font.pixelSize() > 0) {
        const QFont actual = control->font();
        QCOMPARE(actual.family(), font.family());
        QCOMPARE(actual.pixelSize(), font.pixelSize());
        QCOMPARE(actual.weight(), font.weight());
        QCOMPARE(actual.underline(), font.underline());
        QCOMPARE(actual.letterSpacingType(), font.letterSpacingType());
        QCOMPARE(actual.letterSpacing(), font.letterSpacing());
    }

    const QPalette &palette = control->palette();
    // The control is asked which palette role it draws its text with, because labels and buttons
    // use different ones.
    if (textColour.isValid())
        QCOMPARE(palette.color(control->foregroundRole()), textColour);
    // Frames and labels paint a background only when filled; buttons and fields always do.
    const bool fillsOnRequest = control->backgroundRole() == QPalette::Window;
    // A pinned colour must be set and, on a label or frame, also be painted, since without
    // autoFillBackground() it would not be seen. A lamp button uses another role, so for it the
    // colour alone is enough. With no pinned colour, a label or frame may fill itself only in its
    // parent's window colour.
    if (background.isValid()) {
        QCOMPARE(palette.color(control->backgroundRole()), background);
        if (fillsOnRequest)
            QVERIFY(control->autoFillBackground());
    } else if (fillsOnRequest && control->autoFillBackground()) {
        // A caption may fill itself, so that a new text repaints it alone, but only in the
        // colour that shows behind it anyway.
        QCOMPARE(palette.color(control->backgroundRole()),
                 control->parentWidget()->palette().color(QPalette::Window));
    }

    // A control without a "text" property, such as a plain frame, returns an invalid variant and
    // is treated as an empty caption. Reading the property by name serves labels, buttons and edit
    // fields alike.
    const QVariant text = control->property("text");
    QCOMPARE(text.isValid() ? text.toString() : QString(), caption);
}

// Every control of a panel or the dialog has its row, once: an added, renamed or duplicated
// control fails here, a missing one here and in its row.
void DesignLayoutTest::noControlBeyondTheTable()
{
    QStringList listed;
    // Rows that describe a root itself are left out, because findChildren() below does not return
    // the root and they would be reported as not built.
    for (const Control &c : designTable())
        if (m_roots.value(QLatin1String(c.root))->objectName() != QLatin1String(c.name))
            listed << tagOf(QLatin1String(c.root), QLatin1String(c.name));

    QStringList present;
    for (auto root = m_roots.cbegin(); root != m_roots.cend(); ++root) {
        // Children at any depth are collected, including unnamed ones. Those get a tag with their
        // kind, which matches no row, so a helper widget without a name fails the test too.
        for (const QWidget *control : root.value()->findChildren<QWidget *>()) {
            const QString name = control->objectName();
            present << tagOf(root.key(),
                             name.isEmpty() ? QStringLiteral("<unnamed %1>").arg(kindOf(control)) : name);
        }
    }

    // removeOne() takes away a single occurrence per row, so duplicates are not lost: a control
    // built twice but listed once leaves one tag behind. The second list does the same the other
    // way round and finds rows without a control.
    QStringList unlisted = present;
    for (const QString &tag : listed)
        unlisted.removeOne(tag);
    QStringList missing = listed;
    for (const QString &tag : present)
        missing.removeOne(tag);
    // The roots come out of a hash in no fixed order; sorting gives the same message on every run.
    unlisted.sort();
    missing.sort();
    QVERIFY2(unlisted.isEmpty() && missing.isEmpty(),
             qPrintable(QStringLiteral("not in the table: [%1]; not built: [%2]")
                            .arg(unlisted.join(u", "), missing.join(u", "))));
}

// Widgets, fonts and palettes need a full QApplication, so unlike the command line test this one
// cannot use the main function without a GUI.
QTEST_MAIN(DesignLayoutTest)
#include "designlayout_test.moc"
