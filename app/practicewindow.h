#pragma once

#include "styles/notations.h"
#include "styles/practice.h"

#include <QColor>
#include <QWidget>

#include <array>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class StylePanel;
class WindowSettings;

// "Practise reading the clock": a window beside the clock that asks times of one notation on a
// real panel, frozen and in the lamp colour. Read: the panel shows a time and the user writes it;
// Set: a time is given and the user lights the panel's lamps (types style 3's binary digits)
// until it shows that time. A wrong answer marks what is wrong and shows the working. The best
// run of right answers per notation is stored; nothing else is. Not modal; Escape closes it, and
// a closed one is gone.
class PracticeWindow : public QWidget
{
    Q_OBJECT

public:
    enum class Exercise { Read, Set };

    // panel: the notation to start with, 1 to PanelCount; seed: of the questions' draw.
    PracticeWindow(QWidget *clock, WindowSettings &settings, int panel, const QColor &lampColour,
                   quint32 seed);

    void setLampColour(const QColor &colour);

    // What is asked now, and on which panel.
    const TimeOfDay &question() const { return m_question; }
    StylePanel *panel() const { return m_panel; }

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    Exercise exercise() const;
    int panelNumber() const;
    PracticeLevel level() const;

    // A new panel, or the same with the other exercise, after a change of the choices.
    void startOver();
    void makePanel();
    void ask();
    void check();
    void next();
    void showVerdict(const QString &verdict, const QStringList &working);
    void showProgress();
    // At least as wide as the contents need, at least the width, and exactly as high as they need
    // there.
    void fitContents(int width);
    // Higher where the contents need it at the window's width.
    void fitHeight();
    // The answer's controls take input, or show the checked answer until the next question.
    void setAnswering(bool answering);
    void focusAnswer();

    ReadingAnswer writtenAnswer() const;
    ShownTime setTime() const;

    WindowSettings &m_settings;
    QColor m_lampColour;
    PracticeQuestions m_questions;
    TimeOfDay m_question{};
    bool m_answering = true;

    QComboBox *m_exercise;
    QComboBox *m_notation;
    QComboBox *m_level;
    QLabel *m_hint;
    QLabel *m_task;
    QWidget *m_panelHost;
    StylePanel *m_panel = nullptr;
    // The panel's lamps that show a value, or style 3's fields: what the arrow keys move among.
    std::vector<QWidget *> m_parts;
    bool m_partsAreTabStops = false;
    QWidget *m_readAnswer;
    QLineEdit *m_hours;
    QLineEdit *m_minutes;
    QLineEdit *m_seconds;
    QLabel *m_secondsLabel;
    QComboBox *m_half;
    QLabel *m_halfLabel;
    QPushButton *m_check;
    QPushButton *m_next;
    QLabel *m_verdict;
    QLabel *m_progress;

    int m_run = 0;                           // right answers in a row
    int m_right = 0;                         // in this practice
    int m_answered = 0;                      // in this practice
    std::array<qint32, PanelCount> m_best{}; // by panel number, from 1
};
