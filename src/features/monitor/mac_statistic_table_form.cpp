#include "features/monitor/mac_statistic_table_form.h"

#include "catalogue/pages/monitor.h"

TMacStatisticTableForm::TMacStatisticTableForm(const PageHost& host)
    : TCounterTableForm(host, ksw::catalogue::kMacStatisticTable, QStringLiteral("MacStatisticTableForm"))
{
}
