#pragma once

#include <cstdint>
#include <exception>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "backend_client/transport/ResponseResolver.h"

namespace ZTR {

struct ZTRSerializer {
    // The answer body as a T. A body that cannot be read logs an error and
    // gives T's default (nothing for a record, "" for text).
    template <class T>
    static T Deserialize(const std::vector<uint8_t>& buffer, const ResponseResolver& resolver) {
        try {
            return resolver.GetFormatter<T>()->Deserialize(buffer);
        } catch (const std::exception& e) {
            LogFailure(typeid(T), e.what());
        } catch (...) {
            LogFailure(typeid(T), "unknown error");
        }
        return T{};
    }

private:
    static void LogFailure(const std::type_info& type, std::string_view message);
};

}  // namespace ZTR
