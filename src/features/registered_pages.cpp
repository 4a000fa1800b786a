#include "features/registered_pages.h"

#include <vector>

#include "features/aaa/aaa_server_control_form.h"
#include "features/aaa/method_list_form.h"
#include "features/aaa/server_group_form.h"
#include "features/aaa/server_information_form.h"
#include "features/system/log_save_control_form.h"
#include "features/system/summer_time_form.h"
#include "features/system/system_log_host_form.h"
#include "features/system/time_range_form.h"

namespace {

// One row per page, in the order of the menu areas.
const std::vector<RegisteredPage>& Pages()
{
    static const std::vector<RegisteredPage> pages = {
        // Security Management > AAC
        {"TLoginMethodListForm", &MakePage<TLoginMethodListForm>},
        {"TEnableMethodForm", &MakePage<TEnableMethodForm>},
        {"TServerGroupForm", &MakePage<TServerGroupForm>},
        {"TServerInformationForm", &MakePage<TServerInformationForm>},
        {"TAAASrvCtrlForm", &MakePage<TAAASrvCtrlForm>},
        // Basic Configuration > System Log and Time Management; Layer 2 Management > Time Range
        {"TSystemLogHostForm", &MakePage<TSystemLogHostForm>},
        {"TLogSaveControlForm", &MakePage<TLogSaveControlForm>},
        {"TSummerTimeForm", &MakePage<TSummerTimeForm>},
        {"TTimeRangeForm", &MakePage<TTimeRangeForm>},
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
