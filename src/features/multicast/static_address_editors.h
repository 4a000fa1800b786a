#pragma once
// The editors of the static address pages: a VID, a MAC address and a status in a grid, bound
// to the row's VID, address and status. The address is part of the row's instance, so it is
// exactly 12 hex digits: a shorter one would leave octets out of the instance, and the write
// would address another row.

#include <QString>

class QComboBox;
class QGridLayout;
class QLineEdit;
class QWidget;
class QxSNMPRequest2Edits;

struct StaticAddressEditors {
    QLineEdit* vid;
    QLineEdit* mac;
    QComboBox* status;
};

// The editors' object names and the address's label, as each page has them.
struct StaticAddressNames {
    const char* vid;
    const char* macLabel;
    const char* mac;
    const char* status;
};

StaticAddressEditors AddStaticAddressEditors(QGridLayout* grid, const StaticAddressNames& names);
void BindStaticAddress(QxSNMPRequest2Edits* binding, const StaticAddressEditors& editors, int vidVar, int macVar,
                       int statusVar);

// False, with the message shown and the field focused, when the VID or the address is missing
// (emptyMessage: the page's own words) or the address is not 12 hex digits.
bool StaticAddressGiven(QWidget* owner, const StaticAddressEditors& editors, const QString& emptyMessage);
