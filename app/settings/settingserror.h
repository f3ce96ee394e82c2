#pragma once

#include <QString>

#include <stdexcept>

// A failed read, write or removal of a file the program keeps, with a message meant for the user.
class SettingsError : public std::runtime_error
{
public:
    explicit SettingsError(const QString &message);
    QString message() const { return m_message; }

private:
    QString m_message;
};
