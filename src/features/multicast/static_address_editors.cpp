#include "features/multicast/static_address_editors.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

#include "binding/request2edits.h"
#include "pages/kit/input_checks.h"
#include "platform/message_box.h"

StaticAddressEditors AddStaticAddressEditors(QGridLayout* grid, const StaticAddressNames& names)
{
    StaticAddressEditors editors{new QLineEdit, new QLineEdit, new QComboBox};
    editors.vid->setObjectName(QString::fromLatin1(names.vid));
    editors.mac->setObjectName(QString::fromLatin1(names.mac));
    editors.status->setObjectName(QString::fromLatin1(names.status));
    grid->addWidget(new QLabel(QStringLiteral("VID")), 0, 0);
    grid->addWidget(editors.vid, 0, 1);
    grid->addWidget(new QLabel(QString::fromLatin1(names.macLabel)), 0, 2);
    grid->addWidget(editors.mac, 0, 3);
    grid->addWidget(new QLabel(QStringLiteral("Status")), 1, 0);
    grid->addWidget(editors.status, 1, 1);
    return editors;
}

void BindStaticAddress(QxSNMPRequest2Edits* binding, const StaticAddressEditors& editors, int vidVar, int macVar,
                       int statusVar)
{
    binding->BindEdits(vidVar, QStringLiteral("%i{n1x4094}"), {editors.vid});
    binding->BindEdits(macVar, QStringLiteral("%h{l12f}"), {editors.mac});
    binding->BindComboBox(statusVar, editors.status);
}

bool StaticAddressGiven(QWidget* owner, const StaticAddressEditors& editors, const QString& emptyMessage)
{
    if (editors.vid->text().isEmpty() || editors.mac->text().isEmpty()) {
        ShowMessage(owner, emptyMessage);
        (editors.vid->text().isEmpty() ? editors.vid : editors.mac)->setFocus();
        return false;
    }
    if (!CheckedMacIndex(editors.mac->text())) {
        ShowMessage(owner, QStringLiteral("MAC Address must be 12 hexadecimal digits."));
        editors.mac->setFocus();
        return false;
    }
    return true;
}
