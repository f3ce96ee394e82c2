#pragma once

#include "styles/panel.h"

#include <QLineEdit>

#include <array>

// Style 3: hour, minute and second as eight binary digits in read-only fields, with the
// value in two decimal digits beside each field.
class Style3Panel : public StylePanel
{
public:
    explicit Style3Panel(QWidget *window);

    void drawTime(int hour, int minute, int second) override { UpdateStyle3(hour, minute, second); }
    void UpdateStyle3(int hour, int minute, int second);

    // The hours', minutes' and seconds' fields, for practice in writing them.
    std::array<QLineEdit *, 3> binaryFields() const { return {edtSys3Hours, edtSys3Minutes, edtSys3Seconds}; }

private:
    QLineEdit *edtSys3Hours;
    QLineEdit *edtSys3Minutes;
    QLineEdit *edtSys3Seconds;
    QLabel *lblSys3Hour;
    QLabel *lblSys3Minutes;
    QLabel *lblSys3Seconds;
};
