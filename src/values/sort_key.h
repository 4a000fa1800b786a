#pragma once
// Sort keys and search texts for the cells of a list. A column's cells are texts; the column
// sorts as what its texts are: numbers numerically, IPv4 addresses by their octets, hexadecimal
// texts (MAC and IPv6 addresses, port lists: the same number of digits in every row) by their
// octets and so by their bits, everything else (labels of enumerations included) naturally,
// case-insensitive with digit runs as numbers. Keys compare as plain bytes, so that sorting many
// rows costs byte compares rather than text parsing per compare.

#include <QByteArray>
#include <QString>
#include <QStringList>

enum class CellKind { Number, Ipv4, Hex, Text };

// Whether one non-empty cell can belong to a column of that kind. Empty cells and the "no
// value" markers fit every kind.
bool CellFits(CellKind kind, const QString& cell);

// The most specific kind that every cell fits.
CellKind KindOf(const QStringList& cells);

// The key of a cell in a column of that kind. Empty cells and markers sort first.
QByteArray SortKey(CellKind kind, const QString& cell);

// The hexadecimal digits of a text that is a MAC address (12 digits, with or without ":", "-"
// or "." between the groups) in lower case; empty for any other text. A filter that holds such
// digits finds the address however the person typed it.
QString MacDigits(const QString& text);
