// The panels as the main window's tick draws them: which lamps are lit and which texts are
// printed for a time, how the panels look before their first drawing, the pixels a lamp
// renders, and which panels a tick draws under each style code; and that each panel has the size
// its row of PanelTypes gives the layout.

#include "app/digitaleuhrform.h"
#include "tests/styles/paneltesting.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTime>

namespace {

// Builds a list from plain literals at start-up. Each literal is read as Latin-1, which is enough
// for object names made of ASCII letters and digits.
QStringList names(std::initializer_list<const char *> list)
{
    QStringList result;
    for (const char *name : list)
        result << QLatin1String(name);
    return result;
}

// Looks each control up by object name anywhere below root, first as a label and then as a line
// edit. A name that matches neither yields a marker text in its place, so the result keeps one
// entry per name and a failed comparison shows which control was not found.
QStringList texts(const QObject *root, const QStringList &controls)
{
    QStringList result;
    for (const QString &name : controls) {
        if (const auto *label = root->findChild<QLabel *>(name))
            result << label->text();
        else if (const auto *field = root->findChild<QLineEdit *>(name))
            result << field->text();
        else
            result << QStringLiteral("<no control %1>").arg(name);
    }
    return result;
}

// With no lamp in the lit list, each lamp is expected to show the "off" picture, and the empty
// name passed for it stands for a lamp without a picture.
QStringList noPictures(const QStringList &lamps)
{
    return expectedPictures(lamps, {}, QString(), QString());
}

// The lamps are passed as the lit ones too, so none is left over for the "off" picture and its
// empty name does not matter.
QStringList allShowing(const QStringList &lamps, const QString &picture)
{
    return expectedPictures(lamps, lamps, picture, QString());
}

// The first digit of a name tells the decimal place, 1 for tens and 2 for ones, and the second the
// weight: rbtHour12 is weight 2 of the hour's tens. The hour's tens reach only 2 and need two
// lamps, the tens of minutes and seconds reach 5 and need three, and a ones digit needs four.
const QStringList Style1Lamps = {
    QStringLiteral("rbtHour12"),   QStringLiteral("rbtHour11"),   QStringLiteral("rbtHour28"),
    QStringLiteral("rbtHour24"),   QStringLiteral("rbtHour22"),   QStringLiteral("rbtHour21"),
    QStringLiteral("rbtMinute14"), QStringLiteral("rbtMinute12"), QStringLiteral("rbtMinute11"),
    QStringLiteral("rbtMinute28"), QStringLiteral("rbtMinute24"), QStringLiteral("rbtMinute22"),
    QStringLiteral("rbtMinute21"), QStringLiteral("rbtSecond14"), QStringLiteral("rbtSecond12"),
    QStringLiteral("rbtSecond11"), QStringLiteral("rbtSecond28"), QStringLiteral("rbtSecond24"),
    QStringLiteral("rbtSecond22"), QStringLiteral("rbtSecond21"),
};

// Tens before ones for each unit, the order in which the expected digits of style1DrawnTime_data
// are written.
const QStringList Style1DigitCaptions = {QStringLiteral("lblHour1"),   QStringLiteral("lblHour2"),
                                         QStringLiteral("lblMinute1"), QStringLiteral("lblMinute2"),
                                         QStringLiteral("lblSecond1"), QStringLiteral("lblSecond2")};

// The colons and the weights beside the rows, which no drawing touches.
const QStringList Style1FixedCaptions = {QStringLiteral("lblDeli1"),    QStringLiteral("lblDeli2"),
                                         QStringLiteral("lblSys1Pot8"), QStringLiteral("lblSys1Pot4"),
                                         QStringLiteral("lblSys1Pot2"), QStringLiteral("lblSys1Pot1")};
// Matches Style1FixedCaptions index by index, so a change in the order of one list needs the same
// change in the other.
const QStringList Style1FixedTexts = {QStringLiteral(":"), QStringLiteral(":"), QStringLiteral("8"),
                                      QStringLiteral("4"), QStringLiteral("2"), QStringLiteral("1")};

// Here a lamp stands for a binary weight of the whole number, not of one decimal digit. Five hour
// lamps reach 31, enough for 23, and six lamps reach 63, enough for 59.
const QStringList Style2Lamps =
    names({"sbtHour16", "sbtHour8", "sbtHour4", "sbtHour2", "sbtHour1", "sbtMinute32", "sbtMinute16",
           "sbtMinute8", "sbtMinute4", "sbtMinute2", "sbtMinute1", "sbtSecond32", "sbtSecond16", "sbtSecond8",
           "sbtSecond4", "sbtSecond2", "sbtSecond1"});
const QStringList Style2Captions = names({"lblSys2Hour", "lblSys2Minutes", "lblSys2Seconds"});

const QStringList Style3Fields = names({"edtSys3Hours", "edtSys3Minutes", "edtSys3Seconds"});
const QStringList Style3Labels = names({"lblSys3Hour", "lblSys3Minutes", "lblSys3Seconds"});

const QStringList Style4HourLamps = names({"sbtSys4Hour8", "sbtSys4Hour4", "sbtSys4Hour2", "sbtSys4Hour1"});
const QStringList Style4MinuteLamps = names({"sbtSys4Minute32", "sbtSys4Minute16", "sbtSys4Minute8",
                                             "sbtSys4Minute4", "sbtSys4Minute2", "sbtSys4Minute1"});
// These lamps count groups of twelve seconds, not seconds. The order from weight 4 down to 1
// matters, because litWeights takes the weights from the positions.
const QStringList Style4TwelvesLamps = names({"sbtSys4Second4", "sbtSys4Second2", "sbtSys4Second1"});
const QStringList Style4Marks = names({"sbtSys4AM", "sbtSys4PM"});

// The index is appended after a fixed 0 without padding: lamp 1 is sbtSys4Second01 and lamp 11 is
// sbtSys4Second011. The 0 also keeps ring lamp 1 apart from sbtSys4Second1, the twelves lamp of
// weight 1.
QString ringLamp(int k)
{
    return QStringLiteral("sbtSys4Second0%1").arg(k);
}

QStringList ringLamps(const QList<int> &indices)
{
    QStringList result;
    for (int k : indices)
        result << ringLamp(k);
    return result;
}

// Both ends are included. When last is below first the list is empty, which
// style4SecondsAddUpAllMinute relies on for a dark ring, where it asks for 0 to -1.
QList<int> ringIndices(int first, int last)
{
    QList<int> result;
    for (int k = first; k <= last; ++k)
        result << k;
    return result;
}

// Constants of one source file are initialised from top to bottom, so this list and the other
// style 4 lists must stay above Style4Lamps, which copies them as it is built.
const QStringList Style4RingLamps = ringLamps(ringIndices(0, 11));
const QStringList Style4Lamps =
    Style4HourLamps + Style4Marks + Style4MinuteLamps + Style4TwelvesLamps + Style4RingLamps;

// Ordered from the highest weight down, as symbolRow prints the row in list order.
const QStringList Style5HourSymbols =
    names({"spbSys5Hour16", "spbSys5Hour8", "spbSys5Hour4", "spbSys5Hour2", "spbSys5Hour1"});
const QStringList Style5MinuteSymbols = names({"spbSys5Minute32", "spbSys5Minute16", "spbSys5Minute8",
                                               "spbSys5Minute4", "spbSys5Minute2", "spbSys5Minute1"});
// The order from 32 down to 1 is needed twice: symbolRow prints it as it stands, and litWeights
// halves its weight from one entry to the next.
const QStringList Style5SecondSymbols = names({"spbSys5Second32", "spbSys5Second16", "spbSys5Second8",
                                               "spbSys5Second4", "spbSys5Second2", "spbSys5Second1"});
// These tiles are expected to show the neutral picture at all times. Mind the trailing underscore:
// spbSys5Hour1_ belongs to the frame, while spbSys5Hour1 is the hour symbol of weight 1.
const QStringList Style5Frame = names(
    {"spbSys5Upper1",  "spbSys5Upper2",  "spbSys5Upper3",  "spbSys5Upper4", "spbSys5Upper5", "spbSys5Upper6",
     "spbSys5Upper7",  "spbSys5Upper8",  "spbSys5Hour0",   "spbSys5Hour1_", "spbSys5Hour7",  "spbSys5Minute0",
     "spbSys5Minute7", "spbSys5Second0", "spbSys5Second7", "spbSys5Lower1", "spbSys5Lower2", "spbSys5Lower3",
     "spbSys5Lower4",  "spbSys5Lower5",  "spbSys5Lower6",  "spbSys5Lower8", "spbSys5Lower9"});
// The 23 frame tiles and the 5 + 6 + 6 symbols make 40, the number of buttons the tests expect on
// the panel.
const QStringList Style5Tiles = Style5Frame + Style5HourSymbols + Style5MinuteSymbols + Style5SecondSymbols;

// A row of style-5 symbols, most significant first, in the words a user would read it.
QString symbolRow(const QObject *panel, const QStringList &lamps, const QString &on, const QString &off)
{
    QStringList words;
    for (const QString &lamp : lamps) {
        const QString picture = shownPicture(panel, lamp);
        // A picture that is neither on nor off goes into the row under its own name, so a failed
        // comparison tells which picture the symbol showed instead.
        words << (picture == on ? QStringLiteral("pale") : picture == off ? QStringLiteral("dark") : picture);
    }
    return words.join(QLatin1Char(' '));
}

// The weights of the lamps that show the on picture; -1 when a lamp shows neither picture.
int litWeights(const QObject *panel, const QStringList &lamps, int highestWeight, const QString &on,
               const QString &off)
{
    int value = 0;
    // The weight belongs to the position and not to the lamp's name, so the caller must pass the
    // lamps in falling order together with the weight of the first. With a highest weight of 4 and
    // the pictures off, on, on the sum is 0 + 2 + 1 = 3.
    int weight = highestWeight;
    for (const QString &lamp : lamps) {
        const QString picture = shownPicture(panel, lamp);
        if (picture == on)
            value += weight;
        else if (picture != off)
            return -1;
        weight /= 2;
    }
    return value;
}

// The second that one panel shows, read the way its user reads it; -1 for a panel not yet drawn.
int shownSecond(const QObject *window, int style)
{
    // Set by the conversions of styles 1 to 3 alone; styles 4 and 5 return from inside the switch.
    // It stays false for a style without a case and for a text that is no number, such as the
    // marker for a control not found, and the result is then -1.
    bool ok = false;
    int second = -1;
    switch (style) {
    case 1:
        // The two digits are joined before the conversion: "5" and "6" become "56".
        second = texts(window, names({"lblSecond1", "lblSecond2"})).join(QString()).toInt(&ok);
        break;
    case 2:
        second = texts(window, names({"lblSys2Seconds"})).constFirst().toInt(&ok);
        break;
    case 3:
        // The field holds binary digits, hence base 2: "00111000" reads as 56.
        second = texts(window, names({"edtSys3Seconds"})).constFirst().toInt(&ok, 2);
        break;
    case 4: {
        const auto *panel = window->findChild<QWidget *>(QStringLiteral("pnlSystem4Client"));
        const int twelves = litWeights(panel, Style4TwelvesLamps, 4, QStringLiteral("imgSys4FlatTLEDOn"),
                                       QStringLiteral("imgSys4FlatTLEDOff"));
        // A ring lamp counts for one second whatever its position, so the lit ones are counted
        // here, not weighted.
        int ring = 0;
        for (const QString &lamp : Style4RingLamps) {
            const QString picture = shownPicture(panel, lamp);
            if (picture == QLatin1String("imgSys4FlatSmallLEDOn"))
                ++ring;
            else if (picture != QLatin1String("imgSys4FlatSmallLEDOff"))
                return -1;
        }
        // At second 56 four twelves and eight ring lamps are lit: 12 * 4 + 8 = 56.
        return twelves < 0 ? -1 : 12 * twelves + ring;
    }
    case 5: {
        const auto *panel = window->findChild<QWidget *>(QStringLiteral("pnlSystem5Client"));
        return litWeights(panel, Style5SecondSymbols, 32, QStringLiteral("imgStGaSecondOn"),
                          QStringLiteral("imgStGaSecondOff"));
    }
    }
    return ok ? second : -1;
}

QStringList shownSeconds(const QObject *window)
{
    QStringList result;
    // Goes through PanelTypes just as expectedSeconds does, with the same wording, so the two
    // lists can be compared entry by entry and a difference names its style.
    for (const PanelType &type : PanelTypes)
        result << QStringLiteral("style %1 shows %2").arg(type.number).arg(shownSecond(window, type.number));
    return result;
}

// A panel whose bit is in redrawn is expected to show the new second, and another panel to keep
// the old one. An empty set therefore expects the old second everywhere.
QStringList expectedSeconds(PanelSet redrawn, int before, int after)
{
    QStringList result;
    for (const PanelType &type : PanelTypes)
        result << QStringLiteral("style %1 shows %2")
                      .arg(type.number)
                      .arg(redrawn & panelBit(type.number) ? after : before);
    return result;
}

} // namespace

// Qt Test runs the private slots in the order of their declaration and feeds a test from the slot
// of the same name ending in _data, once per row. Each test creates its own window, so none
// depends on what another one left behind.
class PanelsTest : public QObject
{
    Q_OBJECT

private slots:
    void panelsHaveTheirTypesSize();
    void beforeFirstDrawing();

    void style1DrawnTime_data();
    void style1DrawnTime();

    void style2DrawnTime_data();
    void style2DrawnTime();

    void style3DrawnTime_data();
    void style3DrawnTime();
    void style3FieldsOnlyDisplay();

    void style4Seconds_data();
    void style4Seconds();
    void style4SecondsAddUpAllMinute();
    void style4Hours_data();
    void style4Hours();
    void style4Minutes_data();
    void style4Minutes();

    void style5SymbolsByRow_data();
    void style5SymbolsByRow();
    void style5FrameStaysPlainWithoutCaptions();

    void lampPixels_data();
    void lampPixels();

    void tickDrawsSelectedPanels_data();
    void tickDrawsSelectedPanels();
    void newlyShownPanelKeepsContentUntilNextSecond();
};

// Creates the panels directly from their types under a bare widget, without the main window, so
// the size compared is the one a panel has from its creation, before a layout could change it.
void PanelsTest::panelsHaveTheirTypesSize()
{
    QWidget window;
    for (const PanelType &type : PanelTypes) {
        const StylePanel *panel = type.create(&window);
        QVERIFY2(panel->size() == type.size, qPrintable(QStringLiteral("%1 is %2 x %3, its type %4 x %5")
                                                            .arg(panel->objectName())
                                                            .arg(panel->width())
                                                            .arg(panel->height())
                                                            .arg(type.size.width())
                                                            .arg(type.size.height())));
    }
}

// Records the state that the first drawing replaces. It differs from a drawn midnight: the lamps
// have no picture instead of the dark one, and the captions of styles 2 and 3 read "0" instead of
// "00".
void PanelsTest::beforeFirstDrawing()
{
    ClockWindowFixture fixture;
    const QObject *window = &fixture.window();
    REQUIRE_CHILD(panel1, QWidget, window, QStringLiteral("pnlSystem1Client"));
    REQUIRE_CHILD(panel2, QWidget, window, QStringLiteral("pnlSystem2Client"));
    REQUIRE_CHILD(panel4, QWidget, window, QStringLiteral("pnlSystem4Client"));
    REQUIRE_CHILD(panel5, QWidget, window, QStringLiteral("pnlSystem5Client"));

    QCOMPARE(shownPictures(panel1, Style1Lamps), noPictures(Style1Lamps));
    // The count constructor of the list gives six copies of "0", one for each digit caption.
    QCOMPARE(texts(window, Style1DigitCaptions), QStringList(6, QStringLiteral("0")));
    QCOMPARE(texts(window, Style1FixedCaptions), Style1FixedTexts);

    QCOMPARE(shownPictures(panel2, Style2Lamps), noPictures(Style2Lamps));
    QCOMPARE(texts(window, Style2Captions), QStringList(3, QStringLiteral("0")));

    QCOMPARE(texts(window, Style3Fields), QStringList(3, QStringLiteral("00000000")));
    QCOMPARE(texts(window, Style3Labels), QStringList(3, QStringLiteral("0")));

    // Guards the test's own list: 4 hour lamps, 2 marks, 6 minute lamps, 3 twelves and 12 ring
    // lamps make 27.
    QCOMPARE(Style4Lamps.size(), 27);
    QCOMPARE(shownPictures(panel4, Style4Lamps), noPictures(Style4Lamps));
    // The words keep their pictures from creation on; the Hour picture is wider than its button.
    const struct
    {
        const char *name;
        QSize picture;
    } words[] = {{"sbtSys4Hour", {109, 45}}, {"sbtSys4Minute", {150, 45}}, {"sbtSys4Second", {170, 45}}};
    for (const auto &word : words) {
        // The three word buttons are not in Style4Lamps, which expects no pictures at this point,
        // so they are looked up and measured on their own.
        REQUIRE_CHILD(button, LampButton, panel4, QLatin1String(word.name));
        QCOMPARE(button->glyph().size(), word.picture);
    }

    QCOMPARE(Style5Tiles.size(), 40);
    // Unlike the lamps of the other styles, the style 5 tiles start with a picture, the neutral
    // one, and that goes for the symbols as well as the frame.
    QCOMPARE(shownPictures(panel5, Style5Tiles), allShowing(Style5Tiles, QStringLiteral("imgStGaNeutral")));
    for (const QAbstractButton *tile : panel5->findChildren<QAbstractButton *>())
        QVERIFY2(tile->text().isEmpty(), qPrintable(tile->objectName() + QStringLiteral(" has a caption")));

    // A fresh window counts 00:00:00 as drawn already, so a tick in that second draws nothing.
    fixture.clock().set(0, 0, 0);
    // The clock is set and the tick called by hand instead of through tickAt, after which the
    // 00:00:00 rows of the drawing tests expect a panel that has been drawn. A drawing here would
    // show up as dark pictures on the lamps.
    fixture.window().timTimerTimer();
    QCOMPARE(texts(window, Style1DigitCaptions), QStringList(6, QStringLiteral("0")));
    QCOMPARE(shownPictures(panel1, Style1Lamps), noPictures(Style1Lamps));
    QCOMPARE(shownPictures(panel2, Style2Lamps), noPictures(Style2Lamps));
}

// The rows hold the extremes: no lamp, the highest digits, and times in which all the ones or all
// the tens are zero, so that a mix-up of the two places would show.
void PanelsTest::style1DrawnTime_data()
{
    QTest::addColumn<int>("hour");
    QTest::addColumn<int>("minute");
    QTest::addColumn<int>("second");
    QTest::addColumn<QStringList>("lit");
    QTest::addColumn<QStringList>("digits");

    QTest::newRow("00:00:00 all lamps dark")
        << 0 << 0 << 0 << QStringList() << QStringList{"0", "0", "0", "0", "0", "0"};
    // Each decimal digit is split by itself: 2 is weight 2, 3 is 2 + 1, 5 is 4 + 1 and 9 is 8 + 1,
    // which gives 11 lit lamps.
    QTest::newRow("23:59:59 highest digits")
        << 23 << 59 << 59 << QStringList{"rbtHour12",   "rbtHour22",   "rbtHour21",   "rbtMinute14",
                                         "rbtMinute11", "rbtMinute28", "rbtMinute21", "rbtSecond14",
                                         "rbtSecond11", "rbtSecond28", "rbtSecond21"}
        << QStringList{"2", "3", "5", "9", "5", "9"};
    QTest::newRow("10:20:30 every ones digit dark")
        << 10 << 20 << 30 << QStringList{"rbtHour11", "rbtMinute12", "rbtSecond12", "rbtSecond11"}
        << QStringList{"1", "0", "2", "0", "3", "0"};
    // With the tens at zero only ones lamps are lit: 9 is 8 + 1, 8 stands alone and 7 is 4 + 2 +
    // 1.
    QTest::newRow("09:08:07 every tens digit dark")
        << 9 << 8 << 7
        << QStringList{"rbtHour28", "rbtHour21", "rbtMinute28", "rbtSecond24", "rbtSecond22", "rbtSecond21"}
        << QStringList{"0", "9", "0", "8", "0", "7"};
}

void PanelsTest::style1DrawnTime()
{
    QFETCH(int, hour);
    QFETCH(int, minute);
    QFETCH(int, second);
    QFETCH(QStringList, lit);
    QFETCH(QStringList, digits);

    ClockWindowFixture fixture;
    REQUIRE_CHILD(panel, QWidget, &fixture.window(), QStringLiteral("pnlSystem1Client"));
    fixture.tickAt(hour, minute, second);

    // The whole row of lamps is compared, not just the lit ones, so a lamp missing from lit must
    // show the dark picture and fails the test if it is lit or has none.
    QCOMPARE(shownPictures(panel, Style1Lamps),
             expectedPictures(Style1Lamps, lit, QStringLiteral("imgLEDOn"), QStringLiteral("imgLEDOff")));
    QCOMPARE(texts(panel, Style1DigitCaptions), digits);
    // Read again after the tick to prove that a drawing leaves the colons and weights as they
    // were.
    QCOMPARE(texts(panel, Style1FixedCaptions), Style1FixedTexts);
}

void PanelsTest::style2DrawnTime_data()
{
    QTest::addColumn<int>("hour");
    QTest::addColumn<int>("minute");
    QTest::addColumn<int>("second");
    QTest::addColumn<QStringList>("lit");
    QTest::addColumn<QStringList>("captions");

    QTest::newRow("00:00:00 all clear") << 0 << 0 << 0 << QStringList() << QStringList{"00", "00", "00"};
    // 23 is 16 + 4 + 2 + 1 and 59 is 32 + 16 + 8 + 2 + 1, so one lamp in each row stays dark.
    QTest::newRow("23:59:59 all but weight 8 of the hour and 4 of the others")
        << 23 << 59 << 59
        << names({"sbtHour16", "sbtHour4", "sbtHour2", "sbtHour1", "sbtMinute32", "sbtMinute16", "sbtMinute8",
                  "sbtMinute2", "sbtMinute1", "sbtSecond32", "sbtSecond16", "sbtSecond8", "sbtSecond2",
                  "sbtSecond1"})
        << QStringList{"23", "59", "59"};
    // 12 is 8 + 4, 34 is 32 + 2 and 56 is 32 + 16 + 8. Three different numbers show whether a row
    // or caption has taken the value of another.
    QTest::newRow("12:34:56") << 12 << 34 << 56
                              << names({"sbtHour8", "sbtHour4", "sbtMinute32", "sbtMinute2", "sbtSecond32",
                                        "sbtSecond16", "sbtSecond8"})
                              << QStringList{"12", "34", "56"};
    QTest::newRow("07:05:09 captions with leading zeros")
        << 7 << 5 << 9
        << names({"sbtHour4", "sbtHour2", "sbtHour1", "sbtMinute4", "sbtMinute1", "sbtSecond8", "sbtSecond1"})
        << QStringList{"07", "05", "09"};
}

void PanelsTest::style2DrawnTime()
{
    QFETCH(int, hour);
    QFETCH(int, minute);
    QFETCH(int, second);
    QFETCH(QStringList, lit);
    QFETCH(QStringList, captions);

    ClockWindowFixture fixture;
    REQUIRE_CHILD(panel, QWidget, &fixture.window(), QStringLiteral("pnlSystem2Client"));
    fixture.tickAt(hour, minute, second);

    QCOMPARE(shownPictures(panel, Style2Lamps),
             expectedPictures(Style2Lamps, lit, QStringLiteral("imgOn"), QStringLiteral("imgOff")));
    QCOMPARE(texts(panel, Style2Captions), captions);
}

// The fields hold the numbers in binary, filled up with zeros to eight digits, and the labels hold
// them in decimal with two digits. For example 13 is 8 + 4 + 1, written 00001101, and 59 is
// 00111011.
void PanelsTest::style3DrawnTime_data()
{
    QTest::addColumn<int>("hour");
    QTest::addColumn<int>("minute");
    QTest::addColumn<int>("second");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QStringList>("labels");

    QTest::newRow("00:00:00 midnight")
        << 0 << 0 << 0 << QStringList(3, QStringLiteral("00000000")) << QStringList{"00", "00", "00"};
    QTest::newRow("13:05:09 one-digit minute and second")
        << 13 << 5 << 9 << QStringList{"00001101", "00000101", "00001001"} << QStringList{"13", "05", "09"};
    QTest::newRow("23:59:59 highest values")
        << 23 << 59 << 59 << QStringList{"00010111", "00111011", "00111011"} << QStringList{"23", "59", "59"};
}

void PanelsTest::style3DrawnTime()
{
    QFETCH(int, hour);
    QFETCH(int, minute);
    QFETCH(int, second);
    QFETCH(QStringList, fields);
    QFETCH(QStringList, labels);

    ClockWindowFixture fixture;
    REQUIRE_CHILD(panel, QWidget, &fixture.window(), QStringLiteral("pnlSystem3Client"));
    fixture.tickAt(hour, minute, second);

    QCOMPARE(texts(panel, Style3Fields), fields);
    QCOMPARE(texts(panel, Style3Labels), labels);
}

// The tick comes first so that the fields hold a drawn time, which the key presses below must
// leave as it is.
void PanelsTest::style3FieldsOnlyDisplay()
{
    ClockWindowFixture fixture;
    fixture.tickAt(13, 5, 9);
    for (const QString &name : Style3Fields) {
        REQUIRE_CHILD(field, QLineEdit, &fixture.window(), name);
        QVERIFY2(!field->isEnabled(), qPrintable(name));
        QCOMPARE(field->focusPolicy(), Qt::NoFocus);
        // The mask drops the vertical part of the alignment, so the test demands centring from
        // left to right and leaves the rest open.
        QCOMPARE(field->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
        const QString before = field->text();
        // QTest sends the keys straight to the field, with or without focus, so this tests more
        // than the focus policy. One key would add a character and the other would delete one; a
        // disabled field ignores both.
        QTest::keyClicks(field, QStringLiteral("1"));
        QTest::keyClick(field, Qt::Key_Backspace);
        QCOMPARE(field->text(), before);
    }
}

// The ring runs from 1 to 12 and not from 0 to 11, so a twelve lights up one second after the ring
// is full. From second 1 on, the number of twelves is (second - 1) / 12 rounded down and the ring
// shows the rest: 24 gives 1 and 12, 25 gives 2 and 1.
void PanelsTest::style4Seconds_data()
{
    QTest::addColumn<int>("second");
    QTest::addColumn<QStringList>("twelves");
    QTest::addColumn<QList<int>>("ring");

    const QStringList none;
    const QStringList one = names({"sbtSys4Second1"});
    const QStringList two = names({"sbtSys4Second2"});
    const QStringList three = names({"sbtSys4Second2", "sbtSys4Second1"});
    const QStringList four = names({"sbtSys4Second4"});

    QTest::newRow("second 0: everything dark") << 0 << none << QList<int>();
    QTest::newRow("second 1: ring lamp 0 alone") << 1 << none << QList<int>{0};
    QTest::newRow("second 2: ring lamps 0 and 1") << 2 << none << QList<int>{0, 1};
    QTest::newRow("second 12: full ring, no twelve") << 12 << none << ringIndices(0, 11);
    QTest::newRow("second 13: one twelve, ring starts again") << 13 << one << QList<int>{0};
    QTest::newRow("second 24: one twelve, full ring") << 24 << one << ringIndices(0, 11);
    QTest::newRow("second 25: two twelves") << 25 << two << QList<int>{0};
    QTest::newRow("second 37: three twelves") << 37 << three << QList<int>{0};
    QTest::newRow("second 48: three twelves, full ring") << 48 << three << ringIndices(0, 11);
    QTest::newRow("second 49: four twelves on weight 4 alone") << 49 << four << QList<int>{0};
    // 58 / 12 rounds down to 4 and 59 - 48 leaves 11 ring lamps, numbers 0 to 10. The last second
    // of a minute thus does not fill the ring.
    QTest::newRow("second 59: ring lamp 11 dark") << 59 << four << ringIndices(0, 10);
}

void PanelsTest::style4Seconds()
{
    QFETCH(int, second);
    QFETCH(QStringList, twelves);
    QFETCH(QList<int>, ring);

    ClockWindowFixture fixture;
    REQUIRE_CHILD(panel, QWidget, &fixture.window(), QStringLiteral("pnlSystem4Client"));
    fixture.tickAt(10, 30, second);

    QCOMPARE(shownPictures(panel, Style4TwelvesLamps),
             expectedPictures(Style4TwelvesLamps, twelves, QStringLiteral("imgSys4FlatTLEDOn"),
                              QStringLiteral("imgSys4FlatTLEDOff")));
    QCOMPARE(shownPictures(panel, Style4RingLamps),
             expectedPictures(Style4RingLamps, ringLamps(ring), QStringLiteral("imgSys4FlatSmallLEDOn"),
                              QStringLiteral("imgSys4FlatSmallLEDOff")));
}

// Runs through the minute in one window, so lamps must also go out again: from second 12 to 13 the
// ring falls from twelve lit lamps to one. The sum alone would accept second 12 as one twelve and
// a dark ring; the rows of style4Seconds_data settle which split is right.
void PanelsTest::style4SecondsAddUpAllMinute()
{
    ClockWindowFixture fixture;
    REQUIRE_CHILD(panel, QWidget, &fixture.window(), QStringLiteral("pnlSystem4Client"));
    for (int second = 0; second < 60; ++second) {
        fixture.tickAt(10, 30, second);
        const QString at = QStringLiteral("at second %1").arg(second);
        const int twelves = litWeights(panel, Style4TwelvesLamps, 4, QStringLiteral("imgSys4FlatTLEDOn"),
                                       QStringLiteral("imgSys4FlatTLEDOff"));
        // litWeights gives -1 when a lamp shows neither picture; checking that here keeps the -1
        // out of the sum below.
        QVERIFY2(twelves >= 0, qPrintable(at));
        // The ring fills up from lamp 0: the lit lamps are always the first ones.
        const QStringList ring = shownPictures(panel, Style4RingLamps);
        // The entries have the form lamp=picture, and filter keeps those that contain the given
        // text. The name of the dark picture ends in Off and does not match.
        const int lit = int(ring.filter(QStringLiteral("=imgSys4FlatSmallLEDOn")).size());
        // The expectation is built from the number of lit lamps itself, so it checks their places
        // and not their number: a gap in the ring fails here. With none lit the range 0 to -1 is
        // empty and all twelve lamps must be dark.
        QCOMPARE(ring, expectedPictures(Style4RingLamps, ringLamps(ringIndices(0, lit - 1)),
                                        QStringLiteral("imgSys4FlatSmallLEDOn"),
                                        QStringLiteral("imgSys4FlatSmallLEDOff")));
        QVERIFY2(12 * twelves + lit == second,
                 qPrintable(at + QStringLiteral(": %1 twelves and %2 ring lamps").arg(twelves).arg(lit)));
    }
}

// The rows lie on both sides of midnight and noon, where the twelve-hour reading turns. Hours 0
// and 12 both read 12, lit as 8 + 4, and differ only in the marks; 11 and 23 both read 11, lit as
// 8 + 2 + 1.
void PanelsTest::style4Hours_data()
{
    QTest::addColumn<int>("hour");
    QTest::addColumn<QStringList>("lit");
    QTest::addColumn<QString>("am");
    QTest::addColumn<QString>("pm");

    const QString amActive = QStringLiteral("imgSys4AMActive");
    const QString amInactive = QStringLiteral("imgSys4AMInActive");
    const QString pmActive = QStringLiteral("imgSys4PMActive");
    const QString pmInactive = QStringLiteral("imgSys4PMInActive");
    const QStringList twelve = names({"sbtSys4Hour8", "sbtSys4Hour4"});
    const QStringList one = names({"sbtSys4Hour1"});
    const QStringList eleven = names({"sbtSys4Hour8", "sbtSys4Hour2", "sbtSys4Hour1"});

    QTest::newRow("hour 0 reads 12 AM") << 0 << twelve << amActive << pmInactive;
    QTest::newRow("hour 1 reads 1 AM") << 1 << one << amActive << pmInactive;
    QTest::newRow("hour 11 reads 11 AM") << 11 << eleven << amActive << pmInactive;
    QTest::newRow("hour 12 reads 12 PM") << 12 << twelve << amInactive << pmActive;
    QTest::newRow("hour 13 reads 1 PM") << 13 << one << amInactive << pmActive;
    QTest::newRow("hour 23 reads 11 PM") << 23 << eleven << amInactive << pmActive;
}

void PanelsTest::style4Hours()
{
    QFETCH(int, hour);
    QFETCH(QStringList, lit);
    QFETCH(QString, am);
    QFETCH(QString, pm);

    ClockWindowFixture fixture;
    REQUIRE_CHILD(panel, QWidget, &fixture.window(), QStringLiteral("pnlSystem4Client"));
    fixture.tickAt(hour, 30, 30);

    QCOMPARE(shownPictures(panel, Style4HourLamps),
             expectedPictures(Style4HourLamps, lit, QStringLiteral("imgSys4FlatLEDOn"),
                              QStringLiteral("imgSys4FlatLEDOff")));
    // Written out by hand because each mark has its own pair of pictures, which expectedPictures
    // with its one pair cannot express. The entries follow the order of Style4Marks.
    QCOMPARE(shownPictures(panel, Style4Marks), (QStringList{"sbtSys4AM=" + am, "sbtSys4PM=" + pm}));
}

// Two rows cover the six lamps in both states except for weight 4, which is dark in both, as 59 is
// 32 + 16 + 8 + 2 + 1.
void PanelsTest::style4Minutes_data()
{
    QTest::addColumn<int>("minute");
    QTest::addColumn<QStringList>("lit");

    QTest::newRow("minute 0: all dark") << 0 << QStringList();
    QTest::newRow("minute 59: all but weight 4")
        << 59
        << names(
               {"sbtSys4Minute32", "sbtSys4Minute16", "sbtSys4Minute8", "sbtSys4Minute2", "sbtSys4Minute1"});
}

void PanelsTest::style4Minutes()
{
    QFETCH(int, minute);
    QFETCH(QStringList, lit);

    ClockWindowFixture fixture;
    REQUIRE_CHILD(panel, QWidget, &fixture.window(), QStringLiteral("pnlSystem4Client"));
    fixture.tickAt(10, minute, 30);

    QCOMPARE(shownPictures(panel, Style4MinuteLamps),
             expectedPictures(Style4MinuteLamps, lit, QStringLiteral("imgSys4FlatLEDOn"),
                              QStringLiteral("imgSys4FlatLEDOff")));
}

// The words stand in the order of the weights. 13 is 8 + 4 + 1, so its row of 16, 8, 4, 2, 1 reads
// dark pale pale dark pale.
void PanelsTest::style5SymbolsByRow_data()
{
    QTest::addColumn<int>("hour");
    QTest::addColumn<int>("minute");
    QTest::addColumn<int>("second");
    QTest::addColumn<QString>("hourRow");
    QTest::addColumn<QString>("minuteRow");
    QTest::addColumn<QString>("secondRow");

    QTest::newRow("00:00:00 every symbol dark")
        << 0 << 0 << 0 << QStringLiteral("dark dark dark dark dark")
        << QStringLiteral("dark dark dark dark dark dark") << QStringLiteral("dark dark dark dark dark dark");
    QTest::newRow("13:05:09 mixed rows")
        << 13 << 5 << 9 << QStringLiteral("dark pale pale dark pale")
        << QStringLiteral("dark dark dark pale dark pale") << QStringLiteral("dark dark pale dark dark pale");
    QTest::newRow("23:59:59 highest values")
        << 23 << 59 << 59 << QStringLiteral("pale dark pale pale pale")
        << QStringLiteral("pale pale pale dark pale pale") << QStringLiteral("pale pale pale dark pale pale");
}

void PanelsTest::style5SymbolsByRow()
{
    QFETCH(int, hour);
    QFETCH(int, minute);
    QFETCH(int, second);
    QFETCH(QString, hourRow);
    QFETCH(QString, minuteRow);
    QFETCH(QString, secondRow);

    ClockWindowFixture fixture;
    REQUIRE_CHILD(panel, QWidget, &fixture.window(), QStringLiteral("pnlSystem5Client"));
    fixture.tickAt(hour, minute, second);

    // Each row has its own pair of pictures, so a symbol drawn with the picture of another row
    // would appear under that picture's name and not as pale or dark.
    QCOMPARE(symbolRow(panel, Style5HourSymbols, QStringLiteral("imgStGaHourOn"),
                       QStringLiteral("imgStGaHourOff")),
             hourRow);
    QCOMPARE(symbolRow(panel, Style5MinuteSymbols, QStringLiteral("imgStGaMinuteOn"),
                       QStringLiteral("imgStGaMinuteOff")),
             minuteRow);
    QCOMPARE(symbolRow(panel, Style5SecondSymbols, QStringLiteral("imgStGaSecondOn"),
                       QStringLiteral("imgStGaSecondOff")),
             secondRow);
}

void PanelsTest::style5FrameStaysPlainWithoutCaptions()
{
    ClockWindowFixture fixture;
    REQUIRE_CHILD(panel, QWidget, &fixture.window(), QStringLiteral("pnlSystem5Client"));
    // The buttons are collected once, before the ticks, and looked at after each of them, so the
    // panel must keep these same buttons for as long as the window lives.
    const QList<QAbstractButton *> tiles = panel->findChildren<QAbstractButton *>();
    QCOMPARE(tiles.size(), 40);

    // Alternating bit patterns and their complements: every symbol lamp is set and cleared.
    const QTime times[] = {QTime(21, 42, 42), QTime(10, 21, 21), QTime(23, 59, 59), QTime(0, 0, 0)};
    for (const QTime &time : times) {
        fixture.tickAt(time.hour(), time.minute(), time.second());
        QCOMPARE(shownPictures(panel, Style5Frame),
                 allShowing(Style5Frame, QStringLiteral("imgStGaNeutral")));
        for (const QAbstractButton *tile : tiles)
            QVERIFY2(tile->text().isEmpty(),
                     qPrintable(tile->objectName() + QStringLiteral(" has a caption")));
    }
}

// Takes a lit and a dark example of the lamp kinds. The other tests compare picture names; these
// rows say which picture must really appear in the button and where.
void PanelsTest::lampPixels_data()
{
    QTest::addColumn<QTime>("time");
    QTest::addColumn<QString>("lamp");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QPoint>("placement"); // of the picture's top-left corner in the button

    const QTime morning(1, 5, 14);
    const QTime afternoon(13, 5, 14); // 14 seconds: one twelve and ring lamps 0 and 1
    const QPoint whole(0, 0);
    QTest::newRow("style 1 lit hour tens 1") << QTime(10, 20, 30) << "rbtHour11"
                                             << "imgLEDOn" << whole;
    QTest::newRow("style 1 dark hour ones 8") << QTime(10, 20, 30) << "rbtHour28"
                                              << "imgLEDOff" << whole;
    // A 13-pixel picture in a 22-pixel button, centred.
    QTest::newRow("style 2 lit hour 8") << QTime(12, 34, 56) << "sbtHour8"
                                        << "imgOn" << QPoint(4, 4);
    QTest::newRow("style 2 dark hour 16") << QTime(12, 34, 56) << "sbtHour16"
                                          << "imgOff" << QPoint(4, 4);
    // 13 o'clock reads 1 PM in style 4, so weight 1 is lit and weight 8 is dark.
    QTest::newRow("style 4 lit hour 1") << afternoon << "sbtSys4Hour1"
                                        << "imgSys4FlatLEDOn" << whole;
    QTest::newRow("style 4 dark hour 8") << afternoon << "sbtSys4Hour8"
                                         << "imgSys4FlatLEDOff" << whole;
    QTest::newRow("style 4 lit twelves 1") << afternoon << "sbtSys4Second1"
                                           << "imgSys4FlatTLEDOn" << whole;
    QTest::newRow("style 4 dark twelves 4") << afternoon << "sbtSys4Second4"
                                            << "imgSys4FlatTLEDOff" << whole;
    QTest::newRow("style 4 lit ring 1") << afternoon << "sbtSys4Second01"
                                        << "imgSys4FlatSmallLEDOn" << whole;
    QTest::newRow("style 4 dark ring 11") << afternoon << "sbtSys4Second011"
                                          << "imgSys4FlatSmallLEDOff" << whole;
    QTest::newRow("style 4 AM active") << morning << "sbtSys4AM"
                                       << "imgSys4AMActive" << whole;
    QTest::newRow("style 4 AM inactive") << afternoon << "sbtSys4AM"
                                         << "imgSys4AMInActive" << whole;
    // Minute 5 is 4 + 1, which makes this symbol pale, while second 14 is below 32 and leaves the
    // symbol of the next row dark.
    QTest::newRow("style 5 pale minute 4") << afternoon << "spbSys5Minute4"
                                           << "imgStGaMinuteOn" << whole;
    QTest::newRow("style 5 dark second 32") << afternoon << "spbSys5Second32"
                                            << "imgStGaSecondOff" << whole;
}

void PanelsTest::lampPixels()
{
    QFETCH(QTime, time);
    QFETCH(QString, lamp);
    QFETCH(QString, picture);
    QFETCH(QPoint, placement);

    ClockWindowFixture fixture;
    REQUIRE_CHILD(button, LampButton, &fixture.window(), lamp);
    const QWidget *panel = button->parentWidget();
    // The picture is taken away before the first grab because a style 5 tile has the neutral one
    // from the start, which would otherwise count as part of the bare face. The tick below puts
    // the lamp's picture back.
    button->setGlyph({});
    const QImage face = grabLamp(button); // the bare button face

    fixture.tickAt(time.hour(), time.minute(), time.second());
    // Checked by name first, so a wrong choice of picture is reported as such and not as a
    // difference in pixels.
    QCOMPARE(shownPicture(panel, lamp), picture);

    const QImage shown = grabLamp(button);
    QCOMPARE(shown.size(), button->size());
    // Compares the grabbed button with the bare face and the expected picture at its placement. An
    // empty text means that they agree; otherwise it describes the difference for the failure
    // message.
    const QString mismatch = lampMismatch(shown, face, heldPicture(panel, picture), placement);
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

void PanelsTest::tickDrawsSelectedPanels_data()
{
    QTest::addColumn<QStringList>("commands"); // the menu items chosen, by object name
    QTest::addColumn<PanelSet>("redrawn");

    // One less than the bit that would follow the last panel's, which sets all the bits below it
    // and so selects every panel however many there are.
    const PanelSet everyPanel = panelBit(PanelCount + 1) - 1;
    QTest::newRow("all styles in a fresh window") << QStringList() << everyPanel;
    QTest::newRow("View all styles after Style #2") << QStringList{"mnuStyle2", "mnuViewAll"} << everyPanel;
    // Each other command alone, the hidden one that draws no panel among them.
    for (const StyleCommand &command : StyleCommands) {
        // Viewing all styles is left out because the two rows above cover its result, the second
        // of them by coming back from a single style. The expected panels are read from the
        // command's own row in the table, so a new command gets its test without a change here.
        if (command.code != StyleAll)
            QTest::addRow("%s alone", command.name)
                << QStringList{QStringLiteral("mnu") + QLatin1String(command.name)} << command.panels();
    }
}

void PanelsTest::tickDrawsSelectedPanels()
{
    QFETCH(QStringList, commands);
    QFETCH(PanelSet, redrawn);

    ClockWindowFixture fixture;
    TfrmDigitaleUhrForm &window = fixture.window();
    // Style commands animate the window, which needs it on the screen.
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    fixture.tickAt(12, 34, 56);
    // Makes sure that all panels start from second 56. Without this a panel that was never drawn
    // could not be told from one that the second tick rightly left alone.
    QCOMPARE(shownSeconds(&window), expectedSeconds({}, 56, 56));

    for (const QString &command : commands) {
        REQUIRE_CHILD(item, QAction, &window, command);
        // Goes through the menu item, so the test also covers the link from the item to its
        // command.
        item->trigger();
    }
    // The time moves on by one second because a tick within a second already drawn changes
    // nothing. Redrawn panels then show 57 and the others still 56.
    fixture.clock().set(12, 34, 57);
    window.timTimerTimer();

    QCOMPARE(shownSeconds(&window), expectedSeconds(redrawn, 56, 57));
    // The time counts as drawn whichever panels were selected, even if the command draws none. The
    // three fields are compared as one list.
    const TimeOfDay &last = window.lastDrawnTime();
    QCOMPARE(QList<int>({last.hour, last.minute, last.second}), QList<int>({12, 34, 57}));
}

// Shows that choosing a style does not draw its panel: the panel appears with its old content and
// catches up at the first tick of a new second.
void PanelsTest::newlyShownPanelKeepsContentUntilNextSecond()
{
    ClockWindowFixture fixture;
    TfrmDigitaleUhrForm &window = fixture.window();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    REQUIRE_CHILD(panel5, QWidget, &window, QStringLiteral("pnlSystem5Client"));
    fixture.tickAt(12, 34, 56);

    window.mnuStyle2Click();
    // The style change is animated, so the test waits for its end before it asks which panels are
    // visible.
    QVERIFY(styleChangeEnds(window));
    QVERIFY(!panel5->isVisible());
    fixture.clock().set(12, 34, 57);
    window.timTimerTimer();
    // The tick drew the selected style alone: style 2 moves on to 57, while the hidden style 5
    // panel stays at 56.
    QCOMPARE(shownSecond(&window, 2), 57);
    QCOMPARE(shownSecond(&window, 5), 56);

    window.mnuStyle5Click();
    QVERIFY(styleChangeEnds(window));
    QVERIFY(panel5->isVisible());
    // The same second again: the panel shows what it showed when it was last drawn.
    window.timTimerTimer();
    // Second 57 was drawn while style 2 was selected, so this tick finds nothing new to draw
    // although the style 5 panel has not shown that second.
    QCOMPARE(shownSecond(&window, 5), 56);

    fixture.clock().set(12, 34, 58);
    window.timTimerTimer();
    // The new second reaches style 5, which goes from 56 straight to 58, and style 2 is now the
    // one left behind at 57.
    QCOMPARE(shownSecond(&window, 5), 58);
    QCOMPARE(shownSecond(&window, 2), 57);
}

// Supplies a main function that sets up a QApplication, which widgets need, and runs the tests.
// The include after it brings in the moc output, needed here because the Q_OBJECT class is
// declared in a source file and not in a header.
QTEST_MAIN(PanelsTest)
#include "panels_test.moc"
