#include "features/registered_pages.h"

#include <vector>

#include "features/multicast/forward_ports_pages.h"
#include "features/multicast/igmp_multicast_vlan_form.h"
#include "features/multicast/multicast_filter_information_form.h"
#include "features/multicast/router_ports_page.h"
#include "features/multicast/snooping_group_pages.h"
#include "features/multicast/tp_group_destination_forwarded_form.h"
#include "features/multicast/unicast_filter_information_form.h"

namespace {

// One row per page, in the order of the menu areas.
const std::vector<RegisteredPage>& Pages()
{
    static const std::vector<RegisteredPage> pages = {
        // Multicast snooping and filtering; static and forwarding tables.
        {"TIGMPMulticastVlanForm", &MakePage<TIGMPMulticastVlanForm>},
        {"TIGMPRouterPortsForm", &MakePage<TIGMPRouterPortsForm>},
        {"TMLD_SnoopingRouterPortsForm", &MakePage<TMLD_SnoopingRouterPortsForm>},
        {"TIGMP_SnoopingGroupTableForm", &MakePage<TIGMP_SnoopingGroupTableForm>},
        {"TMLD_SnoopingGroupTableForm", &MakePage<TMLD_SnoopingGroupTableForm>},
        {"TMLD_SnoopingGroupForm", &MakePage<TMLD_SnoopingGroupForm>},
        {"TMulticastFilterInformationForm", &MakePage<TMulticastFilterInformationForm>},
        {"TUnicastFilterInformationForm", &MakePage<TUnicastFilterInformationForm>},
        {"TMulticastForwardingInformationForm", &MakePage<TMulticastForwardingInformationForm>},
        {"TForwardUnregisteredInformationForm", &MakePage<TForwardUnregisteredInformationForm>},
        {"TTpGroupDestinationForwardedForm", &MakePage<TTpGroupDestinationForwardedForm>},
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
