// The floor that bench/compare-floor measures the clock against: what any Qt program pays for
// a window and a timer that wakes it as often as the clock's (TickInterval), and nothing else.
// With --seconds the window also shows the second as a number, redrawn when it changes: the
// least that any clock showing seconds repaints.
// Run: build/bench/floor_window [--seconds] [width height]
#include "styles/clock/tick.h"

#include <QApplication>
#include <QDateTime>
#include <QLabel>
#include <QTimer>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QStringList arguments = QApplication::arguments();
    const bool showSeconds = arguments.removeAll(QStringLiteral("--seconds")) > 0;
    QWidget window;
    window.setWindowTitle(QStringLiteral("Floor window"));
    // The clock's window size, so that both pay for equally large window buffers.
    if (arguments.size() == 3)
        window.resize(arguments.at(1).toInt(), arguments.at(2).toInt());
    QLabel *second = showSeconds ? new QLabel(&window) : nullptr;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, &window, [second] {
        // The second of the minute, without a time-zone lookup; setText repaints only a change.
        if (second)
            second->setText(QString::number(QDateTime::currentSecsSinceEpoch() % 60));
    });
    timer.start(TickInterval);
    window.show();
    return app.exec();
}
