/*
 * Works out what the command line asks for and delivers the reply in two separate steps.
 * answerCommandLine prints nothing and does not end the program: it returns the exit code and the
 * text for each output stream. deliverCommandLineAnswer then writes the texts to the streams or,
 * on Windows with nowhere to print, shows one of them in a message box. ownFileVersion reads the
 * version from the running program's own file.
 */
#include "app/commandline.h"

#include "about/figures/figuretexts.h"
#include "about/version/versioninfo.h"
#include "styles/notations.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <cstdio>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace {

// The options QGuiApplication and QApplication take for themselves (qt6options(7)), minus the
// Windows-only ones and the QML debugger.
struct ToolkitOption
{
    const char *name;
    bool takesValue;
};

// Declared so that the parser accepts them rather than reporting unknown options. takesValue must
// be right: if "style" took no value, "fusion" in "-style fusion" would count as a positional
// argument and be refused.
constexpr ToolkitOption kToolkitOptions[] = {
    {"platform", true},        {"platformpluginpath", true}, {"platformtheme", true}, {"plugin", true},
    {"qwindowgeometry", true}, {"qwindowicon", true},        {"qwindowtitle", true},  {"session", true},
    {"display", true},         {"geometry", true},           {"style", true},         {"stylesheet", true},
    {"reverse", false},        {"widgetcount", false},
};

// Gives the free functions here a translation context. The struct's name is the key that
// translations are found by, so renaming it would lose them.
struct CommandLine
{
    Q_DECLARE_TR_FUNCTIONS(CommandLine)
};

} // namespace

CommandLineAnswer answerCommandLine(const QStringList &arguments, const QString &version)
{
    QCommandLineParser parser;
    // Qt's options are words after a single dash; "-hv" is then one unknown word, not -h -v.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    //: Lines of at most 80 characters, as a terminal shows them. %n is the number of notations.
    parser.setApplicationDescription(
        CommandLine::tr("A desktop binary clock: shows the local time in one of %n binary notations.\n"
                        "Without options it opens its window. Qt's own options, such as -platform and\n"
                        "-style, are passed on to Qt.",
                        nullptr, PanelCount));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  CommandLine::tr("Displays this help and exits."));
    const QCommandLineOption showVersion({QStringLiteral("v"), QStringLiteral("version")},
                                         CommandLine::tr("Displays the version and exits."));
    parser.addOption(help);
    parser.addOption(showVersion);
#ifdef Q_OS_WIN
    // For the installer only, so not in the help.
    QCommandLineOption forgetAutostart(QStringLiteral("forget-autostart"));
    forgetAutostart.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(forgetAutostart);
#endif
    for (const ToolkitOption &toolkit : kToolkitOptions) {
        QCommandLineOption option(QLatin1String(toolkit.name), QString(),
                                  toolkit.takesValue ? QStringLiteral("value") : QString());
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }

    // Shortens a path such as /usr/bin/clock to "clock" for the messages; value(0) gives an empty
    // string if the list is empty.
    const QString program = QFileInfo(arguments.value(0)).fileName();
    // Both texts go into one arg call, so a "%1" typed by the user and quoted in the error is not
    // taken for a placeholder.
    const auto failure = [&](const QString &text) {
        return CommandLineAnswer{false, 1, QString(),
                                 CommandLine::tr("%1: %2 Try '%1 --help'.").arg(program, text) + u'\n'};
    };
    // parse only reports failure, where process would print and exit by itself. Errors are checked
    // first, so "--help" beside an unknown option gives the error; help in turn wins over the
    // version.
    if (!parser.parse(arguments))
        return failure(parser.errorText());
    if (!parser.positionalArguments().isEmpty())
        return failure(
            CommandLine::tr("Unexpected argument '%1'.").arg(parser.positionalArguments().first()));
    if (parser.isSet(help))
        return {false, 0, parser.helpText(), QString()};
    if (parser.isSet(showVersion))
        return {false, 0, QStringLiteral("%1 %2\n").arg(ProgramName, version), QString()};
#ifdef Q_OS_WIN
    if (parser.isSet(forgetAutostart))
        return {false, 0, QString(), QString(), true};
#endif
    // Parsed without error and with none of the clock's own options set: the default answer.
    return {};
}

#ifdef Q_OS_WIN
namespace {

// The test that Qt's command-line parser makes before it shows its help in a message box.
bool hasNowhereToPrint()
{
    if (GetConsoleWindow() || qEnvironmentVariableIsSet("QT_COMMAND_LINE_PARSER_NO_GUI_MESSAGE_BOXES"))
        return false;
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    GetStartupInfoW(&startup);
    // The flag is set when the starting process handed over its own standard handles, for example
    // to capture the output; printing then reaches someone even without a console.
    return !(startup.dwFlags & STARTF_USESTDHANDLES);
}

} // namespace
#endif

void deliverCommandLineAnswer(const CommandLineAnswer &answer)
{
#ifdef Q_OS_WIN
    if (hasNowhereToPrint()) {
        const bool failed = answer.exitCode != 0;
        // A warning on the way to starting the clock comes on standard error alone.
        const bool warning = !failed && answer.standardOutput.isEmpty();
        // A message box shows one text, so a failure or warning takes the error text; the closing
        // line break is of use only on a terminal.
        const QString text = (failed || warning ? answer.standardError : answer.standardOutput).trimmed();
        MessageBoxW(nullptr, reinterpret_cast<const wchar_t *>(text.utf16()),
                    reinterpret_cast<const wchar_t *>(ProgramName.utf16()),
                    MB_OK | (failed    ? MB_ICONERROR
                             : warning ? MB_ICONWARNING
                                       : MB_ICONINFORMATION));
        return;
    }
#endif
    // An empty text writes nothing, so neither stream needs a test first.
    std::fputs(answer.standardOutput.toLocal8Bit().constData(), stdout);
    std::fputs(answer.standardError.toLocal8Bit().constData(), stderr);
}

// Needs the application object to exist, as applicationFilePath depends on it. encodeName turns
// the path into the bytes that the file system uses.
QString ownFileVersion()
{
    const TVersionStrings strings =
        GetVersionStrings(QFile::encodeName(QCoreApplication::applicationFilePath()));
    return versionSlotText(strings, vsFileVersion);
}
