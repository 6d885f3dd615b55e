#pragma once

#include <string>

namespace ZTR::Utilities {

struct Utils {
    // The application's package id ("" when the device facts are not known).
    static std::string GetPackageName();
};

}  // namespace ZTR::Utilities
