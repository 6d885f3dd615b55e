#include "backend_client/session/Utilities.h"

#include "platform/Device.h"

namespace ZTR::Utilities {

std::string Utils::GetPackageName() {
    return platform::Device::Info().packageId;
}

}  // namespace ZTR::Utilities
