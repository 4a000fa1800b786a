#include "features/tools/trace_route_control_form.h"

#include "catalogue/pages/tools.h"

namespace {

using namespace ksw::catalogue;

TestControlLayout TraceRouteLayout()
{
    return {
        .table = kTraceRouteControlTable,
        .formCaption = "Trace Route Control",
        .dialogName = "TTraceRouteEditorForm",
        .dialogCaption = "Trace Route Table Edit",
        .numbers = {{TraceRouteControl::TimeOut, "TimeoutEdit", "%i{n1x65535}", "TimeoutCheckBox", "Time Out"},
                    {TraceRouteControl::ProbesPerHop, "probePerHopEdit", "%i{n1x9}", "ProbeCheckBox", "Probes Per Hop"},
                    {TraceRouteControl::Port, "PortEdit", "%i{n30000x64900}", "PortCheckBox", "Port"},
                    {TraceRouteControl::MaxTtl, "MaxTimeEdit", "%i{n1x60}", "MaxTimeCheckBox", "Max Time-to-live"}},
        .targetVar = TraceRouteControl::TargetAddress,
        .adminVar = TraceRouteControl::AdminStatus,
        .descrVar = -1,
        .rowStatusVar = TraceRouteControl::RowStatus,
        .showAddressType = true,
    };
}

}  // namespace

TTraceRouteControlForm::TTraceRouteControlForm(const PageHost& host) : TTestControlForm(host, TraceRouteLayout()) {}
