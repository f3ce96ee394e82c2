#include "app/digitaleuhrform.h"
TfrmDigitaleUhrForm::TfrmDigitaleUhrForm(QWidget *parent) : QMainWindow(parent) {}
