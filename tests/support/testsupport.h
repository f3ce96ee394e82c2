#pragma once

#include "layout/screenplacement.h"
#include "styles/clock/clock.h"
#include "styles/lamp.h"

#include <QByteArray>
#include <QColor>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>

// A clock that shows whatever time the test sets.
class ManualClock final : public Clock
{
public:
    TimeOfDay now() const override { return m_time; }
    void set(int hour, int minute, int second)
    {
        m_time = {quint16(hour), quint16(minute), quint16(second), 0};
    }

private:
    TimeOfDay m_time;
};

// Gives the settings file a fresh, empty folder for the fixture's lifetime. On Linux that is a
// temporary XDG_CONFIG_HOME. Windows takes the folder from the shell, not from the environment:
// there the settings folder is the test program's own (%LOCALAPPDATA%\<test>), emptied on
// entry and removed on exit.
class TemporaryConfigHome
{
public:
    TemporaryConfigHome();
    ~TemporaryConfigHome();
    QString settingsFile() const;

private:
#ifdef Q_OS_WIN
    void removeSettingsFolder() const;
#else
    QTemporaryDir m_dir;
    QByteArray m_previous;
    bool m_hadPrevious;
#endif
};

// Writes the settings file at settingsPath(), making its folder; false when that fails.
bool writeSettingsText(const QByteArray &text);
// The settings file's text; "<missing>" when it cannot be read.
QByteArray settingsText();

// The clock panels as the design lays them out on the window, in its order of creation.
struct PanelDesign
{
    const char *name;
    QRect bounds;
    QColor colour; // invalid: the default window colour
    bool bevel;
};
inline const PanelDesign DesignPanels[] = {
    {"pnlSystem1Client", {472, 16, 237, 168}, Qt::black, true},
    {"pnlSystem2Client", {16, 16, 237, 120}, QColor(181, 253, 206), true},
    {"pnlSystem3Client", {280, 24, 168, 128}, QColor(), true},
    {"pnlSystem5Client", {12, 200, 160, 112}, QColor(128, 128, 128), false},
    {"pnlSystem4Client", {216, 200, 520, 424}, QColor(10, 6, 7), true},
};
// The design of the panel with that name.
const PanelDesign &designPanel(const char *name);

// The named control, or a test failure that names what is missing.
template <typename T> T *namedChild(const QObject *root, const QString &name)
{
    T *child = dynamic_cast<T *>(root->findChild<QObject *>(name));
    if (!child)
        qWarning("no control named %s", qPrintable(name));
    return child;
}

#define REQUIRE_CHILD(variable, Type, root, name)                                                            \
    Type *variable = namedChild<Type>(root, name);                                                           \
    QVERIFY2(variable, qPrintable(QStringLiteral("missing control ") + name))

// Which picture a lamp shows: the name of the picture whose glyph it holds, "" for none.
QString shownPicture(const QObject *panel, const QString &lampName);

class TfrmDigitaleUhrForm;

// The client size in which "View all styles" arranges the window's panels.
QSize allStylesClientSize(const QWidget &window);

// Waits, within a bound, until the window has moved to the style last chosen: a shown window
// takes one step of the movement each time the event loop comes round.
[[nodiscard]] bool styleChangeEnds(TfrmDigitaleUhrForm &window);

// A main window on a manual clock with its settings in a temporary folder, holding the given
// text if any; errors that a handler reports are collected instead of shown.
class ClockWindowFixture
{
public:
    explicit ClockWindowFixture(const QByteArray &settingsText = QByteArray(), bool notificationArea = true);
    ~ClockWindowFixture();

    TfrmDigitaleUhrForm &window() { return *m_window; }
    ManualClock &clock() { return m_clock; }
    QStringList reportedErrors() const { return m_errors; }

    // Ticks at another second first, so the tick at the given time always sees a change.
    void tickAt(int hour, int minute, int second);
    // Whether the desktop has a notification area, as the window asks; the window is told that it
    // may have changed, as the window system tells it.
    void setNotificationArea(bool available);
    // The screens as the window sees them; empty: the platform's.
    void setScreens(const QList<ScreenInfo> &screens) { m_screens = screens; }
    // The same from the areas alone, each the whole of its screen, named "1", "2" and on by its
    // place in the list; the first is the primary one.
    void setScreenAreas(const QList<QRect> &areas);

private:
    TemporaryConfigHome m_config;
    ManualClock m_clock;
    QStringList m_errors;
    bool m_notificationArea = true;
    QList<ScreenInfo> m_screens;
    std::unique_ptr<TfrmDigitaleUhrForm> m_window;
};

// Answers the next modal dialog from inside its modal loop: notes what it showed, then closes it
// the given way (by default as its close box does).
class ModalAnswerer
{
public:
    struct Seen
    {
        QString title;
        bool modal = false;
        QWidget *parent = nullptr;
        QPointer<QWidget> dialog;
    };

    explicit ModalAnswerer(std::function<void(QWidget *)> close = [](QWidget *dialog) { dialog->close(); });

    const Seen &seen() const { return m_seen; }

private:
    std::function<void(QWidget *)> m_close;
    QTimer m_timer;
    Seen m_seen;
};
