/*
 * Runs the real main window on a clock, screens, notification area and error list that the test
 * controls, with its settings in a folder set apart for the test. The fixture prepares that folder
 * and writes any settings text before it builds the window. The window reaches the fixture through
 * callbacks that read its members at each call, so a setter takes effect without building the
 * window anew. The free helpers find panels and lamps by object name and compare them with the
 * design or with each other.
 */
#include "tests/support/testsupport.h"

#include "app/digitaleuhrform.h"
#include "app/settings/settingsfile.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_WIN

TemporaryConfigHome::TemporaryConfigHome()
{
    removeSettingsFolder();
}

TemporaryConfigHome::~TemporaryConfigHome()
{
    removeSettingsFolder();
}

void TemporaryConfigHome::removeSettingsFolder() const
{
    // Tests leave read-only files in it, and even a file in its place.
    const QString path = QFileInfo(settingsPath()).absolutePath();
    if (!QFileInfo(path).isDir()) {
        QFile::remove(path);
        return;
    }
    QDir folder(path);
    // Windows refuses to delete a read-only file, so each entry is made writable before the folder
    // goes.
    for (const QFileInfo &entry :
         folder.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden))
        QFile::setPermissions(entry.filePath(), entry.permissions() | QFileDevice::WriteOwner);
    folder.removeRecursively();
}

#else

TemporaryConfigHome::TemporaryConfigHome()
    : m_previous(qgetenv("XDG_CONFIG_HOME")), m_hadPrevious(qEnvironmentVariableIsSet("XDG_CONFIG_HOME"))
{
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_dir.path()));
}

TemporaryConfigHome::~TemporaryConfigHome()
{
    // qgetenv gives an empty array both for an unset variable and for an empty one; the flag keeps
    // the two apart.
    if (m_hadPrevious)
        qputenv("XDG_CONFIG_HOME", m_previous);
    else
        qunsetenv("XDG_CONFIG_HOME");
}

#endif

QString TemporaryConfigHome::settingsFile() const
{
    return settingsPath();
}

bool writeSettingsText(const QByteArray &text)
{
    QFile settings(settingsPath());
    // Opening a file creates no folders, so mkpath comes first; WriteOnly drops any earlier text.
    return QDir().mkpath(QFileInfo(settingsPath()).absolutePath()) && settings.open(QIODevice::WriteOnly) &&
           settings.write(text) == text.size();
}

QByteArray settingsText()
{
    QFile file(settingsPath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

const PanelDesign &designPanel(const char *name)
{
    for (const PanelDesign &panel : DesignPanels) {
        if (qstrcmp(panel.name, name) == 0)
            return panel;
    }
    qFatal("no panel named %s in the design", name);
}

QString shownPicture(const QObject *panel, const QString &lampName)
{
    // The lamp classes carry no meta-object of their own, so the lookups go by their Qt base.
    const auto *lamp = dynamic_cast<const LampButton *>(panel->findChild<QToolButton *>(lampName));
    // A missing name and a control of another class both end here, as the cast gives null for
    // either.
    if (!lamp)
        return QStringLiteral("<no lamp %1>").arg(lampName);
    if (lamp->glyph().isNull())
        return QString();
    for (const QLabel *label : panel->findChildren<QLabel *>()) {
        const auto *picture = dynamic_cast<const LampPicture *>(label);
        // Copies of one image share a cache key, while an equal-looking image made separately has
        // its own, so this finds the very picture the lamp took its glyph from.
        if (picture && picture->glyph().cacheKey() == lamp->glyph().cacheKey())
            return picture->objectName();
    }
    return QStringLiteral("<unknown picture>");
}

ClockWindowFixture::ClockWindowFixture(const QByteArray &settingsText, bool notificationArea)
    : m_notificationArea(notificationArea)
{
    if (!settingsText.isEmpty() && !writeSettingsText(settingsText))
        qWarning("could not write the test settings to %s", qPrintable(settingsPath()));
    FormServices services;
    services.clock = &m_clock;
    services.reportError = [this](QWidget *, const QString &message) { m_errors << message; };
    services.notificationAreaAvailable = [this] { return m_notificationArea; };
    services.screens = [this] { return m_screens.isEmpty() ? WindowPlace::platformScreens() : m_screens; };
    m_window = std::make_unique<TfrmDigitaleUhrForm>(services);
}

// The window is the last member and so is destroyed first, while the clock and lists it uses still
// exist.
ClockWindowFixture::~ClockWindowFixture() = default;

void ClockWindowFixture::setNotificationArea(bool available)
{
    // Stored before the notice, so that a window asking during the call gets the new answer.
    m_notificationArea = available;
    m_window->notificationAreaMayHaveChanged();
}

void ClockWindowFixture::setScreenAreas(const QList<QRect> &areas)
{
    m_screens.clear();
    // The list's size before each append gives name and rank: the first area becomes "1" and
    // primary, the second "2" and not.
    for (const QRect &area : areas)
        m_screens.append({QString::number(m_screens.size() + 1), area, area, m_screens.isEmpty()});
}

QSize allStylesClientSize(const QWidget &window)
{
    std::array<QSize, PanelCount> sizes;
    for (const PanelType &type : PanelTypes) {
        const auto *panel = window.findChild<QWidget *>(QStringLiteral("pnlSystem%1Client").arg(type.number));
        // Sizes are placed by panel number, not by order of creation: panel 5 goes to index 4. A
        // missing panel leaves an invalid size.
        sizes[type.number - 1] = panel ? panel->size() : QSize();
    }
    return layoutForStyle(findStyleCommand(StyleCommands, StyleAll), sizes).target.value_or(QSize());
}

bool styleChangeEnds(TfrmDigitaleUhrForm &window)
{
    // Turns the event loop as the program does, without the pause QTest::qWaitFor takes between
    // turns, which would stretch each step of the movement to 10 ms.
    const QDeadlineTimer deadline(10000);
    while (window.isChangingStyle() && !deadline.hasExpired())
        QCoreApplication::processEvents();
    // Asks the window rather than the deadline, so a change that ends in the last turn still
    // counts.
    return !window.isChangingStyle();
}

void ClockWindowFixture::tickAt(int hour, int minute, int second)
{
    // The modulo keeps the other second valid: 56 is preceded by 57, and 59 by 0.
    m_clock.set(hour, minute, (second + 1) % 60);
    m_window->timTimerTimer();
    m_clock.set(hour, minute, second);
    m_window->timTimerTimer();
}

ModalAnswerer::ModalAnswerer(std::function<void(QWidget *)> close) : m_close(std::move(close))
{
    m_timer.setInterval(10);
    // The timer also fires inside the dialog's own event loop, while the test's code is held up in
    // the call that opened it.
    QObject::connect(&m_timer, &QTimer::timeout, [this] {
        QWidget *dialog = QApplication::activeModalWidget();
        if (!dialog || !dialog->isVisible())
            return;
        // Stopped before closing, so that only one dialog is answered even if the close function
        // runs events.
        m_timer.stop();
        m_seen = {dialog->windowTitle(), dialog->isModal(), dialog->parentWidget(), dialog};
        m_close(dialog);
    });
    m_timer.start();
}
