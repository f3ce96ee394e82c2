#include "app/digitaleuhrform.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // Where the screens have twice the pixel density, QIcon adds lamps@2x.bmp beside it itself.
    app.setWindowIcon(QIcon(QStringLiteral(":/about/lamps.bmp")));
    TfrmDigitaleUhrForm frmDigitaleUhrForm;
    frmDigitaleUhrForm.show();
    return app.exec();
}
