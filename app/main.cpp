#include "app/applicationstyle.h"
#include "app/commandline.h"
#include "app/deskcommands.h"
#include "app/digitaleuhrform.h"
#include "assets/pictures.h"
#include "translations/languages.h"
#ifndef Q_OS_WIN
#include "app/displaycheck.h"
#endif

#include <QApplication>
#include <QIcon>

int main(int argc, char *argv[])
{
    // The user's language from the first word on, the command line's answers included.
    const Translations translations(QLocale::system());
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
    frmDigitaleUhrForm.show();
    return app.exec();
}
