#include "catalogue/pages/forwarding.h"

namespace ksw::catalogue {

// dot1qStaticUnicastStatus and dot1qStaticMulticastStatus.
const QxOptionList kStaticAddressStatus{
    {1, "other"}, {2, kStaticStatusInvalid}, {3, kStaticStatusPermanent}, {4, "deleteOnReset"}, {5, "deleteOnTimeout"},
};

}  // namespace ksw::catalogue
