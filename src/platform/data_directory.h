#pragma once
// Where the program's own files lie (the user manual, the message catalogue files, the button
// pictures): next to the program in a build tree, in the data folder of an installation
// (<prefix>/share/ksw7100 beside <prefix>/bin).

#include <QString>

namespace ksw::platform {

// The installed data folder when it exists beside the program's folder, else the program's
// folder. Only the program's location counts: no build-tree path is compiled in.
QString ProgramDataDirectory();

// The same for a program in 'programDirectory' (tests).
QString ProgramDataDirectory(const QString& programDirectory);

}  // namespace ksw::platform
