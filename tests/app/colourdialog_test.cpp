// "Custom…" lamp colour: the lamps show the colour being picked while the dialog is open, a
// cancel takes it back, and the dialog stands beside the clock, not over it.

#include "app/digitaleuhrform.h"
#include "tests/support/testsupport.h"

#include <QAction>
#include <QColorDialog>

namespace {

// Renders the panel itself instead of copying the screen, so a dialog or another window in front
// does not get into the picture. Without the panel the image is null.
QImage panelPicture(QWidget &window)
{
    QWidget *panel = namedChild<QWidget>(&window, QStringLiteral("pnlSystem1Client"));
    return panel ? panel->grab().toImage() : QImage();
}

} // namespace

class ColourDialogTest : public QObject
{
    Q_OBJECT

private slots:
    void lampsPreviewThePickedColour_data();
    void lampsPreviewThePickedColour();
};

void ColourDialogTest::lampsPreviewThePickedColour_data()
{
    QTest::addColumn<bool>("accept");
    QTest::addColumn<QByteArray>("storedAfter");
    QTest::newRow("accepted: kept and stored")
        << true << QByteArray("[Common]\r\nStyle=1\r\nLampColor=#123456\r\n");
    // The same bytes the test starts from: a cancel must leave no trace of the previewed colour in
    // the file.
    QTest::newRow("cancelled: back as before")
        << false << QByteArray("[Common]\r\nStyle=1\r\nLampColor=#00c000\r\n");
}

void ColourDialogTest::lampsPreviewThePickedColour()
{
    QFETCH(bool, accept);
    // Style 1 is stored because panelPicture looks at that style's panel.
    ClockWindowFixture fixture("[Common]\r\nStyle=1\r\nLampColor=#00c000\r\n");
    TfrmDigitaleUhrForm &window = fixture.window();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    fixture.tickAt(23, 59, 59); // most lamps lit
    // Taken after the tick, so that only the lamp colour should set later pictures apart from it.
    const QImage before = panelPicture(window);
    REQUIRE_CHILD(custom, QAction, &window, QStringLiteral("mnuLampColourCustom"));
    REQUIRE_CHILD(green, QAction, &window, QStringLiteral("mnuLampColourGreen"));

    QImage whilePicking;
    QRect dialogFrame;
    {
        // Must exist before the trigger, as it answers the dialog that the trigger opens. Frame
        // and picture are captured before accept or reject, while the dialog is still open.
        const ModalAnswerer answer([&](QWidget *dialog) {
            auto *colours = qobject_cast<QColorDialog *>(dialog);
            QVERIFY(colours);
            dialogFrame = dialog->frameGeometry();
            colours->setCurrentColor(QColor(0x12, 0x34, 0x56));
            whilePicking = panelPicture(window);
            if (accept)
                colours->accept();
            else
                colours->reject();
        });
        custom->trigger();
    }
    QVERIFY2(!dialogFrame.intersects(window.frameGeometry()), "the dialog covers the clock");
    QVERIFY(whilePicking != before);
    // One check for both rows: accepting must leave a picture that differs from the first,
    // cancelling must restore it exactly.
    QCOMPARE(panelPicture(window) == before, !accept);
    QCOMPARE(custom->isChecked(), accept);
    // The file's #00c000 is the green item's colour, so its checkmark must return after a cancel
    // and go after an accept.
    QCOMPARE(green->isChecked(), !accept);
    QFETCH(QByteArray, storedAfter);
    QCOMPARE(settingsText(), storedAfter);
}

QTEST_MAIN(ColourDialogTest)
#include "colourdialog_test.moc"
