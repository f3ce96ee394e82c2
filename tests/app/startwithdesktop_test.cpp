// "Start with the desktop" in the context menu: the XDG autostart entry it writes and removes,
// and a check mark that follows the entry as the desktop's own settings leave it.
#include "app/digitaleuhrform.h"
#include "tests/support/testsupport.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QTest>

namespace {

QString entryPath()
{
    return QDir(qEnvironmentVariable("XDG_CONFIG_HOME"))
        .filePath(QStringLiteral("autostart/org.example.Zentiq.desktop"));
}

QByteArray entryText()
{
    QFile file(entryPath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class StartWithDesktopTest : public QObject
{
    Q_OBJECT

private slots:
    void checkingWritesEntryAndUncheckingRemovesIt();
    void checkMarkFollowsTheEntry();
    void unwritableFolderGivesOneMessage();
};

void StartWithDesktopTest::checkingWritesEntryAndUncheckingRemovesIt()
{
    ClockWindowFixture fixture;
    REQUIRE_CHILD(command, QAction, &fixture.window(), QStringLiteral("mnuContextStartWithDesktop"));
    QCOMPARE(command->text(), QStringLiteral("Start with the desktop"));
    QVERIFY(command->isCheckable());
    QVERIFY(!command->isChecked()); // never on unless asked
    QVERIFY(!QFile::exists(entryPath()));

    command->trigger();
    QVERIFY(command->isChecked());
    // This test program is no installed one, so the entry starts it by its path.
    QVERIFY2(
        entryText().contains("\nExec=" + QFile::encodeName(QCoreApplication::applicationFilePath()) + '\n'),
        entryText().constData());

    command->trigger();
    QVERIFY(!command->isChecked());
    QVERIFY(!QFile::exists(entryPath()));
    QVERIFY(fixture.reportedErrors().isEmpty());
}

void StartWithDesktopTest::checkMarkFollowsTheEntry()
{
    ClockWindowFixture fixture;
    REQUIRE_CHILD(command, QAction, &fixture.window(), QStringLiteral("mnuContextStartWithDesktop"));
    REQUIRE_CHILD(menu, QMenu, &fixture.window(), QStringLiteral("mnuContext"));
    command->trigger();
    QVERIFY(command->isChecked());

    // Switched off in the desktop's settings, then removed by hand: the menu shows it as it opens.
    QFile entry(entryPath());
    QVERIFY(entry.open(QIODevice::Append) && entry.write("Hidden=true\n") > 0);
    entry.close();
    emit menu->aboutToShow();
    QVERIFY(!command->isChecked());

    command->trigger(); // on again: the entry is written whole
    QVERIFY(command->isChecked());
    QVERIFY(!entryText().contains("Hidden=true"));
    QVERIFY(QFile::remove(entryPath()));
    emit menu->aboutToShow();
    QVERIFY(!command->isChecked());
}

void StartWithDesktopTest::unwritableFolderGivesOneMessage()
{
    ClockWindowFixture fixture;
    const QString folder = QFileInfo(entryPath()).absolutePath();
    QFile blocker(folder);
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    REQUIRE_CHILD(command, QAction, &fixture.window(), QStringLiteral("mnuContextStartWithDesktop"));
    command->trigger();
    QCOMPARE(fixture.reportedErrors().size(), 1);
    QVERIFY2(fixture.reportedErrors().constFirst().contains(folder),
             qPrintable(fixture.reportedErrors().constFirst()));
    QVERIFY(!command->isChecked());
}

QTEST_MAIN(StartWithDesktopTest)
#include "startwithdesktop_test.moc"
