#include "features/acl/acl_mask_page.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "binding/guarded.h"
#include "binding/request2edits.h"
#include "pages/kit/focused_field_check.h"

TAclMaskPage::TAclMaskPage(const PageHost& host, QSize designSize, std::span<const QxSNMPVarDesc> table,
                           const ButtonNames& names)
    : TAclPage(host, designSize, table, 1)
{
    refreshButton_ = NewButton(names.refresh, QStringLiteral("Refresh"));
    addButton_ = NewButton(names.add, QStringLiteral("Add"));
    deleteButton_ = NewButton(names.remove, QStringLiteral("Delete"));
    connect(refreshButton_, &QPushButton::clicked, this, Guarded([this] { Refresh(); }));
    connect(addButton_, &QPushButton::clicked, this, Guarded([this] { AddClick(); }));
    connect(deleteButton_, &QPushButton::clicked, this, Guarded([this] { DeleteClick(); }));
}

bool TAclMaskPage::RefuseEmptyId(const QString& message)
{
    return !roles_.id->text().isEmpty() || Refuse(roles_.id, message);
}

bool TAclMaskPage::RefuseDuplicateId(const QString& message)
{
    return !HasRow({roles_.id->text()}) || Refuse(roles_.id, message);
}

bool TAclMaskPage::RefuseUnlessCreateAndGo(const QString& message)
{
    return TextOf(roles_.rowStatus) == QLatin1String("createAndGo") || Refuse(roles_.rowStatus, message);
}

void TAclMaskPage::ShowReady()
{
    addButton_->setEnabled(true);
    deleteButton_->setEnabled(false);
    roles_.id->setEnabled(true);
    for (QLineEdit* edit : Edits()) edit->clear();
    ResetExtras();
}

void TAclMaskPage::ShowRowSelected()
{
    addButton_->setEnabled(false);
    deleteButton_->setEnabled(true);
    roles_.id->setEnabled(false);
}

void TAclMaskPage::AddClick()
{
    if (!CheckFocusedField({Binding()})) return;
    if (!CheckAdd()) return;
    WriteRow(AddExclusions(), AfterRefusedAdd());
}

void TAclMaskPage::DeleteClick()
{
    SelectItem(roles_.rowStatus, QStringLiteral("destroy"));
    WriteRow(ObjectsFrom(1, {roles_.rowStatusObject}), AfterRefusedDelete());
}
