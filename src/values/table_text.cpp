#include "values/table_text.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

QString TsvField(QString text)
{
    text.replace(QLatin1String("\r\n"), QLatin1String(" "));
    for (QChar& c : text)
        if (c == QLatin1Char('\t') || c == QLatin1Char('\n') || c == QLatin1Char('\r')) c = QLatin1Char(' ');
    return text;
}

QString CsvField(const QString& text)
{
    if (!text.contains(QLatin1Char(',')) && !text.contains(QLatin1Char('"')) && !text.contains(QLatin1Char('\n')) &&
        !text.contains(QLatin1Char('\r')))
        return text;
    QString quoted = text;
    quoted.replace(QLatin1String("\""), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

template <typename Field>
QString Lines(const TableText& table, Field field, QLatin1Char separator, QLatin1String end)
{
    QString text;
    auto line = [&](const QStringList& cells) {
        for (qsizetype i = 0; i < table.captions.size(); ++i) {
            if (i > 0) text += separator;
            text += field(cells.value(i));
        }
        text += end;
    };
    line(table.captions);
    for (const QStringList& row : table.rows) line(row);
    return text;
}

}  // namespace

QString TsvText(const TableText& table)
{
    return Lines(table, TsvField, QLatin1Char('\t'), QLatin1String("\n"));
}

QByteArray CsvText(const TableText& table)
{
    return Lines(table, CsvField, QLatin1Char(','), QLatin1String("\r\n")).toUtf8();
}

QByteArray JsonText(const TableText& table)
{
    QJsonArray rows;
    for (size_t r = 0; r < table.rows.size(); ++r) {
        QJsonObject object;
        for (qsizetype i = 0; i < table.captions.size(); ++i) object.insert(table.captions[i], table.rows[r].value(i));
        if (!table.instances.isEmpty())
            object.insert(QStringLiteral("instance"), table.instances.value(static_cast<qsizetype>(r)));
        rows.append(object);
    }
    return QJsonDocument(rows).toJson(QJsonDocument::Indented);
}

QString FileNameText(QString name)
{
    static const QString refused = QStringLiteral("/\\:*?\"<>|");
    for (QChar& c : name)
        if (refused.contains(c) || c < QLatin1Char(' ')) c = QLatin1Char(' ');
    return name.simplified();
}
