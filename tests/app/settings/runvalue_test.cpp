// "Start with the desktop" on Windows, the value under the user's Run key, as the installer takes
// it back: only the value that starts this very program goes.
#include "app/settings/autostart.h"

#include <QDir>
#include <QSettings>
#include <QTest>

namespace {

const QString RunKey = QStringLiteral(R"(HKEY_CURRENT_USER\Software\Microsoft\Windows\CurrentVersion\Run)");
const QString RunValue = QStringLiteral("Zentiq");
// Written with forward slashes, as Qt writes paths; the stored value is expected with backslashes
// and inside quotes.
const QString Program = QStringLiteral("C:/Users/ada/AppData/Local/Programs/Zentiq/zentiq.exe");

} // namespace

class RunValueTest : public QObject
{
    Q_OBJECT

private slots:
    void switchOnAndOff();
    void forgetsOnlyItsOwnValue_data();
    void forgetsOnlyItsOwnValue();
    void cleanup();
};

// Qt Test calls this after each test function and each data row, also after a failed one. The
// tests write to the real Run key of the current user, so without it a value would stay there and
// reach the next row.
void RunValueTest::cleanup()
{
    QSettings(RunKey, QSettings::NativeFormat).remove(RunValue);
}

void RunValueTest::switchOnAndOff()
{
    const Autostart autostart(QStringLiteral("org.example.Zentiq"), Program, false);
    QVERIFY(!autostart.isEnabled());
    autostart.setEnabled(true);
    QVERIFY(autostart.isEnabled());
    // Read straight from the registry, since isEnabled() alone would not show how the command is
    // spelled.
    QCOMPARE(QSettings(RunKey, QSettings::NativeFormat).value(RunValue).toString(),
             QStringLiteral(R"("C:\Users\ada\AppData\Local\Programs\Zentiq\zentiq.exe")"));
    autostart.setEnabled(false);
    QVERIFY(!autostart.isEnabled());
}

void RunValueTest::forgetsOnlyItsOwnValue_data()
{
    QTest::addColumn<QString>("stored"); // empty: no value
    QTest::addColumn<bool>("kept");
    QTest::newRow("this program's") << R"("C:\Users\ada\AppData\Local\Programs\Zentiq\zentiq.exe")" << false;
    // Windows file names ignore case, so this spelling still starts the same program.
    QTest::newRow("this program's, in other case")
        << R"("c:\users\ADA\appdata\local\programs\zentiq\ZENTIQ.EXE")" << false;
    QTest::newRow("a copy unpacked from the zip") << R"("C:\Tools\zentiq-1.0.5.1-win64\zentiq.exe")" << true;
    // The program matches but the command as a whole does not, so the value stays.
    QTest::newRow("this program with an argument")
        << R"("C:\Users\ada\AppData\Local\Programs\Zentiq\zentiq.exe" -style Fusion)" << true;
    // Nothing is stored beforehand, and the call must not create a value either.
    QTest::newRow("none") << QString() << false;
}

void RunValueTest::forgetsOnlyItsOwnValue()
{
    QFETCH(QString, stored);
    QFETCH(bool, kept);
    if (!stored.isEmpty())
        QSettings(RunKey, QSettings::NativeFormat).setValue(RunValue, stored);

    Autostart(QStringLiteral("org.example.Zentiq"), Program, false).forgetIfItStartsThisProgram();
    const QSettings run(RunKey, QSettings::NativeFormat);
    QCOMPARE(run.contains(RunValue), kept);
    // A value that is kept must also keep its exact text.
    if (kept)
        QCOMPARE(run.value(RunValue).toString(), stored);
}

QTEST_GUILESS_MAIN(RunValueTest)
#include "runvalue_test.moc"
