#include "app/applicationstyle.h"
#include "app/commandline.h"
#include "app/digitaleuhrform.h"
#include "app/displaycheck.h"
#include "assets/pictures.h"

#include <QApplication>
#include <QIcon>

#include <cstdio>

int main(int argc, char *argv[])
{
    // Options are answered before the window system is reached, so --help and --version work on
    // a plain terminal.
    if (argc > 1) {
        const QCoreApplication core(argc, argv);
        const CommandLineAnswer answer = answerCommandLine(QCoreApplication::arguments(), ownFileVersion());
        if (!answer.startClock) {
            std::fputs(answer.standardOutput.toLocal8Bit().constData(), stdout);
            std::fputs(answer.standardError.toLocal8Bit().constData(), stderr);
            return answer.exitCode;
        }
    }
    if (reportMissingDisplay(argc, argv))
        return 1;
    QApplication app(argc, argv);
    installApplicationStyle();
    // Task bars match the window with its desktop entry and icon through this name.
    QGuiApplication::setDesktopFileName(QStringLiteral(ZENTIQ_APP_ID));
    // Both resolutions of the lamp picture, read as BMP without asking every image plug-in.
    QIcon icon;
    for (const int scale : {1, 2})
        icon.addPixmap(
            QPixmap::fromImage(readPicture(picturePath(QStringLiteral(":/about/lamps.bmp"), scale))));
    app.setWindowIcon(icon);
    TfrmDigitaleUhrForm frmDigitaleUhrForm;
    frmDigitaleUhrForm.show();
    return app.exec();
}
