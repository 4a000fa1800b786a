#include "features/registered_pages.h"

#include <vector>

#include "features/config/boot_ctrl_table_form.h"
#include "features/config/ipv6_static_route_form.h"
#include "features/config/multiple_config_control_form.h"
#include "features/tools/ping_ctrl_table_form.h"
#include "features/tools/trace_route_control_form.h"

namespace {

// One row per page, in the order of the menu areas.
const std::vector<RegisteredPage>& Pages()
{
    static const std::vector<RegisteredPage> pages = {
        // Ping and traceroute; configuration files, DHCP/BOOTP relay and IPv6 static routes.
        {"TPingctrlTableForm", &MakePage<TPingctrlTableForm>},
        {"TTraceRouteControlForm", &MakePage<TTraceRouteControlForm>},
        {"TMultipleConfigControlForm", &MakePage<TMultipleConfigControlForm>},
        {"TBOOTCtrlTableForm", &MakePage<TBOOTCtrlTableForm>},
        {"TIpv6StaticRouteForm", &MakePage<TIpv6StaticRouteForm>},
    };
    return pages;
}

}  // namespace

std::span<const RegisteredPage> RegisteredPages()
{
    return Pages();
}

PageFactory FindRegisteredPage(std::string_view formClass)
{
    for (const RegisteredPage& page : Pages())
        if (page.formClass == formClass) return page.create;
    return nullptr;
}
