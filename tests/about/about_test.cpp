/*
 * Checks the About dialog from the outside: its widgets, fonts, texts, focus, placement and what a
 * click on the link does. Most tests build a TfrmAbout on the AboutServices that FakeServices
 * hands out, find widgets by object name and compare what they show; aboutCommandTitle goes
 * through runAboutCommand instead. Table-driven tests come in pairs, a _data function that fills
 * the rows and a slot that fetches them. The fake has to be filled in before services() is called
 * and has to outlive the dialog, because the callbacks point back into it.
 */
#include "about/about.h"
#include "tests/support/testsupport.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

// Lets memoryFigures pass a MemoryStatus through a QTest column, which stores its values by
// metatype.
Q_DECLARE_METATYPE(MemoryStatus)

namespace {

const QString Notice = QStringLiteral("(c) 2026 Zentiq developers");

// Services that touch nothing real: fixed memory, a fixed locale, links recorded.
struct FakeServices
{
    // Load in percent, then total and available bytes: 37 %, 8 GiB and 4 GiB.
    MemoryStatus memory{37, 8589934592ull, 4294967296ull};
    QLocale locale{QLocale::English, QLocale::UnitedStates};
    QList<QUrl> opened;

    // Two callbacks capture this, so the fake must stay in place while the dialog may call them;
    // the tests declare it before the dialog, so it is destroyed after it. memory is read when the
    // callback runs, but locale is copied here, and changing it afterwards has no effect.
    // executablePath keeps its default, which versionLine may replace.
    AboutServices services()
    {
        AboutServices result;
        result.memoryStatus = [this] { return memory; };
        result.locale = locale;
        result.openUrl = [this](const QUrl &url) {
            opened.append(url);
            return false; // a failed open changes nothing
        };
        return result;
    }
};

} // namespace

class AboutTest : public QObject
{
    Q_OBJECT

private slots:
    void aboutCommandTitle();
    void components_data();
    void components();
    void fixedSizeOkAndFocus();
    void makerFonts_data();
    void makerFonts();
    void centredOnScreen();
    void versionLine_data();
    void versionLine();
    void memoryFigures_data();
    void memoryFigures();
    void link_data();
    void link();
};

// Each command starts from the design caption: two in a row both read "About Zentiq". The first
// is closed with Ok, the second with the close box; both leave no dialog behind.
void AboutTest::aboutCommandTitle()
{
    QWidget mainWindow;
    FakeServices fake;

    // The answerer has to exist before the command runs: the dialog is modal, and this callback is
    // what ends it.
    ModalAnswerer byOk([](QWidget *dialog) {
        QTest::mouseClick(dialog->findChild<QPushButton *>("BitBtn1"), Qt::LeftButton);
    });
    runAboutCommand(&mainWindow, fake.services());
    ModalAnswerer byCloseBox([](QWidget *dialog) { dialog->close(); });
    runAboutCommand(&mainWindow, fake.services());

    // Both records are read after both runs, so the null dialog pointer shows that neither dialog
    // outlived its command.
    for (const ModalAnswerer *answer : {&byOk, &byCloseBox}) {
        QCOMPARE(answer->seen().title, QStringLiteral("About Zentiq"));
        QVERIFY(answer->seen().modal);
        QCOMPARE(answer->seen().parent, &mainWindow);
        QVERIFY(answer->seen().dialog.isNull());
    }
}

void AboutTest::components_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<bool>("sizesToText");

    // Geometry is relative to the named parent, not to the dialog. The panels nest with a border
    // between them: Panel3 starts at 2 and is 179 high, so it ends at 181 where Panel2 begins, and
    // Panel2 ends at 213 of 215.
    struct Row
    {
        const char *name;
        const char *parent;
        QRect geometry;
        bool sizesToText;
    };
    const Row rows[] = {
        {"Panel1", "frmAbout", {0, 0, 505, 215}, false},
        {"Panel2", "Panel1", {2, 181, 501, 32}, false},
        {"lblOrvint", "Panel2", {392, 12, 99, 13}, true},
        {"lblVisit", "Panel2", {304, 8, 72, 17}, true},
        {"BitBtn1", "Panel2", {4, 4, 75, 25}, false},
        {"Panel3", "Panel1", {2, 2, 501, 179}, false},
        {"Panel4", "Panel3", {1, 1, 499, 177}, false},
        {"Label1", "Panel4", {48, 6, 153, 16}, true},
        {"Image1", "Panel4", {8, 8, 32, 32}, false},
        {"Label2", "Panel4", {8, 45, 105, 17}, true},
        {"Bevel1", "Panel4", {13, 82, 480, 2}, false},
        {"Label3", "Panel4", {12, 97, 230, 17}, true},
        {"Label4", "Panel4", {12, 119, 92, 17}, true},
        {"PhysMem", "Panel4", {280, 97, 7, 17}, true},
        {"FreeRes", "Panel4", {280, 119, 7, 17}, true},
        {"Label5", "Panel4", {48, 24, 158, 16}, true},
        {"Label6", "Panel4", {12, 140, 121, 17}, true},
        {"lblFreeForApp", "Panel4", {280, 140, 7, 17}, true},
    };
    for (const Row &row : rows)
        QTest::newRow(row.name) << QString::fromLatin1(row.name) << QString::fromLatin1(row.parent)
                                << row.geometry << row.sizesToText;
}

void AboutTest::components()
{
    QFETCH(QString, name);
    QFETCH(QString, parent);
    QFETCH(QRect, geometry);
    QFETCH(bool, sizesToText);

    FakeServices fake;
    TfrmAbout dialog(nullptr, fake.services());
    REQUIRE_CHILD(control, QWidget, &dialog, name);
    QCOMPARE(control->parentWidget()->objectName(), parent);
    // A label that fits its text has a size that depends on the installed fonts, so only its
    // position is held to the table and its size to its own hint. The width and height in those
    // rows are not compared.
    if (sizesToText) {
        QCOMPARE(control->pos(), geometry.topLeft());
        QCOMPARE(control->size(), control->sizeHint());
    } else {
        QCOMPARE(control->geometry(), geometry);
    }
}

void AboutTest::fixedSizeOkAndFocus()
{
    FakeServices fake;
    TfrmAbout dialog(nullptr, fake.services());
    QCOMPARE(dialog.objectName(), QStringLiteral("frmAbout"));
    // The dialog by itself carries the bare design caption; the program name seen in
    // aboutCommandTitle appears when it is opened through runAboutCommand.
    QCOMPARE(dialog.windowTitle(), QStringLiteral("About"));
    QCOMPARE(dialog.size(), QSize(505, 215));
    // Equal minimum and maximum sizes are what keep the user from resizing the window.
    QCOMPARE(dialog.minimumSize(), dialog.maximumSize());
    QVERIFY(!(dialog.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));

    REQUIRE_CHILD(image, QLabel, &dialog, "Image1");
    QCOMPARE(image->pixmap().size(), QSize(32, 32));
    REQUIRE_CHILD(bevel, QFrame, &dialog, "Bevel1");
    QCOMPARE(bevel->frameShape(), QFrame::HLine);
    QCOMPARE(bevel->frameShadow(), QFrame::Sunken);

    REQUIRE_CHILD(ok, QPushButton, &dialog, "BitBtn1");
    QCOMPARE(ok->text(), QStringLiteral("Ok"));
    QVERIFY(!ok->icon().isNull());
    // Collects whatever accepts focus by Tab, click or wheel. Ok must be the sole entry, so a new
    // child widget needs Qt::NoFocus or this comparison fails.
    QList<QWidget *> focusable;
    for (QWidget *child : dialog.findChildren<QWidget *>())
        if (child->focusPolicy() != Qt::NoFocus)
            focusable.append(child);
    QCOMPARE(focusable, QList<QWidget *>{ok});

    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // Focus arrives with window activation, which may come after exposure, hence the retrying
    // comparison.
    QTRY_COMPARE(QApplication::focusWidget(), ok);
    QTest::mouseClick(ok, Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QVERIFY(!dialog.isVisible());
}

void AboutTest::makerFonts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<bool>("underline");
    QTest::addColumn<QColor>("colour");

    // Taken from the application palette rather than written as black, so the rows hold under a
    // dark theme too.
    const QColor text = QApplication::palette().color(QPalette::WindowText);
    QTest::newRow("link, blue and underlined") << "lblOrvint" << 11 << true << QColor(Qt::blue);
    QTest::newRow("tagline") << "Label1" << 13 << false << text;
    QTest::newRow("maker's name") << "Label5" << 13 << false << text;
}

void AboutTest::makerFonts()
{
    QFETCH(QString, name);
    QFETCH(int, pixelSize);
    QFETCH(bool, underline);
    QFETCH(QColor, colour);

    FakeServices fake;
    TfrmAbout dialog(nullptr, fake.services());
    REQUIRE_CHILD(label, QLabel, &dialog, name);
    // pixelSize() is -1 for a font set in points, so this also proves that the size was given in
    // pixels.
    QCOMPARE(label->font().pixelSize(), pixelSize);
    QVERIFY(label->font().bold());
    QCOMPARE(label->font().underline(), underline);
    QCOMPARE(label->palette().color(QPalette::WindowText), colour);
    // In these rows the underlined label is the link, so the flag also decides which cursor is
    // expected.
    QCOMPARE(label->cursor().shape(), underline ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void AboutTest::centredOnScreen()
{
    QWidget mainWindow;
    mainWindow.setGeometry(10, 10, 200, 100); // off centre, so centring on it would show
    mainWindow.show();
    FakeServices fake;
    TfrmAbout dialog(&mainWindow, fake.services());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    const QPoint centre = dialog.screen()->availableGeometry().center();
    // Retried because a window manager may move the window after it is exposed. The tolerance of 2
    // is the sum of both axes, so being one pixel off in x and in y, as halving odd sizes can
    // cause, still passes.
    QTRY_VERIFY2((dialog.frameGeometry().center() - centre).manhattanLength() <= 2,
                 qPrintable(QStringLiteral("centre at %1,%2")
                                .arg(dialog.frameGeometry().center().x())
                                .arg(dialog.frameGeometry().center().y())));
}

void AboutTest::versionLine_data()
{
    QTest::addColumn<QByteArray>("executable");
    QTest::addColumn<QString>("expected");

    // An empty path means that versionLine leaves executablePath alone. The literal and the macro
    // are joined before the + is applied, so ZENTIQ_FILE_VERSION must be a string literal.
    QTest::newRow("running executable with the version block") << QByteArray() << Notice + "; V" ZENTIQ_FILE_VERSION;
    QTest::newRow("executable without a version resource")
        << QByteArray(ZENTIQ_UNVERSIONED_EXE) << Notice + "; V<>";
}

void AboutTest::versionLine()
{
    QFETCH(QByteArray, executable);
    QFETCH(QString, expected);

    FakeServices fake;
    AboutServices services = fake.services();
    if (!executable.isEmpty())
        services.executablePath = [executable] { return executable; };
    TfrmAbout dialog(nullptr, services);
    REQUIRE_CHILD(label, QLabel, &dialog, "Label2");
    QCOMPARE(label->text(), expected);
}

void AboutTest::memoryFigures_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<MemoryStatus>("memory");
    QTest::addColumn<QStringList>("expected"); // PhysMem, FreeRes, lblFreeForApp

    const QLocale us(QLocale::English, QLocale::UnitedStates);
    const QLocale german(QLocale::German, QLocale::Germany);
    // Divided by 1024 these give the expected figures: 8589934592 bytes are 8388608 KB and
    // 4294967296 bytes are 4194304 KB.
    const MemoryStatus eightGiB{37, 8589934592ull, 4294967296ull};
    QTest::newRow("comma grouping: total, load, available")
        << us << eightGiB << QStringList{"8,388,608 KB", "37 %", "4,194,304 KB"};
    QTest::newRow("period grouping") << german << eightGiB
                                     << QStringList{"8.388.608 KB", "37 %", "4.194.304 KB"};
    QTest::newRow("nothing known") << us << MemoryStatus{} << QStringList{"0 KB", "0 %", "0 KB"};
    QTest::newRow("full load") << us << MemoryStatus{100, 1024, 0} << QStringList{"1 KB", "100 %", "0 KB"};
}

void AboutTest::memoryFigures()
{
    QFETCH(QLocale, locale);
    QFETCH(MemoryStatus, memory);
    QFETCH(QStringList, expected);

    FakeServices fake;
    // Both fields are set before services() is called, since that call copies the locale.
    fake.memory = memory;
    fake.locale = locale;
    TfrmAbout dialog(nullptr, fake.services());
    QStringList shown;
    for (const char *name : {"PhysMem", "FreeRes", "lblFreeForApp"}) {
        REQUIRE_CHILD(label, QLabel, &dialog, name);
        shown.append(label->text());
    }
    QCOMPARE(shown, expected);
}

void AboutTest::link_data()
{
    QTest::addColumn<QString>("labelText"); // empty: the maker's address as designed
    QTest::addColumn<QString>("expected");

    QTest::newRow("maker's address, no scheme") << QString() << "https://zentiq.example?Zentiq";
    // The suffix ?Zentiq is appended even where the address already has a query, so the result
    // holds two question marks.
    QTest::newRow("text holding a ?") << "https://www.zentiq.example/start?lang=en"
                                      << "https://www.zentiq.example/start?lang=en?Zentiq";
    QTest::newRow("host and path holding a ?") << "www.zentiq.example/?a=b"
                                               << "https://www.zentiq.example/?a=b?Zentiq";
}

void AboutTest::link()
{
    QFETCH(QString, labelText);
    QFETCH(QString, expected);

    FakeServices fake;
    TfrmAbout dialog(nullptr, fake.services());
    REQUIRE_CHILD(label, QLabel, &dialog, "lblOrvint");
    // Changed after construction, so the row passes only if the address is taken from the label
    // later than that, not remembered from the design.
    if (!labelText.isEmpty())
        label->setText(labelText);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));

    QTest::mouseClick(label, Qt::LeftButton);
    // The fake reports that opening failed; even so there is one request, and the dialog stays
    // open with its result still at the initial 0.
    QCOMPARE(fake.opened.size(), 1);
    QCOMPARE(fake.opened.first().toString(), expected);
    QVERIFY(dialog.isVisible());
    QCOMPARE(dialog.result(), 0);
}

// Creates a QApplication before any slot runs, which the widgets and the palette lookup in
// makerFonts_data need.
QTEST_MAIN(AboutTest)
#include "about_test.moc"
