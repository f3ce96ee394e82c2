#include "app/deskcommands.h"

#include "app/howtoreadwindow.h"
#include "app/practicewindow.h"
#include "app/settings/autostart.h"
#include "app/settings/settingserror.h"
#include "app/windowplace.h"

#include <QCoreApplication>
#include <QRandomGenerator>
#include <QWidget>
#include <QWindow>

namespace {

Autostart programAutostart()
{
    const QString program = QCoreApplication::applicationFilePath();
#ifdef Q_OS_WIN
    const bool installed = false;
#else
    const bool installed = program == QLatin1String(ZENTIQ_INSTALLED_PROGRAM);
#endif
    return Autostart(QStringLiteral(ZENTIQ_APP_ID), program, installed);
}

} // namespace

DeskCommands::DeskCommands(QWidget &window, WindowPlace &place, ReportError reportError)
    : m_window(window), m_place(place), m_reportError(std::move(reportError))
{
}

DeskCommands::~DeskCommands() = default;

void DeskCommands::applyWindowFlags(Qt::WindowFlags flags, bool on)
{
    const Qt::WindowFlags wanted = on ? m_window.windowFlags() | flags : m_window.windowFlags() & ~flags;
    if (wanted == m_window.windowFlags())
        return;
    // Changing a flag hides the window and makes its native window anew. It comes back with its
    // frame where it was and its size and style as they are: showing it again is not a first
    // show, so the style is not laid out again.
    const bool shown = m_window.isVisible();
    if (shown)
        m_place.holdFrame();
    m_window.setWindowFlags(wanted);
    if (shown)
        m_window.show();
}

void DeskCommands::setStartWithDesktop(bool on)
{
    try {
        programAutostart().setEnabled(on);
    } catch (const SettingsError &error) {
        //: Follows the reason why turning "Start with the desktop" on or off failed: whether the
        //: clock starts when the user logs in stays as it was.
        m_reportError(error.message() + QStringLiteral("\n\n") +
                      tr("Starting with the desktop is unchanged."));
    }
}

bool DeskCommands::startsWithDesktop()
{
    return programAutostart().isEnabled();
}

void DeskCommands::bringForward(QWidget &window, bool opening) const
{
    const QPoint beside = m_place.besideWindow(window.frameGeometry().size());
    if (opening)
        window.move(beside);
    window.show();
    // Placed by its frame once shown: on X a window placed before by its contents keeps its
    // contents there, and a frame at the top of the screen then goes off it.
    if (opening)
        window.windowHandle()->setFramePosition(beside);
    window.raise();
    window.activateWindow();
}

void DeskCommands::showHowToRead(PanelSet panels, const TimeOfDay &time)
{
    const bool opening = !m_howToRead;
    if (opening) {
        m_howToRead = new HowToReadWindow(&m_window);
        // Queued, so that it is gone by then.
        QObject::connect(
            m_howToRead, &QObject::destroyed, &m_window,
            [this] {
                if (m_howToReadClosed)
                    m_howToReadClosed();
            },
            Qt::QueuedConnection);
    }
    updateHowToRead(panels, time); // placed once its height fits the text
    bringForward(*m_howToRead, opening);
}

void DeskCommands::updateHowToRead(PanelSet panels, const TimeOfDay &time)
{
    if (m_howToRead)
        m_howToRead->showReading(panels, time);
}

void DeskCommands::showPractice(WindowSettings &settings, int panel, const QColor &lampColour)
{
    const bool opening = !m_practice;
    if (opening)
        m_practice = new PracticeWindow(&m_window, settings, panel, lampColour,
                                        QRandomGenerator::global()->generate());
    bringForward(*m_practice, opening);
}

void DeskCommands::setPracticeLampColour(const QColor &colour)
{
    if (m_practice)
        m_practice->setLampColour(colour);
}

#ifdef Q_OS_WIN
int forgetOwnAutostart()
{
    try {
        programAutostart().forgetIfItStartsThisProgram();
        return 0;
    } catch (const SettingsError &) {
        return 1;
    }
}
#endif
