#include "values/sort_key.h"

#include <array>

namespace {

bool IsMarker(const QString& cell)
{
    return cell.isEmpty() || cell == QLatin1String("(NULL)") || cell == QLatin1String("(NOTDONE)");
}

bool IsDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

bool IsHexDigit(QChar c)
{
    return IsDigit(c) || (c >= QLatin1Char('a') && c <= QLatin1Char('f')) ||
           (c >= QLatin1Char('A') && c <= QLatin1Char('F'));
}

bool IsNumber(const QString& cell)
{
    qsizetype i = (cell.startsWith(QLatin1Char('-')) || cell.startsWith(QLatin1Char('+'))) ? 1 : 0;
    if (i >= cell.size()) return false;
    for (; i < cell.size(); ++i)
        if (!IsDigit(cell[i])) return false;
    return true;
}

bool Ipv4Parts(const QString& cell, std::array<uint8_t, 4>* octets)
{
    int part = 0;
    int value = 0;
    int digits = 0;
    for (QChar c : cell) {
        if (IsDigit(c)) {
            value = value * 10 + (c.unicode() - '0');
            if (++digits > 3 || value > 255) return false;
        } else if (c == QLatin1Char('.') && digits > 0 && part < 3) {
            if (octets) (*octets)[static_cast<size_t>(part)] = static_cast<uint8_t>(value);
            ++part;
            value = 0;
            digits = 0;
        } else {
            return false;
        }
    }
    if (part != 3 || digits == 0) return false;
    if (octets) (*octets)[3] = static_cast<uint8_t>(value);
    return true;
}

// Hex digits with optional ":", "-", "." or blank between them; the digits in upper case.
QString HexDigits(const QString& cell)
{
    QString digits;
    digits.reserve(cell.size());
    for (QChar c : cell) {
        if (IsHexDigit(c))
            digits += c.toUpper();
        else if (c != QLatin1Char(':') && c != QLatin1Char('-') && c != QLatin1Char('.') && c != QLatin1Char(' '))
            return {};
    }
    return digits;
}

bool IsHex(const QString& cell)
{
    const QString digits = HexDigits(cell);
    return !digits.isEmpty() && digits.size() % 2 == 0;
}

// Digit runs as numbers: a marker below every character, the run's length, then its digits
// without leading zeros, so that "port 9" comes before "port 10".
void AppendNatural(QByteArray& key, const QString& text)
{
    const QString folded = text.toCaseFolded();
    for (qsizetype i = 0; i < folded.size();) {
        if (IsDigit(folded[i])) {
            qsizetype end = i;
            while (end < folded.size() && IsDigit(folded[end])) ++end;
            qsizetype first = i;
            while (first + 1 < end && folded[first] == QLatin1Char('0')) ++first;
            key += '\x01';
            const qsizetype length = std::min<qsizetype>(end - first, 255);
            key += static_cast<char>(length);
            key += folded.mid(first, end - first).toLatin1();
            i = end;
        } else {
            qsizetype end = i;
            while (end < folded.size() && !IsDigit(folded[end])) ++end;
            key += folded.mid(i, end - i).toUtf8();
            i = end;
        }
    }
}

void AppendNumber(QByteArray& key, const QString& cell)
{
    const bool negative = cell.startsWith(QLatin1Char('-'));
    qsizetype first = (negative || cell.startsWith(QLatin1Char('+'))) ? 1 : 0;
    while (first + 1 < cell.size() && cell[first] == QLatin1Char('0')) ++first;
    const QByteArray digits = cell.mid(first).toLatin1();
    const bool zero = digits == "0";
    const auto length = static_cast<unsigned char>(std::min<qsizetype>(digits.size(), 255));
    if (negative && !zero) {
        // Longer negatives are smaller, and so are greater digits.
        key += '\x01';
        key += static_cast<char>(255 - length);
        for (char d : digits) key += static_cast<char>('9' - d + '0');
        key += '\x7f';  // "-12" below "-1"
    } else {
        key += '\x02';
        key += static_cast<char>(length);
        key += digits;
    }
}

}  // namespace

bool CellFits(CellKind kind, const QString& cell)
{
    if (IsMarker(cell)) return true;
    switch (kind) {
    case CellKind::Number: return IsNumber(cell);
    case CellKind::Ipv4: return Ipv4Parts(cell, nullptr);
    case CellKind::Hex: return IsHex(cell);
    case CellKind::Text: return true;
    }
    return true;
}

CellKind KindOf(const QStringList& cells)
{
    bool number = true;
    bool ipv4 = true;
    bool hex = true;
    qsizetype hexLength = -1;
    for (const QString& cell : cells) {
        if (IsMarker(cell)) continue;
        number = number && IsNumber(cell);
        ipv4 = ipv4 && Ipv4Parts(cell, nullptr);
        if (hex) {
            // Hex values of one column have one length: texts that merely look hexadecimal
            // ("Add", "bad") vary.
            const QString digits = HexDigits(cell);
            hex = !digits.isEmpty() && digits.size() % 2 == 0 && (hexLength < 0 || digits.size() == hexLength);
            hexLength = digits.size();
        }
        if (!number && !ipv4 && !hex) return CellKind::Text;
    }
    if (number) return CellKind::Number;
    if (ipv4) return CellKind::Ipv4;
    if (hex && hexLength >= 4) return CellKind::Hex;
    return CellKind::Text;
}

QByteArray SortKey(CellKind kind, const QString& cell)
{
    QByteArray key;
    if (IsMarker(cell)) {
        key += '\x00';
        key += cell.toLatin1();
        return key;
    }
    key += '\x01';
    switch (kind) {
    case CellKind::Number:
        if (IsNumber(cell)) {
            AppendNumber(key, cell);
            return key;
        }
        break;
    case CellKind::Ipv4: {
        std::array<uint8_t, 4> octets{};
        if (Ipv4Parts(cell, &octets)) {
            key.append(reinterpret_cast<const char*>(octets.data()), 4);
            return key;
        }
        break;
    }
    case CellKind::Hex: {
        const QString digits = HexDigits(cell);
        if (!digits.isEmpty()) {
            key += digits.toLatin1();
            return key;
        }
        break;
    }
    case CellKind::Text: break;
    }
    // A cell that does not fit its column's kind goes after those that do.
    key[0] = '\x02';
    AppendNatural(key, cell);
    return key;
}

QString MacDigits(const QString& text)
{
    if (text.size() != 12 && text.size() != 14 && text.size() != 17) return {};
    const QString digits = HexDigits(text);
    return digits.size() == 12 ? digits.toLower() : QString();
}
