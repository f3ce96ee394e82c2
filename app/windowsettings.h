#pragma once

#include "app/settings/settingsfile.h"
#include "layout/screenplacement.h"

#include <QCoreApplication>
#include <QString>

#include <functional>

// The settings file as it was read at start; one that could not be read holds nothing, so every
// value reads as its default.
class StoredValues
{
public:
    explicit StoredValues(IniDocument document = {}) : m_document(std::move(document)) {}

    template <StoredSetting Setting> typename Setting::Value operator[](const Setting &setting) const
    {
        return readSetting(m_document, setting);
    }

private:
    IniDocument m_document;
};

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

    // The file's values (app/storedsettings.h), read once; a file that cannot be read is reported.
    StoredValues read();
    // A choice the user made.
    template <StoredSetting Setting> void write(const Setting &setting, const typename Setting::Value &value)
    {
        runSettingsStep([&] { IniFile(settingsPath()).write(setting, value); }, choiceNotRemembered());
    }
    void writeStyle(qint32 style);
    // The window's place, in one rewrite.
    void writePlace(const FramePlace &place);
    static FramePlace placeIn(const StoredValues &stored);

    // Runs one use of the settings file; an error ends that use and, the first time in the run,
    // is reported with the consequence. True when the use went through.
    bool runSettingsStep(const std::function<void()> &step, const QString &consequence);

private:
    static QString notRemembered();
    static QString choiceNotRemembered();

    ReportError m_reportError;
    bool m_errorReported = false;
};
