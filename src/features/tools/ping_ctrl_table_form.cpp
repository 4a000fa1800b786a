#include "features/tools/ping_ctrl_table_form.h"

#include "catalogue/pages/tools.h"

namespace {

using namespace ksw::catalogue;

TestControlLayout PingLayout()
{
    return {
        .table = kPingControlTable,
        .formCaption = "Ping Control Table",
        .dialogName = "TPingcrtlEditForm",
        .dialogCaption = "Ping Control Table Edit",
        .numbers = {{PingControl::TimeOut, "TimeoutEdit", "%i{n1x60}", "TimeoutCheckBox", "Time Out"},
                    {PingControl::ProbeCount, "probeEdit", "%i{n1x255l3}", "ProbeCheckBox", "Probe Count"}},
        .targetVar = PingControl::TargetAddress,
        .adminVar = PingControl::AdminStatus,
        .descrVar = PingControl::Descr,
        .rowStatusVar = PingControl::RowStatus,
        .showAddressType = false,
    };
}

}  // namespace

TPingctrlTableForm::TPingctrlTableForm(const PageHost& host) : TTestControlForm(host, PingLayout()) {}
