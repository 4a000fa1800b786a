#include "data_directory.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace ksw::platform {

QString ProgramDataDirectory(const QString& programDirectory)
{
    // KSW_DATA_FROM_BIN is the data folder relative to the program folder of an installation,
    // so an installed tree can be moved as a whole (a package unpacked anywhere).
    const QString installed =
        QDir::cleanPath(QDir(programDirectory).filePath(QStringLiteral(KSW_DATA_FROM_BIN)));
    return QFileInfo(installed).isDir() ? installed : programDirectory;
}

QString ProgramDataDirectory()
{
    return ProgramDataDirectory(QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QString());
}

}  // namespace ksw::platform
