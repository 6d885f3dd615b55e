#pragma once

#include <string>

namespace ZTR {

// Server base addresses received with the backend's configuration.
struct DomainConfig {
    std::string game;
    std::string ztrProd;
    std::string ztrDev;
    std::string sso;
    std::string ads;
    std::string ztrAnalytic;
    std::string ztrSessionTime;
};

}  // namespace ZTR
