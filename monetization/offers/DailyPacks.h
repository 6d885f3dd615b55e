#pragma once

#include <array>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "core/KeyValue.h"
#include "core/Message.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Random.h"
#include "engine/Routine.h"

namespace engine {
class Animator;
class Button;
class GameObject;
class Text;
}  // namespace engine

// The day's chosen boxes of the daily pack strip, kept in the preference
// "DailyStarterPack".
struct PackStaterData {
    double TimeStamp = 0;        // when they were chosen (game clock)
    std::vector<KeyValue> Pack;  // box name -> "0" while open
};

void ReadRecord(const nlohmann::json& j, PackStaterData& data);
void to_json(nlohmann::ordered_json& j, const PackStaterData& data);

namespace daily_packs {

inline constexpr const char* kPreference = "DailyStarterPack";

// How many leading entries of each pool a player of `level` draws from:
// 2 below `firstStep`, 4 below `secondStep`, else 6.
int PoolSize(int level, int firstStep, int secondStep);
// A new day's boxes, one per pool among the first `n` entries present, the
// third pool's first one when both others are "sale" boxes; an empty pool
// adds no box (logged). Stored, stamped with the game clock's now.
PackStaterData ResetPackage(const std::array<std::vector<std::string>, 3>& pools, int n,
                            engine::Random& random = engine::Random::Shared());
// The stored day, or none when it is missing or unreadable (logged).
std::optional<PackStaterData> Read();
// The stored day, renewed by `reset` when there is none or it is from an
// earlier calendar day.
PackStaterData ReadOrRenew(const std::function<PackStaterData()>& reset);
// Whether a box of the day is still open.
bool HasOpenBox(const PackStaterData& day);
// The next 12:00 or 24:00 strictly after `localNow` (a local time stamp).
double NextTurn(double localNow);

}  // namespace daily_packs

// Shared by the cells of one strip.
struct Context {
    int SelectedIndex = -1;
    std::function<void(int)> OnCellClicked;
};

// A cell of the strip: one box, a pack card that opens its pack panel.
class BoxElement : public engine::Component {
public:
    // The animator's state a cell enters as it takes its place.
    static inline const std::string Scroll_Hash = "scroll";

    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::Button> button;
    int Index = -1;
    Context* context = nullptr;
    float currentPosition = 0;  // 0 the strip's first place, 1 its last
    engine::Ref<engine::GameObject> boughtMark;

    // The cell's place along the strip: it slides in to it.
    void UpdatePosition(float position);
    // Where a cell at `position` sits in the strip.
    static engine::Vec2 PlaceOf(float position);
};

// The daily pack strip: the day's three boxes out of three pools, larger
// pools for higher levels, renewed on the first look of a new day and
// counted down to the next 12:00 or 24:00.
class StarterPackController : public engine::Component {
public:
    ::Context context;
    std::array<std::vector<engine::Ref<BoxElement>>, 3> pools;
    std::vector<engine::Ref<BoxElement>> packsActive;
    engine::Ref<engine::Text> countdownText;
    bool IsPanel = false;  // the copy in the daily pack popup

    // A strip of pack cards under `parent`, one per box of the default pools.
    static StarterPackController* Spawn(engine::GameObject* parent, bool isPanel);
    // The box names of the strip's pools.
    std::array<std::vector<std::string>, 3> PoolNames() const;

    void PackUpdate();
    PackStaterData ResetPackage();

protected:
    void Start() override;

private:
    engine::Routine Init();
    engine::Routine CountDown();
};

// The restaurant menu's (and the board's) icon of the daily packs, shown
// from level 5 while a box is open; it opens the daily pack popup.
class DailyOfferIcon : public engine::Component, public IMessageHandle {
public:
    bool isInGameMerge = false;
    engine::Ref<engine::GameObject> go;
    std::array<std::vector<std::string>, 3> pools;
    engine::Ref<engine::Text> countdownText;
    PackStaterData psd;

    // The icon ("DailyOfferIcon") under `parent` at `position`.
    static DailyOfferIcon* Spawn(engine::GameObject* parent, bool isInGameMerge);

    void Handle(const Message& message) override;
    void PackUpdate();
    PackStaterData ResetPackage();
    void OnClick();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine Init();
    engine::Routine CountDown();
};

// The daily pack popup: the strip, a way to the shop and a close button.
class DailyPackPanelController : public engine::Component {
public:
    static DailyPackPanelController* Spawn();

    void OnBtnCloseClick();
    void OnBtnShopClick();

private:
    engine::Routine OpenShop();
    void OnHide();
    bool hidden_ = false;
};
