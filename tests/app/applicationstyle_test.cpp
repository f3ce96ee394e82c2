// The application's style: the toolkit's own choice underneath, no image-format plug-in loaded
// to start the clock, and the menu bar's overflow arrow drawn as that style draws it.

#include "app/applicationstyle.h"
#include "app/digitaleuhrform.h"
#include "tests/support/testsupport.h"

#include <QApplication>
#include <QFile>
#include <QStyleFactory>
#include <QTest>
#include <QToolButton>

#include <memory>

namespace {

// The image-format plug-ins mapped into this process.
QStringList loadedImagePlugins()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return {QStringLiteral("(cannot read /proc/self/maps)")};
    QStringList plugins;
    for (const QByteArray &line : maps.readAll().split('\n')) {
        if (line.contains("/imageformats/"))
            plugins << QString::fromLocal8Bit(line.mid(line.lastIndexOf(' ') + 1));
    }
    plugins.removeDuplicates();
    return plugins;
}

QImage picture(const QIcon &icon)
{
    return icon.pixmap(QSize(16, 16)).toImage().convertToFormat(QImage::Format_ARGB32);
}

} // namespace

class ApplicationStyleTest : public QObject
{
    Q_OBJECT

private slots:
    void keepsTheToolkitsChoice();
    void startsWithoutImagePlugins();
};

void ApplicationStyleTest::keepsTheToolkitsChoice()
{
    const QString chosen = QApplication::style()->name();
    installApplicationStyle();
    const auto *style = qobject_cast<QProxyStyle *>(QApplication::style());
    QVERIFY(style);
    QCOMPARE(style->baseStyle()->name(), chosen);
}

// With the program's style: the clock is built, shown and drawn, and only then is the overflow
// arrow asked for its picture.
void ApplicationStyleTest::startsWithoutImagePlugins()
{
    if (!dynamic_cast<ApplicationStyle *>(QApplication::style()))
        installApplicationStyle(); // run alone, without the test before it
    const auto *style = dynamic_cast<ApplicationStyle *>(QApplication::style());
    QVERIFY(style);
    ClockWindowFixture fixture;
    TfrmDigitaleUhrForm &window = fixture.window();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    fixture.tickAt(12, 34, 56);
    QCoreApplication::processEvents();
    QCOMPARE(loadedImagePlugins(), QStringList());

    const auto arrows = window.findChildren<QToolButton *>(QStringLiteral("qt_menubar_ext_button"));
    QVERIFY(!arrows.isEmpty());
    const std::unique_ptr<QStyle> plain(QStyleFactory::create(style->baseStyle()->name()));
    QVERIFY(plain);
    const QImage expected = picture(plain->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton));
    QVERIFY(!expected.isNull());
    for (const QToolButton *arrow : arrows)
        QCOMPARE(picture(arrow->icon()), expected);
}

QTEST_MAIN(ApplicationStyleTest)
#include "applicationstyle_test.moc"
