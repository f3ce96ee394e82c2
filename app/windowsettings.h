#pragma once

#include "layout/stylecodes.h"

#include <QColor>
#include <QCoreApplication>
#include <QPoint>
#include <QString>

#include <functional>

// What the window starts with.
struct StoredWindowState
{
    qint32 style;
    QPoint position; // the outer corner of the frame
    bool stayOnTop;
    bool trayIcon;
    QColor lampColour; // invalid: as designed
};

// The lamp colour a stored text names: "#rrggbb", else invalid (as designed).
QColor storedLampColour(const QByteArray &text);

// The window's use of its settings file: read at creation, written at every command that changes
// a stored value and at close. A file that fails once fails the same way at every later use, so
// the user hears of it once, together with what it means for the clock.
class WindowSettings
{
    // The window's texts, in the window's place for translators.
    Q_DECLARE_TR_FUNCTIONS(TfrmDigitaleUhrForm)

public:
    using ReportError = std::function<void(const QString &message)>;
    explicit WindowSettings(ReportError reportError) : m_reportError(std::move(reportError)) {}

    // The stored state; a style code the commands do not know reads as the default, as does
    // everything in a file that cannot be read, which is reported.
    StoredWindowState read(StyleCommandTable commands);
    void writeStyle(qint32 style);
    void writePosition(QPoint frameCorner);
    void writeStayOnTop(bool on);
    void writeTrayIcon(bool on);
    // An invalid colour takes the key out: as designed.
    void writeLampColour(const QColor &colour);

    // Runs one use of the settings file; an error ends that use and, the first time in the run,
    // is reported with the consequence. True when the use went through.
    bool runSettingsStep(const std::function<void()> &step, const QString &consequence);

private:
    static QString notRemembered();
    static QString choiceNotRemembered();

    ReportError m_reportError;
    bool m_errorReported = false;
};
