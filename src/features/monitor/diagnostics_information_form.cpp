#include "features/monitor/diagnostics_information_form.h"

#include "catalogue/pages/monitor.h"

TDiagnosticsInformationForm::TDiagnosticsInformationForm(const PageHost& host)
    : TCounterTableForm(host, ksw::catalogue::kDiagnosticsInformation, QStringLiteral("DiagnosticsInformation  Form"))
{
}
