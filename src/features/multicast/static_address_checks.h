#pragma once
// What the static address pages check before they add a row: a VID, and a MAC address of
// exactly 12 hex digits (a shorter one would leave its octets out of the row's instance, and
// the write would address another row).

#include <QString>

class QLineEdit;
class QWidget;

// False, with the message shown and the field focused, when one of them is missing or the MAC
// address is not 12 hex digits. emptyMessage: the page's own words for a missing field.
bool StaticAddressGiven(QWidget* owner, QLineEdit* vid, QLineEdit* mac, const QString& emptyMessage);
