#pragma once
// The rows of a list as text for other programs: tab-separated for the clipboard (what
// spreadsheets and ticket systems paste), CSV after RFC 4180 and JSON for files. Each starts
// with the column captions.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

struct TableText {
    QStringList captions;
    std::vector<QStringList> rows;  // one text per caption
    QStringList instances;          // per row; none at all when the list has no instances
};

// A line per row, cells separated by tabs; tabs and line breaks inside a cell become blanks.
QString TsvText(const TableText& table);
// CRLF after every record; a field with a comma, a quote or a line break is quoted, its quotes
// doubled.
QByteArray CsvText(const TableText& table);
// An array of objects keyed by the captions, with "instance" when the rows have one.
QByteArray JsonText(const TableText& table);

// A text as a file name offered to save under: the characters file systems refuse (and control
// characters) become blanks, runs of blanks one.
QString FileNameText(QString name);
