#pragma once

#include "layout/stylecodes.h"
#include "styles/clock/clock.h"

#include <QWidget>

class QPlainTextEdit;

// "How to read the clock": a small window beside the clock that explains the notations on show,
// worked out on the time they show (styles/howtoread.h). Not modal; Escape closes it, and a
// closed one is gone, so that it costs nothing until it is opened again.
class HowToReadWindow : public QWidget
{
    Q_OBJECT

public:
    explicit HowToReadWindow(QWidget *clock);

    // Shows the explanation of the panels at the time; the text is replaced only when it changes,
    // so a selection survives the ticks that change nothing it explains. Other panels make the
    // window as tall as their whole explanation needs (within the screen).
    void showReading(PanelSet panels, const TimeOfDay &time);
    QString text() const;

private:
    void fitHeightToText();

    QPlainTextEdit *m_text;
    QString m_reading;     // the text last shown
    PanelSet m_panels = 0; // the panels it explains
};
