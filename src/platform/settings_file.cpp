/*
 * Finds the module's configuration files and reads and writes the settings file as INI through
 * QSettings. ConfigFilePath serves both the settings and the registry. An environment variable
 * that names a file wins; otherwise the file lies in the XDG configuration folder.
 */
#include "settings_file.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace ksw::platform {

QString ConfigFilePath(const char* override, const QString& name)
{
    const QString explicitFile = qEnvironmentVariable(override);
    if (!explicitFile.isEmpty()) return explicitFile;
    QString configHome = qEnvironmentVariable("XDG_CONFIG_HOME");
    // An unset or empty XDG_CONFIG_HOME falls back to ~/.config in the home folder.
    if (configHome.isEmpty()) configHome = QDir::homePath() + QStringLiteral("/.config");
    return configHome + QStringLiteral("/ksw7100/") + name;
}

QString SettingsFilePath()
{
    return ConfigFilePath("KSW_SETTINGS", QStringLiteral("settings.ini"));
}

QMap<QString, QString> ReadSettings(const QString& section)
{
    QMap<QString, QString> values;
    // A missing file yields an empty map without opening QSettings.
    if (!QFileInfo::exists(SettingsFilePath())) return values;
    QSettings settings(SettingsFilePath(), QSettings::IniFormat);
    settings.beginGroup(section);
    for (const QString& key : settings.childKeys()) values.insert(key, settings.value(key).toString());
    return values;
}

void WriteSetting(const QString& section, const QString& key, const QString& value)
{
    QSettings settings(SettingsFilePath(), QSettings::IniFormat);
    // The section and the key are joined as group/key, so the value lands under [section].
    settings.setValue(section + QLatin1Char('/') + key, value);
}

}  // namespace ksw::platform
