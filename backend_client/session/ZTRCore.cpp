#include "backend_client/session/ZTRCore.h"

#include "engine/GameObject.h"

namespace ZTR {

ZTRCore* ZTRCore::Instance() {
    if (instance) return instance.Get();
    LogUtil::LogError("ZTR is NOT set up!!! Please drag ZTRObject to the scene and fill in appId");
    engine::GameObject* object = engine::GameObject::Create("ZTR Decoy");
    engine::GameObject::DontDestroyOnLoad(object);
    ZTRCore* decoy = object->AddComponent<ZTRCore>();
    instance = decoy;
    decoy->isDecoy = true;
    return decoy;
}

void ZTRCore::Initialize() {
    // The wire forms are compiled in; nothing is left to register at run time.
    serializerRegistered = true;
}

void ZTRCore::Awake() {
    ZTRCore* registered = instance.Get();
    if (registered && !registered->isDecoy) {
        // Another real core runs the library already.
        engine::Object::Destroy(&gameObject());
        return;
    }
    if (registered) {
        bool decoyWasTheCore = GetInstance() == registered;
        engine::Object::Destroy(&registered->gameObject());
        if (decoyWasTheCore) SetInstance(this);
    }
    instance = this;
    engine::GameObject::DontDestroyOnLoad(&gameObject());
    if (isDecoy) return;
    SetRequestContentType(RequestContentType::MessagePack);
    ZTRCoreBase::Awake();
}

}  // namespace ZTR
