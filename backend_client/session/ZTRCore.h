#pragma once

#include <memory>

#include "backend_client/session/ZTRCoreBase.h"

namespace ZTR {

// The core the game uses: MessagePack for the login and the event batches.
class ZTRCore : public ZTRCoreBase {
public:
    std::shared_ptr<const IZTRRequestResolver> GetRequestResolver() const override {
        return requestResolver;
    }
    std::shared_ptr<const IZTRResponseResolver> GetResponseResolver() const override {
        return responseResolver;
    }

private:
    std::shared_ptr<const ZTRRequestResolver> requestResolver =
        std::make_shared<ZTRRequestResolver>();
    std::shared_ptr<const ZTRResponseResolver> responseResolver =
        std::make_shared<ZTRResponseResolver>();
};

}  // namespace ZTR
