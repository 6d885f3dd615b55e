/*
 * Builds the HUD scene that the progression tests start from. The constructor puts the managers on
 * one Services object, loads a fresh player record and a small item catalogue, and only then
 * creates the screen, the top bar, the play button and the hub, so that data and services are
 * there before the widgets that use them. FlyingCount then lets a test count the objects in the
 * fly-in layer.
 */
#include "HudFixture.h"

#include "core/AudioController.h"
#include "core/ResourceHelper.h"
#include "core/ScreenArt.h"
#include "core/SmartPool.h"
#include "engine/Color.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "progression/CurveMove.h"
#include "progression/TopBarController.h"
#include "progression/UIController.h"

namespace {

ItemDataBase Kind(const std::string& id, int typeId, int level) {
    ItemDataBase kind;
    kind.ID = id;
    // Types from 200 up get item type 4 and the others 1, so 206 gives 4 and 3 gives 1.
    kind.ItemType = typeId >= 200 ? 4 : 1;
    kind.ItemTypeID = typeId;
    kind.ItemLevel = level;
    kind.MergeID = "0";
    return kind;
}

}  // namespace

HudFixture::HudFixture() {
    w.Frame();
    engine::GameObject* services = engine::GameObject::Create("Services");
    services->AddComponent<SmartPool>();
    auto* sound = services->AddComponent<AudioController>();
    sound->soundGameplays = {"sfx_collect_coins", "sfx_collect_gems", "sfx_collect_energy",
                             "sfx_lv_up_available"};
    services->AddComponent<ResourceHelper>();
    // The player starts with 100 gold, 20 gems and 100 energy; the balances expected in the tests
    // are worked out from these.
    data().SetGameData(GameData({{1000000, 100}, {2000000, 20}, {3000000, 100}}));
    data().isInitData = true;
    data().ItemDataBases.emplace();
    // "206_4_9" is listed although its level lies past the table of amounts, because a test needs
    // a known item whose amount cannot be found.
    for (auto [id, type, level] :
         std::initializer_list<std::tuple<const char*, int, int>>{{"3_1_1", 3, 1},
                                                                  {"3_1_2", 3, 2},
                                                                  {"202_4_2", 202, 2},
                                                                  {"204_4_1", 204, 1},
                                                                  {"206_4_2", 206, 2},
                                                                  {"206_4_9", 206, 9},
                                                                  {"210_4_1", 210, 1},
                                                                  {"211_4_1", 211, 1}}) {
        data().ItemDataBases->push_back(Kind(id, type, level));
    }
    screen = CreateScreen("Hud", 0, engine::Color::White());
    top = TopBarController::Create(screen);
    playButton = engine::CreateUiObject("Play", screen, {0.5f, 0}, {0, 220}, {520, 176});
    hub = engine::GameObject::Create("Hub")->AddComponent<UIController>();
    // The hub's references are set by hand before the next frame runs, so they are in place when
    // that frame updates it.
    hub->goBtnPlay = playButton;
    hub->goNotification = UIController::AddToast(screen, {0, 300});
    w.Frame();
}

int HudFixture::FlyingCount(const std::string& name) const {
    int count = 0;
    for (const auto& child : FlyInLayer()->children()) {
        // Matches the start of the name, so an object with a suffix counts as well. Objects on
        // their way out are skipped, since they can still be listed as children.
        if (child->activeSelf() && !child->IsDestroying() && child->name().rfind(name, 0) == 0) {
            ++count;
        }
    }
    return count;
}
