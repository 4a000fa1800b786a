#pragma once
// The message catalogues as tables: per catalogue file, every line with the code it is reported
// with and its built-in text, taken from the catalogues themselves.

#include <QString>

namespace manual {

QString MessageTables();

// Writes the catalogue files with the built-in texts under `directory` (errmsg/common.err, ...),
// so that an installation has files to reword or translate. A file stops before the first text
// that a line cannot hold (a line feed, a blank text, more than 1022 bytes): the module keeps
// the built-in texts from there on, so loading the files changes no message. False with
// `error` set when a file cannot be written.
bool WriteCatalogueFiles(const QString& directory, QString& error);

}  // namespace manual
