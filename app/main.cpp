#include "app/digitaleuhrform.h"
#include "assets/pictures.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // Both resolutions of the lamp picture, so the desktop finds a sharp one for its icon size.
    QIcon icon;
    for (int scale : {1, 2})
        icon.addFile(picturePath(QStringLiteral(":/about/lamps.bmp"), scale));
    app.setWindowIcon(icon);
    TfrmDigitaleUhrForm frmDigitaleUhrForm;
    frmDigitaleUhrForm.show();
    return app.exec();
}
