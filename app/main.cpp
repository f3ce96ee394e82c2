#include "app/digitaleuhrform.h"
#include "app/displaycheck.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char *argv[])
{
    if (reportMissingDisplay(argc, argv))
        return 1;
    QApplication app(argc, argv);
    app.setWindowIcon(QIcon(QStringLiteral(":/about/lamps.bmp")));
    TfrmDigitaleUhrForm frmDigitaleUhrForm;
    frmDigitaleUhrForm.show();
    return app.exec();
}
