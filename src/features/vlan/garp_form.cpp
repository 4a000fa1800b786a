#include "features/vlan/garp_form.h"

#include <QGridLayout>
#include <QLineEdit>

#include "binding/listview.h"
#include "binding/request2edits.h"
#include "catalogue/pages/vlan.h"
#include "features/vlan/page_widgets.h"
#include "pages/page_guard.h"
#include "platform/dpi_scale.h"

using namespace ksw::catalogue;

TGARPForm::TGARPForm(const PageHost& host) : TFeaturePage(host, {460, 260})
{
    setWindowTitle(QStringLiteral("GARP Form"));
    list_ = Named(new QxListView(this), "LV_dot1dPortGarpEntry");
    list_->hide();
    struct Timer {
        int var;
        const char* name;
        const char* label;
    };
    const Timer timers[] = {
        {kGarpJoinTime, "GarpJoinTime", "GARP Join Time           (0....2147483647)"},
        {kGarpLeaveTime, "GarpLeaveTime", "GARP Leave Time       (0....2147483647)"},
        {kGarpLeaveAllTime, "GarpLeaveAllTime", "GARP Leave All Time   (0....2147483647)"},
    };
    auto* grid = new QGridLayout;
    for (int row = 0; row < 3; ++row) {
        auto* edit = Named(new QLineEdit(this), timers[row].name);
        edit->setReadOnly(true);
        edit->setMinimumWidth(Scaled(90));
        timers_ << edit;
        grid->addWidget(new QLabel(QLatin1String(timers[row].label), this), row, 0);
        grid->addWidget(edit, row, 1);
        grid->addWidget(new QLabel(QStringLiteral("Centiseconds"), this), row, 2);
    }
    QPushButton* refresh = NamedButton(this, "BT_Get", "Refresh");
    QPushButton* close = NamedButton(this, "BT_Close", "Close");
    const PageFrame frame = NewPageFrame(this, {refresh, close}, list_, "ST_Count");
    frame.content->addLayout(grid);
    frame.content->addStretch();
    frame.content->addWidget(list_);

    table_ = AddBinding(kGarpPortTable.data(), VarListKind::Table, 1);
    table_->SetListView(list_, false);  // the timers stay read-only
    for (int row = 0; row < 3; ++row)
        table_->BindEdits(timers[row].var, QStringLiteral("%i{n0x2147483647l10}"), {timers_[row]});
    table_->SetStatusTarget(frame.memo);
    table_->Completion = [this](QxSNMPRequest2Controls*, const QxSNMPError&) { ShowTimers(); };
    complete_.Track(table_);

    connect(refresh, &QPushButton::clicked, this, Guarded([this] { BT_GetClick(); }));
    connect(close, &QPushButton::clicked, this, &QDialog::close);
}

void TGARPForm::FirstRead()
{
    complete_.StartRead(table_);
}

void TGARPForm::BT_GetClick()
{
    if (complete_.Complete()) complete_.StartRead(table_);
}

// The hidden list cannot be chosen from: the timers shown are the first port's.
void TGARPForm::ShowTimers()
{
    if (list_->RowCount() > 0) {
        list_->SelectRow(0);
        return;
    }
    for (QLineEdit* edit : timers_) edit->clear();
}
