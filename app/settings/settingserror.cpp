/*
 * Stores the message twice: converted to std::string for what(), unchanged for message().
 */
#include "app/settings/settingserror.h"

SettingsError::SettingsError(const QString &message)
    : std::runtime_error(message.toStdString()), m_message(message)
{
}
