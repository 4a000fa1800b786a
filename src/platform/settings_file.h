#pragma once
// The module's own settings (how a person left the windows: the widths of a list's columns),
// kept in one INI file apart from the platform's registry. The file is $KSW_SETTINGS, else
// $XDG_CONFIG_HOME/ksw7100/settings.ini ($XDG_CONFIG_HOME defaults to ~/.config).

#include <QString>
#include <QMap>

namespace ksw::platform {

QString SettingsFilePath();

// The module's file `name` in its configuration folder ($XDG_CONFIG_HOME/ksw7100, by default
// ~/.config/ksw7100), unless the environment variable `override` names a file.
QString ConfigFilePath(const char* override, const QString& name);

// Every key of a section with its value.
QMap<QString, QString> ReadSettings(const QString& section);
// Creates the file (and its directory) when it is missing; a file that cannot be written
// keeps what it had.
void WriteSetting(const QString& section, const QString& key, const QString& value);

}  // namespace ksw::platform
