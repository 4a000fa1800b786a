#include "features/l2/port_fields.h"

#include <QLineEdit>
#include <algorithm>

#include "binding/edithooks.h"
#include "platform/beep.h"

namespace {

constexpr int kRefusedKeyHz = 1000;
constexpr int kRefusedKeyMs = 200;

}  // namespace

void AcceptDigitsOnly(QLineEdit* edit)
{
    const EditHandler previous = EditHandlersOf(edit).change;
    SetEditChangeHandler(edit, [previous](QLineEdit* field) {
        if (IsUserEdit(field)) {
            QString digits = field->text();
            digits.removeIf([](QChar c) { return c < QLatin1Char('0') || c > QLatin1Char('9'); });
            if (digits != field->text()) {
                const int cursor = field->cursorPosition() - static_cast<int>(field->text().size() - digits.size());
                field->setText(digits);
                field->setCursorPosition(std::max(cursor, 0));
                Beep(kRefusedKeyHz, kRefusedKeyMs);
                return;
            }
        }
        if (previous) previous(field);
    });
}

UnitAndPort UnitAndPortOf(int number, int stride)
{
    if (number <= 0 || stride <= 0) return {};
    if (number % stride != 0) return {number / stride + 1, number % stride};
    return {number / stride, stride};
}

QString PortTextOf(int number, int stride)
{
    return QString::number(UnitAndPortOf(number, stride).port);
}
