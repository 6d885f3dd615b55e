#pragma once

#include <memory>

#include "backend_client/session/ZTRCoreBase.h"

namespace ZTR {

// The core the game uses: MessagePack for the login and the event batches, one
// for the run on the persistent object "ZTRObject".
class ZTRCore : public ZTRCoreBase {
public:
    // The registered core. Without one, a stand-in "ZTR Decoy" is made (with
    // an error logged), so callers always get a core.
    static ZTRCore* Instance();
    // Readies the body encoders; run just before the first scene loads.
    static void Initialize();
    static bool IsSerializerRegistered() { return serializerRegistered; }

    bool IsDecoy() const { return isDecoy; }

    using ZTRCoreBase::GetLoginInfo;
    LoginInfo GetLoginInfo(const std::string& appId) const override { return LoginInfo(appId, 1); }
    std::shared_ptr<const IZTRRequestResolver> GetRequestResolver() const override {
        return requestResolver;
    }
    std::shared_ptr<const IZTRResponseResolver> GetResponseResolver() const override {
        return responseResolver;
    }

protected:
    void Awake() override;

private:
    std::shared_ptr<const ZTRRequestResolver> requestResolver =
        std::make_shared<ZTRRequestResolver>();
    std::shared_ptr<const ZTRResponseResolver> responseResolver =
        std::make_shared<ZTRResponseResolver>();
    bool isDecoy = false;

    static inline engine::Ref<ZTRCore> instance;
    static inline bool serializerRegistered = false;
};

}  // namespace ZTR
