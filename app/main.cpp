#include "app/digitaleuhrform.h"
#include "styles/lamp.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    app.setWindowIcon(QIcon(QPixmap::fromImage(readPicture(QStringLiteral(":/about/lamps.bmp")))));
    TfrmDigitaleUhrForm frmDigitaleUhrForm;
    frmDigitaleUhrForm.show();
    return app.exec();
}
