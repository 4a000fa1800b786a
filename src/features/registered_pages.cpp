#include "features/registered_pages.h"

#include <vector>

#include "features/acl/ethernet_information_rule_form.h"
#include "features/acl/ethernet_mask_information_form.h"
#include "features/acl/ip_mask_information_form.h"
#include "features/acl/ip_rule_form.h"

namespace {

// One row per page, in the order of the menu areas.
const std::vector<RegisteredPage>& Pages()
{
    static const std::vector<RegisteredPage> pages = {
        // Layer 2 Management > Access Control Information
        {"TEthernetMaskInformationForm", &MakePage<TEthernetMaskInformationForm>},
        {"TEthernetInformationRuleForm", &MakePage<TEthernetInformationRuleForm>},
        {"TIPMaskInformationForm", &MakePage<TIPMaskInformationForm>},
        {"TIPRuleForm", &MakePage<TIPRuleForm>},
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
