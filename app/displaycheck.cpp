#include "app/displaycheck.h"

#include <QCoreApplication>

#include <cstdio>

#ifdef ZENTIQ_HAVE_XCB
#include <xcb/xcb.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#endif

namespace {

struct DisplayCheck
{
    Q_DECLARE_TR_FUNCTIONS(DisplayCheck)
};

// The value after an option such as "-platform" (also written "--platform"), or a null array.
QByteArray optionValue(const QList<QByteArray> &arguments, const QByteArray &option)
{
    QByteArray value;
    for (qsizetype i = 1; i + 1 < arguments.size(); ++i) {
        if (arguments[i] == option || arguments[i] == '-' + option)
            value = arguments[i + 1];
    }
    return value;
}

QByteArray lower(const QString &text)
{
    return text.toLower().toLocal8Bit();
}

// Where a Wayland client connects, as the Wayland library finds it; empty when it cannot.
QByteArray waylandSocketPath(const QProcessEnvironment &environment)
{
    const QByteArray name =
        environment.value(QStringLiteral("WAYLAND_DISPLAY"), QStringLiteral("wayland-0")).toLocal8Bit();
    if (name.startsWith('/'))
        return name;
    const QByteArray folder = environment.value(QStringLiteral("XDG_RUNTIME_DIR")).toLocal8Bit();
    return folder.isEmpty() ? QByteArray() : folder + '/' + name;
}

#ifdef ZENTIQ_HAVE_XCB
bool canReachX(const QByteArray &display)
{
    // The display is given explicitly: the toolkit takes "-display" over DISPLAY as well.
    xcb_connection_t *connection = xcb_connect(display.constData(), nullptr);
    const bool reached = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return reached;
}

bool canReachWayland(const QByteArray &socketPath)
{
    sockaddr_un address = {};
    if (socketPath.isEmpty() || size_t(socketPath.size()) >= sizeof address.sun_path)
        return false;
    address.sun_family = AF_UNIX;
    std::copy(socketPath.begin(), socketPath.end(), address.sun_path);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const bool reached =
        fd >= 0 && ::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0;
    if (fd >= 0)
        ::close(fd);
    return reached;
}
#endif

} // namespace

QList<QByteArray> platformCandidates(const QList<QByteArray> &arguments,
                                     const QProcessEnvironment &environment)
{
    QByteArray chosen = optionValue(arguments, "-platform");
    if (chosen.isEmpty())
        chosen = environment.value(QStringLiteral("QT_QPA_PLATFORM")).toLocal8Bit();
    if (chosen.isEmpty()) {
        // As the toolkit does: a Wayland session asks for Wayland first, except on GNOME, with X
        // as the fallback in every case.
        const bool gnome =
            lower(environment.value(QStringLiteral("XDG_CURRENT_DESKTOP"))).contains("gnome") ||
            lower(environment.value(QStringLiteral("XDG_SESSION_DESKTOP"))).contains("gnome");
        const bool wayland = lower(environment.value(QStringLiteral("XDG_SESSION_TYPE"))) == "wayland";
        chosen = wayland && !gnome ? "wayland;xcb" : "xcb";
    }
    QList<QByteArray> candidates;
    for (const QByteArray &entry : chosen.split(';')) {
        const QByteArray name = entry.split(':').first().trimmed();
        if (!name.isEmpty() && !candidates.contains(name))
            candidates.append(name);
    }
    return candidates;
}

QString missingDisplayMessage(const QList<QByteArray> &arguments, const QProcessEnvironment &environment)
{
#ifdef ZENTIQ_HAVE_XCB
    QStringList reasons;
    for (const QByteArray &platform : platformCandidates(arguments, environment)) {
        if (platform == "xcb") {
            QByteArray display = optionValue(arguments, "-display");
            if (display.isEmpty())
                display = environment.value(QStringLiteral("DISPLAY")).toLocal8Bit();
            if (display.isEmpty())
                reasons << DisplayCheck::tr("DISPLAY is not set");
            else if (canReachX(display))
                return {};
            else
                reasons << DisplayCheck::tr("the X display \"%1\" cannot be reached")
                               .arg(QString::fromLocal8Bit(display));
        } else if (platform.startsWith("wayland")) {
            const QByteArray socket = waylandSocketPath(environment);
            if (environment.contains(QStringLiteral("WAYLAND_SOCKET")) || canReachWayland(socket))
                return {};
            reasons << (socket.isEmpty() ? DisplayCheck::tr("XDG_RUNTIME_DIR is not set")
                                         : DisplayCheck::tr("the Wayland display \"%1\" cannot be reached")
                                               .arg(QString::fromLocal8Bit(socket)));
        } else {
            return {}; // a platform that needs no display, or one this check does not know
        }
    }
    const QByteArray program = arguments.isEmpty() ? QByteArray("zentiq") : arguments.first();
    //: %1 is the program's name, %2 the reasons, as "DISPLAY is not set".
    return DisplayCheck::tr(
               "%1: no display found (%2); run it from a desktop session, or with DISPLAY set to a "
               "running X display")
        .arg(QString::fromLocal8Bit(program.mid(program.lastIndexOf('/') + 1)),
             //: Stands between two reasons in "no display found (%2)", as in "DISPLAY is not set;
             //: XDG_RUNTIME_DIR is not set".
             reasons.join(DisplayCheck::tr("; ")));
#else
    Q_UNUSED(arguments);
    Q_UNUSED(environment);
    return {};
#endif
}

bool reportMissingDisplay(int argc, const char *const *argv)
{
    QList<QByteArray> arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QByteArray(argv[i]));
    const QString message = missingDisplayMessage(arguments, QProcessEnvironment::systemEnvironment());
    if (message.isEmpty())
        return false;
    std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
    return true;
}
