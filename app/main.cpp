#include "app/applicationstyle.h"
#include "app/commandline.h"
#include "app/deskcommands.h"
#include "app/digitaleuhrform.h"
#include "app/settings/settingsfile.h"
#include "app/singleinstance.h"
#include "assets/pictures.h"
#include "translations/languages.h"
#ifndef Q_OS_WIN
#include "app/displaycheck.h"
#include "app/quitsignals.h"
#endif

#include <QApplication>
#include <QFileInfo>
#include <QIcon>

#include <chrono>

int main(int argc, char *argv[])
{
    // The user's language from the first word on, the command line's answers included.
    const Translations translations(QLocale::system());
    // One clock per settings file: held from the election to the end.
    SingleInstance instance;
    // Options and a missing display are answered before the window system is reached, so
    // --help and --version work on a plain terminal.
    {
        const QCoreApplication core(argc, argv);
        translations.install();
        if (argc > 1) {
            const CommandLineAnswer answer =
                answerCommandLine(QCoreApplication::arguments(), ownFileVersion());
#ifdef Q_OS_WIN
            if (answer.forgetAutostart)
                return forgetOwnAutostart();
#endif
            if (!answer.startClock) {
                deliverCommandLineAnswer(answer);
                return answer.exitCode;
            }
        }
#ifndef Q_OS_WIN // Windows always has its desktop.
        if (reportMissingDisplay(argc, argv))
            return 1;
#endif
        // A clock already running for these settings is brought to the front instead. The wait
        // covers a clock that is itself still starting.
        switch (instance.elect(QFileInfo(settingsPath()).absolutePath(), std::chrono::seconds(10))) {
        case SingleInstance::Outcome::Elected:
            break;
        case SingleInstance::Outcome::Unguarded: // said so, and runs
            deliverCommandLineAnswer({false, 0, QString(), instance.failure()});
            break;
        case SingleInstance::Outcome::OtherShown:
            return 0;
        case SingleInstance::Outcome::OtherSilent:
            deliverCommandLineAnswer({false, 1, QString(), instance.failure()});
            return 1;
        }
    }
    QApplication app(argc, argv);
    translations.install();
    installApplicationStyle();
    // Task bars match the window with its desktop entry and icon through this name.
    QGuiApplication::setDesktopFileName(QStringLiteral(ZENTIQ_APP_ID));
#ifndef Q_OS_WIN // where the window shows the executable's icon, in all its sizes
    // Both resolutions of the lamp picture, read as BMP without asking every image plug-in.
    QIcon icon;
    for (const int scale : {1, 2})
        icon.addPixmap(
            QPixmap::fromImage(readPicture(picturePath(QStringLiteral(":/about/lamps.bmp"), scale))));
    app.setWindowIcon(icon);
#endif
    TfrmDigitaleUhrForm frmDigitaleUhrForm;
    const ShowRequestServer showRequests(instance, [&] { bringToFront(frmDigitaleUhrForm); });
    frmDigitaleUhrForm.show();
#ifndef Q_OS_WIN
    const QuitSignals quitSignals([&] { frmDigitaleUhrForm.quitClock(); });
#endif
    return app.exec();
}
