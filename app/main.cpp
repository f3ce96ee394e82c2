#include "app/digitaleuhrform.h"

#include <QApplication>
#include <QIcon>
#include <QPixmap>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // Named as a BMP, the picture is read by Qt's own reader; an icon made from the file name
    // would first load every image-format plug-in to ask each whether it reads the file.
    app.setWindowIcon(QIcon(QPixmap(QStringLiteral(":/about/lamps.bmp"), "BMP")));
    TfrmDigitaleUhrForm frmDigitaleUhrForm;
    frmDigitaleUhrForm.show();
    return app.exec();
}
