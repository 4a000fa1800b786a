#include "features/acl/acl_view_page.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

#include "binding/guarded.h"
#include "features/l2/stacking_port_unit_form.h"

namespace {
constexpr int kPortColumns = 12;
}  // namespace

TAclViewPage::TAclViewPage(const PageHost& host, QSize designSize, std::span<const QxSNMPVarDesc> table,
                           int indexCount, const char* refreshName)
    : TAclPage(host, designSize, table, indexCount)
{
    QPushButton* refresh = NewButton(refreshName, QStringLiteral("Refresh"));
    connect(refresh, &QPushButton::clicked, this, Guarded([this] { Refresh(); }));
}

QLineEdit* TAclViewPage::AddShownEdit(int object, const QString& caption, const char* name, const QString& format)
{
    QLineEdit* edit = AddEdit(object, caption, name, format);
    edit->setReadOnly(true);
    return edit;
}

QComboBox* TAclViewPage::AddShownCombo(int object, const QString& caption, const char* name)
{
    QComboBox* combo = AddCombo(object, caption, name);
    ShowOnly(combo);
    combos_.push_back(combo);
    return combo;
}

void TAclViewPage::AddShownPorts(int object)
{
    auto* box = new QGroupBox(this);
    box->setObjectName(QStringLiteral("StackingPortPanel"));
    ports_ = AddUnitOnePanel(box, kPortColumns);
    BindPorts(Binding(), object, ports_);
    for (QCheckBox* port : ports_->CheckBoxes()) ShowOnly(port);
    AddBelowFields(box);
}

void TAclViewPage::ShowReady()
{
    for (QLineEdit* edit : Edits()) edit->clear();
    for (QComboBox* combo : combos_) combo->setCurrentIndex(-1);
    if (ports_) ports_->Clear();
}
