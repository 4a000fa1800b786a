#pragma once
// Decimal integers read from text a person wrote (a command line, a configuration file, a page's
// field): the whole text is the number, and a number too large for its type is refused, never
// wrapped or cut.

#include <QString>
#include <optional>

// Digits with an optional leading "-", nothing else (no "+", no blanks), from minimum to
// maximum; nothing otherwise, however long the text.
std::optional<long long> CheckedNumberIn(const QString& text, long long minimum, long long maximum);

// Digits with an optional leading "+" or "-", within 32 bits. Raises AppException "'<text>' is
// not a valid integer value", followed by 'where' (for example "for \"AgentPort\" in
// /etc/x.cfg") when it is given.
int StrictToInt(const QString& text, const QString& where = QString());

// The same within [minimum, maximum]; a number outside raises "'<text>' is out of range
// (<minimum> to <maximum>)" so that nothing is cut silently to fit a smaller field.
int StrictToIntIn(const QString& text, int minimum, int maximum, const QString& where = QString());
