// The practice window: both exercises on every notation, one right and one wrong round each, the
// working of a wrong answer, the best run stored, the keyboard alone, and a question whose time no
// screen reader is told.
#include "app/digitaleuhrform.h"
#include "app/practicewindow.h"
#include "styles/clock/encodings.h"
#include "styles/notations.h"
#include "tests/support/testsupport.h"

#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

class PracticeWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void readRounds_data();
    void readRounds();
    void setRounds_data();
    void setRounds();
    void keyboardAlone();
    void questionTimeIsNeverTold_data();
    void questionTimeIsNeverTold();
    void lampsInTheClocksColour();
};

namespace {

QByteArray styleSettings(int style, const QByteArray &more = {})
{
    return "[Common]\r\nStyle=" + QByteArray::number(style) + "\r\n" + more;
}

// Shows the clock and opens the practice window from the context menu's item, as the user does.
PracticeWindow *openPractice(TfrmDigitaleUhrForm &window)
{
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return nullptr;
    auto *item = window.findChild<QAction *>(QStringLiteral("mnuContextPractice"));
    if (!item)
        return nullptr;
    item->trigger();
    auto *practice = window.findChild<PracticeWindow *>();
    if (!practice || !QTest::qWaitForWindowExposed(practice))
        return nullptr;
    return practice;
}

template <typename T> T *part(const QWidget *practice, const char *name)
{
    return practice->findChild<T *>(QLatin1String(name));
}

void choose(const QWidget *practice, const char *box, int index)
{
    part<QComboBox>(practice, box)->setCurrentIndex(index);
}

QString verdictOf(const QWidget *practice)
{
    return part<QLabel>(practice, "lblPracticeVerdict")->text();
}

QString progressOf(const QWidget *practice)
{
    return part<QLabel>(practice, "lblPracticeProgress")->text();
}

QString progress(int run, int best, int right, int answered)
{
    return PracticeWindow::tr(
               "Right in a row: %1. Best run with this notation: %2. Right in this practice: %3 "
               "of %4.")
        .arg(run)
        .arg(best)
        .arg(right)
        .arg(answered);
}

// The lamps of a panel that show a value, by name.
QList<LampButton *> valueLamps(const QWidget *panel)
{
    QList<LampButton *> lamps;
    for (auto *lamp : panel->findChildren<LampButton *>(Qt::FindDirectChildrenOnly)) {
        if (lamp->field())
            lamps << lamp;
    }
    return lamps;
}

void writeAnswer(const QWidget *practice, const ReadingAnswer &answer)
{
    const auto write = [&](const char *name, const std::optional<int> &value) {
        QLineEdit *field = part<QLineEdit>(practice, name);
        field->clear();
        if (value)
            QTest::keyClicks(field, QString::number(*value));
    };
    write("edtPracticeHours", answer.hour);
    write("edtPracticeMinutes", answer.minute);
    write("edtPracticeSeconds", answer.second);
    if (answer.half)
        choose(practice, "cmbPracticeHalf", *answer.half == HalfOfDay::Am ? 0 : 1);
}

ReadingAnswer rightAnswer(int panel, const TimeOfDay &question)
{
    if (panel != TwelveHourPanel)
        return {question.hour, question.minute, question.second, std::nullopt};
    return {twelveHourValue(question.hour), question.minute, question.second, halfOfDay(question.hour)};
}

} // namespace

void PracticeWindowTest::readRounds_data()
{
    QTest::addColumn<int>("panel");
    QTest::addColumn<bool>("seconds");
    for (int panel = 1; panel <= PanelCount; ++panel) {
        QTest::addRow("style %d", panel) << panel << false;
        QTest::addRow("style %d with seconds", panel) << panel << true;
    }
}

void PracticeWindowTest::readRounds()
{
    QFETCH(int, panel);
    QFETCH(bool, seconds);
    ClockWindowFixture fixture(styleSettings(panel));
    TfrmDigitaleUhrForm &window = fixture.window();
    PracticeWindow *practice = openPractice(window);
    QVERIFY(practice);
    QVERIFY(!practice->isModal());
    QCOMPARE(part<QComboBox>(practice, "cmbPracticeNotation")->currentIndex(), panel - 1);
    if (seconds)
        choose(practice, "cmbPracticeLevel", 1);
    const PracticeLevel level = seconds ? PracticeLevel::WithSeconds : PracticeLevel::HoursAndMinutes;
    QCOMPARE(part<QLineEdit>(practice, "edtPracticeSeconds")->isVisible(), seconds);
    QCOMPARE(part<QComboBox>(practice, "cmbPracticeHalf")->isVisible(), panel == TwelveHourPanel);

    // Right: said so, counted, the best run stored, and the next time asked.
    TimeOfDay question = practice->question();
    if (!seconds)
        QCOMPARE(question.second, 0);
    writeAnswer(practice, rightAnswer(panel, question));
    QTest::keyClick(part<QLineEdit>(practice, "edtPracticeMinutes"), Qt::Key_Return);
    QCOMPARE(verdictOf(practice), PracticeWindow::tr("Right! Here is the next one."));
    QCOMPARE(progressOf(practice), progress(1, 1, 1, 1));
    QVERIFY2(settingsText().contains("PracticeBest" + QByteArray::number(panel) + "=1\r\n"), settingsText());
    QVERIFY(part<QLineEdit>(practice, "edtPracticeHours")->text().isEmpty());
    QVERIFY(part<QLineEdit>(practice, "edtPracticeHours")->hasFocus());

    // Wrong in the minutes: marked, worked out, and the next question waits for the user.
    question = practice->question();
    ReadingAnswer wrong = rightAnswer(panel, question);
    wrong.minute = (question.minute + 1) % 60;
    writeAnswer(practice, wrong);
    part<QPushButton>(practice, "btnPracticeCheck")->click();
    const QString working = readingWorking(panel, level, question, wrong).join(u'\n');
    QVERIFY(working.endsWith(QStringLiteral("; you wrote %1").arg(*wrong.minute)));
    QVERIFY2(verdictOf(practice).endsWith(readingParagraph({working})), qPrintable(verdictOf(practice)));
    QCOMPARE(part<QLineEdit>(practice, "edtPracticeMinutes")->accessibleDescription(),
             PracticeWindow::tr("wrong"));
    QVERIFY(part<QLineEdit>(practice, "edtPracticeHours")->accessibleDescription().isEmpty());
    QCOMPARE(progressOf(practice), progress(0, 1, 1, 2));
    QVERIFY(part<QLineEdit>(practice, "edtPracticeMinutes")->isReadOnly());
    QVERIFY(part<QPushButton>(practice, "btnPracticeNext")->hasFocus());
    QVERIFY(!part<QPushButton>(practice, "btnPracticeCheck")->isVisible());

    QTest::keyClick(part<QPushButton>(practice, "btnPracticeNext"), Qt::Key_Return);
    QVERIFY(verdictOf(practice).isEmpty());
    QVERIFY(part<QLineEdit>(practice, "edtPracticeMinutes")->accessibleDescription().isEmpty());
    QVERIFY(!part<QLineEdit>(practice, "edtPracticeMinutes")->isReadOnly());
    QVERIFY(part<QPushButton>(practice, "btnPracticeCheck")->isVisible());
    // The run is broken, the best stays.
    QVERIFY(settingsText().contains("PracticeBest" + QByteArray::number(panel) + "=1\r\n"));

    // The clock went on meanwhile.
    fixture.tickAt(10, 20, 30);
    QCOMPARE(window.findChild<StylePanel *>(QStringLiteral("pnlSystem%1Client").arg(panel))->decimalTime(),
             QStringLiteral("10:20:30"));
}

void PracticeWindowTest::setRounds_data()
{
    QTest::addColumn<int>("panel");
    QTest::addColumn<bool>("seconds");
    for (int panel = 1; panel <= PanelCount; ++panel)
        QTest::addRow("style %d with seconds", panel) << panel << true;
    QTest::addRow("style 4") << 4 << false;
}

void PracticeWindowTest::setRounds()
{
    QFETCH(int, panel);
    QFETCH(bool, seconds);
    // A best run is on record already, and a new run does not beat it at once.
    ClockWindowFixture fixture(styleSettings(panel, "PracticeBest" + QByteArray::number(panel) + "=1\r\n"));
    TfrmDigitaleUhrForm &window = fixture.window();
    PracticeWindow *practice = openPractice(window);
    QVERIFY(practice);
    choose(practice, "cmbPracticeExercise", 1);
    if (seconds)
        choose(practice, "cmbPracticeLevel", 1);
    const PracticeLevel level = seconds ? PracticeLevel::WithSeconds : PracticeLevel::HoursAndMinutes;
    QVERIFY(!part<QWidget>(practice, "edtPracticeHours")->isVisible());
    StylePanel *shown = practice->panel();
    auto *clockPanel = window.findChild<StylePanel *>(QStringLiteral("pnlSystem%1Client").arg(panel));

    // Sets the practice panel as the clock's own panel shows the question: lamps clicked, digits typed.
    auto setAsTheClock = [&] {
        const TimeOfDay question = practice->question();
        fixture.tickAt(question.hour, question.minute, question.second);
        if (panel == 3) {
            for (const char *field : {"edtSys3Hours", "edtSys3Minutes", "edtSys3Seconds"}) {
                auto *typed = part<QLineEdit>(shown, field);
                QVERIFY(typed->text().isEmpty() && !typed->isReadOnly() && typed->isEnabled());
                QTest::keyClicks(typed, part<QLineEdit>(clockPanel, field)->text());
            }
            return;
        }
        for (LampButton *lamp : valueLamps(shown)) {
            QVERIFY2(!lamp->isLit(), qPrintable(lamp->objectName())); // every lamp starts off
            if (part<LampButton>(clockPanel, qPrintable(lamp->objectName()))->isLit())
                QTest::mouseClick(lamp, Qt::LeftButton);
        }
    };

    setAsTheClock();
    part<QPushButton>(practice, "btnPracticeCheck")->click();
    QCOMPARE(verdictOf(practice), PracticeWindow::tr("Right! Here is the next one."));
    QCOMPARE(progressOf(practice), progress(1, 1, 1, 1));
    QVERIFY(settingsText().contains("PracticeBest" + QByteArray::number(panel) + "=1\r\n"));
    setAsTheClock();
    part<QPushButton>(practice, "btnPracticeCheck")->click();
    QCOMPARE(progressOf(practice), progress(2, 2, 2, 2));
    QVERIFY2(settingsText().contains("PracticeBest" + QByteArray::number(panel) + "=2\r\n"), settingsText());

    // Checked with nothing set: every lamp off shows 0, but no hour without AM or PM; empty fields
    // show nothing.
    const ShownTime nothing = panel == 3                 ? ShownTime{}
                              : panel == TwelveHourPanel ? ShownTime{std::nullopt, 0, 0}
                                                         : ShownTime{0, 0, 0};
    const TimeOfDay question = practice->question();
    part<QPushButton>(practice, "btnPracticeCheck")->click();
    const QStringList working = settingWorking(panel, level, question, nothing);
    const bool allOffIsRight =
        nothing.time() && question.hour == 0 && question.minute == 0 && question.second == 0;
    if (allOffIsRight) {
        QCOMPARE(progressOf(practice), progress(3, 3, 3, 3));
        return;
    }
    QVERIFY(!working.isEmpty());
    QVERIFY2(verdictOf(practice).endsWith(readingParagraph(working)), qPrintable(verdictOf(practice)));
    QCOMPARE(progressOf(practice), progress(0, 2, 2, 3));
    // The lamps stay as they were checked until the next question.
    if (panel != 3) {
        LampButton *first = valueLamps(shown).first();
        QTest::mouseClick(first, Qt::LeftButton);
        QVERIFY(!first->isLit());
    }
    part<QPushButton>(practice, "btnPracticeNext")->click();
    QVERIFY(part<QPushButton>(practice, "btnPracticeCheck")->isVisible());
}

void PracticeWindowTest::keyboardAlone()
{
    ClockWindowFixture fixture(styleSettings(2));
    TfrmDigitaleUhrForm &window = fixture.window();
    PracticeWindow *practice = openPractice(window);
    QVERIFY(practice);
    QVERIFY(QTest::qWaitForWindowActive(practice));
    // Read opens ready for the answer; Tab then goes on in reading order.
    QVERIFY(part<QWidget>(practice, "edtPracticeHours")->hasFocus());
    const auto tabbedTo = [&] {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        return QApplication::focusWidget();
    };
    QCOMPARE(tabbedTo()->objectName(), QStringLiteral("edtPracticeMinutes"));
    QCOMPARE(tabbedTo()->objectName(), QStringLiteral("btnPracticeCheck"));

    // Set: from the choices to the panel, where the arrows move and Space switches, then on.
    auto *exercise = part<QComboBox>(practice, "cmbPracticeExercise");
    exercise->setFocus();
    QTest::keyClick(exercise, Qt::Key_Down);
    QCOMPARE(exercise->currentIndex(), 1);
    QCOMPARE(tabbedTo()->objectName(), QStringLiteral("cmbPracticeNotation"));
    QCOMPARE(tabbedTo()->objectName(), QStringLiteral("cmbPracticeLevel"));
    // The hours' row's lamp of 16 at the top left, then along its row and down to the minutes.
    QCOMPARE(tabbedTo()->objectName(), QStringLiteral("sbtHour16"));
    const auto pressed = [](Qt::Key key) {
        QTest::keyClick(QApplication::focusWidget(), key);
        return QApplication::focusWidget()->objectName();
    };
    QCOMPARE(pressed(Qt::Key_Right), QStringLiteral("sbtHour8"));
    pressed(Qt::Key_Space);
    QVERIFY(static_cast<LampButton *>(QApplication::focusWidget())->isLit());
    QCOMPARE(pressed(Qt::Key_Down), QStringLiteral("sbtMinute8"));
    QCOMPARE(pressed(Qt::Key_Left), QStringLiteral("sbtMinute16"));
    QCOMPARE(pressed(Qt::Key_Left), QStringLiteral("sbtMinute32"));
    QCOMPARE(pressed(Qt::Key_Left), QStringLiteral("sbtMinute32")); // the edge: the focus stays
    QCOMPARE(pressed(Qt::Key_Up), QStringLiteral("sbtHour16"));
    QCOMPARE(pressed(Qt::Key_Down), QStringLiteral("sbtMinute16"));
    // The panel is one stop of Tab, which comes back to the lamp left last.
    QCOMPARE(tabbedTo()->objectName(), QStringLiteral("btnPracticeCheck"));
    QCOMPARE(pressed(Qt::Key_Backtab), QStringLiteral("sbtMinute16"));
    QCOMPARE(pressed(Qt::Key_Backtab), QStringLiteral("cmbPracticeLevel"));
    // Enter checks from the panel: 8 o'clock and nothing else is lit.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    const TimeOfDay question = practice->question();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    const bool right = question.hour == 8 && question.minute == 0;
    QCOMPARE(progressOf(practice), progress(right ? 1 : 0, right ? 1 : 0, right ? 1 : 0, 1));

    // Style 3's fields to write in are a stop of Tab each.
    choose(practice, "cmbPracticeNotation", 2);
    part<QWidget>(practice, "cmbPracticeLevel")->setFocus();
    QCOMPARE(tabbedTo()->objectName(), QStringLiteral("edtSys3Hours"));
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("10201"));
    QCOMPARE(part<QLineEdit>(practice->panel(), "edtSys3Hours")->text(),
             QStringLiteral("1001")); // binary digits only
    QCOMPARE(tabbedTo()->objectName(), QStringLiteral("edtSys3Minutes"));
    QCOMPARE(tabbedTo()->objectName(), QStringLiteral("edtSys3Seconds"));
    QCOMPARE(tabbedTo()->objectName(), QStringLiteral("btnPracticeCheck"));

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QTRY_VERIFY(!window.findChild<PracticeWindow *>());
}

void PracticeWindowTest::questionTimeIsNeverTold_data()
{
    QTest::addColumn<int>("panel");
    QTest::addColumn<QStringList>("decimalCaptions");
    QTest::newRow("style 1") << 1 << QStringList{"lblHour1",   "lblHour2",   "lblMinute1", "lblMinute2",
                                                 "lblSecond1", "lblSecond2", "lblDeli1",   "lblDeli2"};
    QTest::newRow("style 2") << 2 << QStringList{"lblSys2Hour", "lblSys2Minutes", "lblSys2Seconds"};
    QTest::newRow("style 3") << 3 << QStringList{"lblSys3Hour", "lblSys3Minutes", "lblSys3Seconds"};
    QTest::newRow("style 4") << 4 << QStringList{};
    QTest::newRow("style 5") << 5 << QStringList{};
}

void PracticeWindowTest::questionTimeIsNeverTold()
{
    QFETCH(int, panel);
    QFETCH(QStringList, decimalCaptions);
    ClockWindowFixture fixture(styleSettings(panel));
    TfrmDigitaleUhrForm &window = fixture.window();
    PracticeWindow *practice = openPractice(window);
    QVERIFY(practice);
    choose(practice, "cmbPracticeLevel", 1);
    const TimeOfDay question = practice->question();
    const QString time = decimalClockText(question.hour, question.minute);

    // No caption writes the time in decimal, while the clock's own panel still does.
    for (const QString &name : decimalCaptions) {
        QVERIFY(!part<QLabel>(practice->panel(), qPrintable(name))->isVisible());
        QVERIFY(window.findChild<QLabel *>(name)->isVisible());
    }
    QStringList told;
    int lamps = 0;
    std::function<void(QAccessibleInterface *)> walk = [&](QAccessibleInterface *node) {
        if (!node)
            return;
        told << node->text(QAccessible::Name) << node->text(QAccessible::Description);
        if (const auto *lamp = dynamic_cast<LampButton *>(node->object()); lamp && lamp->field())
            ++lamps;
        // Within the panel, only what it shows is read.
        if (const auto *widget = qobject_cast<const QWidget *>(node->object());
            widget && practice->panel()->isAncestorOf(widget))
            QVERIFY2(widget->isVisible(), qPrintable(widget->objectName()));
        for (int i = 0; i < node->childCount(); ++i)
            walk(node->child(i));
    };
    // Read as a window named by its title, then everything in it.
    QAccessibleInterface *read = QAccessible::queryAccessibleInterface(practice);
    QCOMPARE(read->role(), QAccessible::Window);
    QCOMPARE(read->text(QAccessible::Name), practice->windowTitle());
    walk(read);
    const QString everything = told.join(u'\n');
    QVERIFY2(!everything.contains(time), qPrintable(time + u'\n' + everything));
    QVERIFY(!everything.contains(practice->panel()->decimalTime()));
    // The lamps are read, each by its field, weight and state.
    QVERIFY(panel == 3 || lamps == valueLamps(practice->panel()).size());
    for (LampButton *lamp : valueLamps(practice->panel()))
        QVERIFY(everything.contains(lamp->spokenText()));
}

void PracticeWindowTest::lampsInTheClocksColour()
{
    ClockWindowFixture fixture(styleSettings(2, "LampColor=#2080ff\r\n"));
    TfrmDigitaleUhrForm &window = fixture.window();
    PracticeWindow *practice = openPractice(window);
    QVERIFY(practice);
    choose(practice, "cmbPracticeExercise", 1);
    fixture.tickAt(0, 0, 1); // the clock's seconds lamp of 1 lit
    LampButton *lamp = part<LampButton>(practice->panel(), "sbtSecond1");
    QTest::mouseClick(lamp, Qt::LeftButton);
    const auto clockLamp = [&] {
        return part<LampButton>(window.findChild<QWidget *>(QStringLiteral("pnlSystem2Client")), "sbtSecond1")
            ->grab()
            .toImage();
    };
    lamp->clearFocus();
    QCOMPARE(lamp->grab().toImage(), clockLamp());
    // A colour chosen while the window is open shows at once.
    window.findChild<QAction *>(QStringLiteral("mnuLampColourGreen"))->trigger();
    QCOMPARE(lamp->grab().toImage(), clockLamp());
}

QTEST_MAIN(PracticeWindowTest)
#include "practicewindow_test.moc"
