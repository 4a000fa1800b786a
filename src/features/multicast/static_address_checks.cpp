#include "features/multicast/static_address_checks.h"

#include <QLineEdit>

#include "pages/kit/input_checks.h"
#include "platform/message_box.h"

bool StaticAddressGiven(QWidget* owner, QLineEdit* vid, QLineEdit* mac, const QString& emptyMessage)
{
    if (vid->text().isEmpty() || mac->text().isEmpty()) {
        ShowMessage(owner, emptyMessage);
        (vid->text().isEmpty() ? vid : mac)->setFocus();
        return false;
    }
    if (!CheckedMacIndex(mac->text())) {
        ShowMessage(owner, QStringLiteral("MAC Address must be 12 hexadecimal digits."));
        mac->setFocus();
        return false;
    }
    return true;
}
