#include "features/monitor/dot3_control_form.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>

#include "binding/request2edits.h"
#include "catalogue/pages/monitor.h"

namespace {

constexpr int kFunctionSupported = 1;
constexpr int kFunctionBits = 8;
constexpr int kDefinedFunctionBits = 1;  // pause(0)
// The boxes the table read enables and the reset clears (the eighth never shows).
constexpr int kBoxesTouched = 7;

}  // namespace

Tdot3ControlForm::Tdot3ControlForm(const PageHost& host)
    : TCounterMonitorForm(host, ksw::catalogue::kDot3ControlTable, ksw::catalogue::kDot3ControlPoll,
                          {QStringLiteral("Recived Unknown Opcodes")}, {640, 480})
{
    setWindowTitle(QStringLiteral("dot3 Control Table"));
    OwnArea()->addWidget(new QLabel(QStringLiteral("Function Support"), this), 0, 0, 1, kFunctionBits);
    for (int bit = 0; bit < kFunctionBits; ++bit) {
        auto* box = new QCheckBox(QStringLiteral("pause"), this);
        box->setObjectName(QStringLiteral("CheckBox%1").arg(bit + 1));
        box->setVisible(bit < kDefinedFunctionBits);
        OwnArea()->addWidget(box, 1, bit);
        functionBoxes_ << box;
    }
    monitor_->BindBitList(kFunctionSupported, QStringLiteral("0,1,2,3,4,5,6,7"), functionBoxes_);
}

void Tdot3ControlForm::ResetOwnControls()
{
    for (int i = 0; i < kBoxesTouched; ++i)
        if (!functionBoxes_[i]->isHidden()) functionBoxes_[i]->setChecked(false);
}

void Tdot3ControlForm::TableReadEnded()
{
    for (int i = 0; i < kBoxesTouched; ++i)
        if (!functionBoxes_[i]->isHidden()) functionBoxes_[i]->setEnabled(true);
}
