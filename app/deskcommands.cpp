#include "app/deskcommands.h"

#include "app/howtoreadwindow.h"
#include "app/practicewindow.h"
#include "app/settings/autostart.h"
#include "app/settings/settingserror.h"
#include "app/windowplace.h"

#include <QCoreApplication>
#include <QRandomGenerator>
#include <QWidget>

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
    updateHowToRead(panels, time);
    if (opening) // once its height fits the text
        m_howToRead->move(m_place.besideWindow(m_howToRead->frameGeometry().size()));
    m_howToRead->show();
    m_howToRead->raise();
    m_howToRead->activateWindow();
}

void DeskCommands::updateHowToRead(PanelSet panels, const TimeOfDay &time)
{
    if (m_howToRead)
        m_howToRead->showReading(panels, time);
}

void DeskCommands::showPractice(WindowSettings &settings, int panel, const QColor &lampColour)
{
    if (!m_practice) {
        m_practice = new PracticeWindow(&m_window, settings, panel, lampColour, QRandomGenerator::global()->generate());
        m_practice->adjustSize();
        m_practice->move(m_place.besideWindow(m_practice->frameGeometry().size()));
    }
    m_practice->show();
    m_practice->raise();
    m_practice->activateWindow();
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
