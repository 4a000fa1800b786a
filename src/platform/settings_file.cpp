#include "settings_file.h"

#include <QDir>
#include <QSettings>

namespace ksw::platform {

QString ConfigFilePath(const char* override, const QString& name)
{
    const QString explicitFile = qEnvironmentVariable(override);
    if (!explicitFile.isEmpty()) return explicitFile;
    QString configHome = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (configHome.isEmpty()) configHome = QDir::homePath() + QStringLiteral("/.config");
    return configHome + QStringLiteral("/ksw7100/") + name;
}

QString SettingsFilePath()
{
    return ConfigFilePath("KSW_SETTINGS", QStringLiteral("settings.ini"));
}

std::optional<QString> ReadSetting(const QString& section, const QString& key)
{
    const QSettings settings(SettingsFilePath(), QSettings::IniFormat);
    const QVariant value = settings.value(section + QLatin1Char('/') + key);
    if (!value.isValid()) return std::nullopt;
    return value.toString();
}

void WriteSetting(const QString& section, const QString& key, const QString& value)
{
    QSettings settings(SettingsFilePath(), QSettings::IniFormat);
    settings.setValue(section + QLatin1Char('/') + key, value);
}

}  // namespace ksw::platform
