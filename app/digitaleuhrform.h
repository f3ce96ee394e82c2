#pragma once
#include <QMainWindow>
class TfrmDigitaleUhrForm : public QMainWindow
{
    Q_OBJECT
public:
    explicit TfrmDigitaleUhrForm(QWidget *parent = nullptr);
};
