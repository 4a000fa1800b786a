#include "features/registered_pages.h"

#include <vector>

#include "features/l2/aggregator_port_table_form.h"
#include "features/l2/layer2_control_form.h"
#include "features/l2/port_mirror_form.h"
#include "features/l2/port_trunk_form.h"
#include "features/l2/traffic_segmentation_form.h"

namespace {

// One row per page, in the order of the menu areas.
const std::vector<RegisteredPage>& Pages()
{
    static const std::vector<RegisteredPage> pages = {
        // Layer 2 Management
        {"TLayer2ControlForm", &MakePage<TLayer2ControlForm>},
        {"TPortTrunkForm", &MakePage<TPortTrunkForm>},
        {"TAggregatorPortTableForm", &MakePage<TAggregatorPortTableForm>},
        {"TPortMirrorForm", &MakePage<TPortMirrorForm>},
        {"TTrafficSegmentationForm", &MakePage<TTrafficSegmentationForm>},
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
