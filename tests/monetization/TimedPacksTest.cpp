/*
 * Drives the timed shop offers from their stamps to their panels: a stamp and a catalogue window
 * give the seconds left, the offers icon picks which pack to offer, and a pack panel or the
 * purchase overlay shows the result. A test puts levels, stamps and purchases into the game
 * record, calls the icon, panel or overlay directly, and then runs frames so that deferred starts,
 * ticks and destruction take effect. The fixture gives each test its own assets folder, world and
 * game scene. The pack catalogue is cached outside the fixture, so it is unloaded before and after
 * each test and after each catalogue edit.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "GameScene.h"
#include "TestWorld.h"
#include "core/DataController.h"
#include "core/GlobalTimer.h"
#include "core/MessageManager.h"
#include "core/ResourceHelper.h"
#include "core/ToolHelper.h"
#include "core/ui/CallbackWhenClose.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Storage.h"
#include "engine/Text.h"
#include "liveops/LiveopsController.h"
#include "liveops/dice/TagDiceController.h"
#include "monetization/shop/IAPTransactionStatus.h"
#include "monetization/shop/PackController.h"
#include "monetization/shop/PackCountDown.h"
#include "monetization/shop/Packs.h"
#include "monetization/shop/StarterPackIcon.h"

using testing_support::GameScene;
using testing_support::RecordedCalls;
using testing_support::TestWorld;

namespace {

constexpr const char* kStarter1 = "halvex.tarnvale.starter1";
constexpr const char* kStarter2 = "halvex.tarnvale.starter2";

// A copy of the game's assets whose catalogue and progress packs a test
// may rewrite; the catalogue is read again after each change.
struct AssetsCopy {
    // The whole tree is copied because the world takes this folder as its assets directory, while
    // the edits below stay out of the shared one.
    AssetsCopy() {
        std::filesystem::copy(TARNVALE_ASSETS_DIR, dir.path(),
                              std::filesystem::copy_options::recursive);
    }
    std::filesystem::path Config(const char* name) const {
        return dir.path() / "config" / (std::string(name) + ".json");
    }
    // Sets the window of a catalogue pack, adding the pack when missing.
    void SetLifeTime(const std::string& productId, int seconds) {
        // The full catalogue is read, changed in place and written back, so the other packs keep
        // their entries. A pack that is found changes only its packLifeTime.
        nlohmann::json catalogue;
        std::ifstream(Config("IAP_Config")) >> catalogue;
        bool found = false;
        for (auto& pack : catalogue["packs"]) {
            if (pack["PackID"] != productId) continue;
            pack["packLifeTime"] = seconds;
            found = true;
        }
        if (!found) {
            catalogue["packs"].push_back({{"PackID", productId},
                                          {"Price", 0.99},
                                          {"PackName", "test"},
                                          {"Items", {{{"Key", "Gem"}, {"Value", "5"}}}},
                                          {"packLifeTime", seconds}});
        }
        // The stream is a temporary, so it is closed at the end of this statement. The new text is
        // therefore in the file before Unload drops the cached catalogue; in the opposite order a
        // lookup in between could cache the old one again.
        std::ofstream(Config("IAP_Config")) << catalogue.dump();
        IAPPackHelper::Unload();
    }
    // Replaces the whole list instead of merging into it, and unlike SetLifeTime it unloads
    // nothing. Its caller runs it before the icon is created.
    void SetProgressPacks(const nlohmann::json& packs) {
        std::ofstream(Config("ProgressPackConfig")) << packs.dump();
    }
    testing_support::TempDir dir;
};

// Holds a started world with a fresh game record. Derived tests change the record through record()
// and must run a frame before they check anything that a component does in its start or tick.
struct TimedPackFixture : testing::Test {
    // One frame runs first so that the scene's components have started before the record is handed
    // to them. The record is set before isInitData declares it loaded.
    TimedPackFixture() {
        w.Frame();
        engine::GameObject::Create("Services")->AddComponent<ResourceHelper>();
        data().SetGameData(GameData());
        data().isInitData = true;
        IAPPackHelper::Unload();
    }
    // This body runs before the members are destroyed, so pending background writes finish while
    // the temporary folder still exists. Unloading then keeps an edited catalogue from reaching
    // the next test.
    ~TimedPackFixture() override {
        engine::BackgroundWriter::Shared().Flush();
        IAPPackHelper::Unload();
    }
    DataController& data() { return *scene.data; }
    GameData& record() { return data().GetGameData(); }
    double Now() { return GlobalTimer::GameNow(); }
    // Records that the window of a pack began secondsAgo before the current game time, as decimal
    // text under the pack's key. It appends without looking for an earlier stamp, so a test that
    // stamps the same pack again has to clear the list first.
    void SetStamp(const std::string& productId, double secondsAgo) {
        record().ListTimeStamp.emplace_back(IAPPackHelper::GetTimeStampKey(productId),
                                            std::to_string(Now() - secondsAgo));
    }
    // The pack panels shown and not closing, at the roots of the loaded scenes.
    std::vector<PackController*> Panels() {
        std::vector<PackController*> panels;
        std::vector<engine::Scene*> scenes = engine::App().world().LoadedScenes();
        // The active scene is added without checking whether the loaded ones already include it,
        // so a scene may be walked twice; the search in panels below keeps each panel from being
        // counted twice.
        scenes.push_back(engine::App().world().activeScene());
        for (engine::Scene* scene : scenes) {
            if (!scene) continue;
            for (const auto& root : scene->roots()) {
                auto* panel = root->GetComponent<PackController>();
                // Destruction takes effect later in the frame, so a closing panel can still be
                // found among the roots. Testing IsDestroying leaves it out at once.
                if (panel && root->activeSelf() && !root->IsDestroying() &&
                    std::find(panels.begin(), panels.end(), panel) == panels.end())
                    panels.push_back(panel);
            }
        }
        return panels;
    }
    size_t OpenPanels() { return Panels().size(); }
    // Gives the last panel in scene and root order, or an empty string when none is open. With two
    // panels open, it is the later root that answers.
    std::string OpenPanelId() {
        const std::vector<PackController*> panels = Panels();
        return panels.empty() ? "" : panels.back()->packId;
    }
    // Spawns the menu form of the icon; the second argument is true for the board's form. The
    // frame lets the icon start, so callers can read its buttons and its clock straight away.
    StarterPackIcon* Icon() {
        StarterPackIcon* icon = StarterPackIcon::Spawn(engine::GameObject::Create("Menu"), false);
        w.Frame();
        return icon;
    }

    // The order of these members matters: the world takes its path from the assets copy, and the
    // scene takes the world. They are destroyed in reverse, so the folder outlives both.
    AssetsCopy assets;
    TestWorld w{"2026-01-05T10:00:00", 0, assets.dir.path()};
    GameScene scene{w, /*playerData=*/true};
};

}  // namespace

// --- the countdown of a timed pack ---

TEST_F(TimedPackFixture, APackCountDownShowsItsWindowOrHidesItsRoot) {
    assets.SetLifeTime("halvex.tarnvale.zero", 0);
    struct Case {
        const char* what;
        PACK_TYPE type;
        const char* packId;
        bool repeat;
        double left;  // 0: the root hides
    };
    // With a day of 86400 s, a stamp 100000 s old is 13600 s into its second window, which leaves
    // 72800 when the pack repeats and nothing when it does not. The progress stamp is 259210 s
    // old, 10 s into the next 259200 s window, which leaves 259190 even though its repeat flag is
    // false.
    const Case cases[] = {
        {"repeating, 100000 s into a day window", PACK_TYPE::normal, "halvex.tarnvale.gems1", true,
         72800},
        {"once, 100000 s into a day window", PACK_TYPE::normal, "halvex.tarnvale.gems1", false, 0},
        {"progress, 10 s after its window", PACK_TYPE::progress, "", false, 259190},
        {"a pack the catalogue lacks", PACK_TYPE::normal, "halvex.tarnvale.none", true, 0},
        {"a window of 0 s", PACK_TYPE::normal, "halvex.tarnvale.zero", true, 0},
    };
    for (const Case& c : cases) {
        // SetStamp appends, and two rows use the same pack, so stamps from the previous row are
        // dropped first.
        record().ListTimeStamp.clear();
        SetStamp(c.packId, 100000);
        record().ProgressPackTimeStamp = Now() - 259200 - 10;
        testing_support::LogCapture log;
        engine::GameObject* root = engine::GameObject::Create("Clock");
        auto* countDown = root->AddComponent<PackCountDown>();
        // The fields are filled in before the first frame, because the countdown works out its
        // window from them when it starts.
        countDown->packType = c.type;
        countDown->packId = c.packId;
        countDown->shouldResetPackCountdown = c.repeat;
        countDown->countDownRoot = root;
        countDown->coundownText =
            engine::GameObject::Create("Text", root)->AddComponent<engine::Text>();
        w.Frame();
        EXPECT_NEAR(countDown->packLifeTime, c.left, 1) << c.what;
        EXPECT_EQ(root->activeSelf(), c.left > 0) << c.what;
        // An error is logged for a pack with no usable window. A window that has merely run out
        // also hides the root, but counts as normal and logs nothing.
        const bool broken = std::string(c.packId).find("none") != std::string::npos ||
                            std::string(c.packId).find("zero") != std::string::npos;
        EXPECT_EQ(log.Count(engine::log::Level::Error), broken ? 1 : 0) << c.what;
        if (c.left > 0) {
            const float before = countDown->packLifeTime;
            // The clock falls in whole seconds: after 3.05 s it must be 3 lower within 0.01, which
            // a continuous countdown would miss. The extra 0.05 s carries the run past the third
            // tick.
            w.RunFor(3.05);
            EXPECT_NEAR(countDown->packLifeTime, before - 3, 0.01) << c.what;
            EXPECT_EQ(countDown->coundownText->text, ToolHelper::GetTextTime(before - 3)) << c.what;
        }
        engine::Object::Destroy(root);
        w.Frame();
    }
}

TEST_F(TimedPackFixture, ATimedPackPanelCarriesARibbonAndAClock) {
    PackController* panel = PackController::Spawn(kStarter1, PackTimer{PACK_TYPE::normal, false});
    ASSERT_TRUE(panel);
    w.Frame();
    EXPECT_TRUE(engine::App().world().FindActiveObject("Ribbon"));
    auto* clock = panel->gameObject().GetComponentInChildren<PackCountDown>();
    ASSERT_TRUE(clock);
    // No stamp was set for this pack, so its window starts with the panel and the full 172800 s,
    // or 48 hours, are shown.
    EXPECT_EQ(clock->coundownText->text, ToolHelper::GetTextTime(172800));
    // Spawned without a PackTimer, so no countdown is built. The first panel is still open, which
    // is why the search goes through this panel's own object and not the whole world.
    PackController* plain = PackController::Spawn("halvex.tarnvale.gems1");
    ASSERT_TRUE(plain);
    w.Frame();
    EXPECT_FALSE(plain->gameObject().GetComponentInChildren<PackCountDown>());
}

// --- the starter, progress and inventory offers ---

TEST_F(TimedPackFixture, TheStarterPackRunsFromLevel4WithItsSaleLabel) {
    // One level below the start of the offers, so the icon, the mini pack and the inventory pack
    // must each refuse; the panel count covers the last of them.
    record().Level = 3;
    StarterPackIcon* icon = Icon();
    EXPECT_FALSE(icon->IsStarterPackActive());
    engine::GameObject* place = engine::GameObject::Create("Place");
    EXPECT_FALSE(icon->SpwanMiniPack(place));
    icon->SpawnInventoryPack();
    w.Frame();
    EXPECT_EQ(OpenPanels(), 0u);

    record().Level = 4;
    // Writing the level into the record does not notify the icon. The message is what makes it
    // work out its offers again, and it is handed over directly, so no frame is needed before the
    // checks.
    icon->Handle(Message(RuvoMessageType::OnDataChange));
    EXPECT_TRUE(icon->StarterpackBtn->activeSelf());
    EXPECT_EQ(icon->saleText->text, "75%\nOff");
    EXPECT_NEAR(icon->packLifeTime, 172800, 1);
    EXPECT_TRUE(icon->SpwanMiniPack(place));
    icon->OnClickOpen();
    w.Frame();
    EXPECT_EQ(OpenPanelId(), kStarter1);
}

TEST_F(TimedPackFixture, AfterTheFirstWindowTheSecondStarterPackRepeatsItsOwn) {
    // The first window is cut to 86400 s and its stamp is 86401 s old, so it ended one second ago
    // and the offer moves on to the second pack, index 1.
    assets.SetLifeTime(kStarter1, 86400);
    record().Level = 5;
    SetStamp(kStarter1, 86401);
    StarterPackIcon* icon = Icon();
    EXPECT_EQ(icon->GetActivePack(), 1);
    EXPECT_EQ(icon->saleText->text, "90%\nOff");
    EXPECT_NEAR(icon->packLifeTime, 172800, 1);  // its window starts now
    // Two whole ticks fit into 2.05 s, so 172800 becomes 172798.
    w.RunFor(2.05);
    EXPECT_NEAR(icon->packLifeTime, 172798, 0.01);

    assets.SetLifeTime(kStarter2, 0);
    testing_support::LogCapture log;
    // The window is read again here, after the catalogue edit, so a running clock can lose its
    // window and has to be hidden.
    icon->SetClockStarterPack();
    w.Frame();
    EXPECT_FALSE(icon->ClockCountDown->activeSelf());  // no window, no clock
    EXPECT_GE(log.Count(engine::log::Level::Error), 1);
}

TEST_F(TimedPackFixture, ProgressPacksOpenByLevelRunSeventyTwoHoursAndNeverTwice) {
    // The key is the level at which a pack opens. "ten" is not a number, so its entry is skipped
    // with a log line and the remaining packs close ranks: progress2 gets index 1, not 2.
    assets.SetProgressPacks(nlohmann::json::parse(R"([
        {"Key": "10", "Value": "halvex.tarnvale.progress1"},
        {"Key": "ten", "Value": "halvex.tarnvale.progress3"},
        {"Key": "20", "Value": "halvex.tarnvale.progress2"}])"));
    data().AddListIAP(kStarter2);  // no starter pack is offered
    record().Level = 12;
    testing_support::LogCapture log;
    StarterPackIcon* icon = Icon();
    // Level 12 has reached 10 but not 20, so index 0 opens and its stamp is set to the present
    // time.
    EXPECT_EQ(record().CurrentProgressPack, 0);
    EXPECT_NEAR(record().ProgressPackTimeStamp, Now(), 1);
    EXPECT_TRUE(icon->ProgressBtn[0]->activeSelf());
    EXPECT_NEAR(icon->packLifeTime, 259200, 1);
    EXPECT_TRUE(log.Contains("skipped"));
    EXPECT_TRUE(icon->IsPackActive());
    // The answer is true for the pack of the skipped entry although nothing bought it here, so
    // true does not prove a purchase.
    EXPECT_TRUE(StarterPackIcon::IsBuyProgressPack("halvex.tarnvale.progress3"));

    record().ProgressPackTimeStamp = Now() - 259201;  // its window is over
    // The stamp is one second past the 259200 s window. Closing sets it to -1, meaning that no
    // window runs, and keeps the index at 0, which is how the pack is remembered as used and does
    // not reopen.
    icon->SetProgressPack();
    EXPECT_EQ(record().ProgressPackTimeStamp, -1);
    EXPECT_EQ(record().CurrentProgressPack, 0);
    EXPECT_FALSE(icon->ProgressBtn[0]->activeSelf());
    EXPECT_FALSE(icon->IsPackActive());

    record().Level = 25;  // the next one opens on the next check
    icon->Handle(Message(RuvoMessageType::OnDataChange));
    EXPECT_EQ(record().CurrentProgressPack, 1);
    EXPECT_TRUE(icon->ProgressBtn[1]->activeSelf());
    icon->OnClickOpen();
    w.Frame();
    EXPECT_EQ(OpenPanelId(), "halvex.tarnvale.progress2");

    // A stamp of -1 with index 1 is the state a purchase leaves, set here by hand. The next check
    // looks past index 1 and finds no further pack.
    record().ProgressPackTimeStamp = -1;  // bought
    icon->SetProgressPack();
    EXPECT_EQ(record().CurrentProgressPack, 1);  // none is left
    EXPECT_EQ(record().ProgressPackTimeStamp, -1);
}

TEST_F(TimedPackFixture, InventoryPacksAreOfferedOncePerCooldownAndTheFourthWhenAllAreBought) {
    record().Level = 8;
    StarterPackIcon* icon = Icon();
    // The first call opens a panel and starts the cooldown, so the two calls that follow in the
    // same moment add nothing.
    for (int i = 0; i < 3; ++i) icon->SpawnInventoryPack();
    w.Frame();
    EXPECT_EQ(OpenPanels(), 1u);
    EXPECT_EQ(OpenPanelId(), "halvex.tarnvale.inventory1");
    for (const auto& id : icon->inventoryPackTemplates) data().AddListIAP(id);
    // Panels() returns its own list, so destroying the objects does not disturb the loop. They
    // stop counting as open from this point on.
    for (PackController* p : Panels()) engine::Object::Destroy(&p->gameObject());
    // Moving the stamp back by one full cooldown makes the next offer due now, without running the
    // world for that long.
    data().inventoryPackTimeStamp -= IAPPackHelper::GetInventoryOfferCooldown();
    icon->SpawnInventoryPack();
    w.Frame();
    EXPECT_EQ(OpenPanelId(), "halvex.tarnvale.inventory4");
}

TEST_F(TimedPackFixture, EachScreenHasItsOwnOffersIconAndTheBoardsOnlyOpensTheOffers) {
    record().Level = 8;
    StarterPackIcon* menu = Icon();
    // A second copy on the same screen removes itself.
    StarterPackIcon* extra = StarterPackIcon::Spawn(engine::GameObject::Create("Extra"), false);
    // The first copy keeps the instance, and the extra one is already marked for destruction when
    // Spawn returns, with no frame in between.
    EXPECT_EQ(StarterPackIcon::Instance(), menu);
    EXPECT_TRUE(extra->gameObject().IsDestroying());
    EXPECT_TRUE(menu->StarterpackBtn->activeSelf());
    // The board replaces the menu: its copy takes the place while the menu's
    // is still going.
    engine::Object::Destroy(&menu->gameObject());
    StarterPackIcon* board = StarterPackIcon::Spawn(engine::GameObject::Create("Board"), true);
    EXPECT_EQ(StarterPackIcon::Instance(), board);
    w.Frame();
    // Checked again after the frame, because the menu's copy is torn down during it and must not
    // clear an instance that now belongs to the board.
    EXPECT_EQ(StarterPackIcon::Instance(), board);
    EXPECT_FALSE(board->StarterpackBtn);
    EXPECT_TRUE(board->gameObject().children().empty());
    // Sent through the manager and not to the icon itself, so this also covers whatever the
    // board's copy does with messages delivered in play.
    MessageManager::Send(Message(RuvoMessageType::OnDataChange));
    w.Frame();
    EXPECT_EQ(board->packLifeTime, 0);  // no clock runs on the board
    board->SpawnInventoryPack();
    w.Frame();
    EXPECT_EQ(OpenPanelId(), "halvex.tarnvale.inventory1");
    board->OnClickOpen();
    w.Frame();
    EXPECT_EQ(OpenPanelId(), kStarter1);
}

TEST_F(TimedPackFixture, TheStarterPackOpensByItselfOncePerRun) {
    record().Level = 4;
    engine::GameObject::Create("Liveops")->AddComponent<LiveopsController>();
    StarterPackIcon* icon = Icon();
    // A value of 1 arms the automatic opening. It is cleared when the panel opens, so the second
    // check further down finds nothing to do and the count stays at one.
    engine::Prefs().SetInt(StarterPackIcon::SHOULD_OPEN_STARTER, 1);
    icon->CheckOpenPanelStater();
    w.Frame();
    EXPECT_EQ(OpenPanels(), 0u);  // after a short pause
    w.RunFor(0.2);
    ASSERT_EQ(OpenPanels(), 1u);
    EXPECT_EQ(engine::Prefs().GetInt(StarterPackIcon::SHOULD_OPEN_STARTER), 0);
    auto* close = Panels()[0]->gameObject().GetComponent<CallbackWhenClose>();
    ASSERT_TRUE(close);
    EXPECT_TRUE(close->callBackWhenClose);
    icon->CheckOpenPanelStater();
    w.RunFor(0.2);
    EXPECT_EQ(OpenPanels(), 1u);

    // With no starter pack on offer the enabled icon disarms the opening.
    data().AddListIAP(kStarter1);
    engine::Prefs().SetInt(StarterPackIcon::SHOULD_OPEN_STARTER, 1);
    // Switching the object off and on runs the icon's enable step again, which is where the armed
    // value is dropped if no starter pack is on offer.
    icon->gameObject().SetActive(false);
    icon->gameObject().SetActive(true);
    EXPECT_EQ(engine::Prefs().GetInt(StarterPackIcon::SHOULD_OPEN_STARTER), 0);
}

// --- the pack panel and the purchase overlay ---

TEST_F(TimedPackFixture, ThePanelsFirstCloseOffersTheLoginOnce) {
    // The first round must end with the login panel and the second without it; both close the same
    // pack, so the difference comes from what the first round saved.
    for (int i = 0; i < 2; ++i) {
        PackController* panel = PackController::Spawn(kStarter1);
        ASSERT_TRUE(panel);
        w.Frame();
        // Closing twice imitates a double tap while the panel is still going, and must not lead to
        // a second login panel. The 0.6 s gives the close time to finish.
        panel->OnClickClose();
        panel->OnClickClose();
        w.RunFor(0.6);
        engine::GameObject* login = w.world().FindActiveObject("LoginPanel");
        EXPECT_EQ(login != nullptr, i == 0) << "close " << i;
        if (login) engine::GameObject::Destroy(login);
        w.Frame();
    }
    EXPECT_TRUE(data().IsDoneTutorial("ShowLoginPanelPrefab"));
    EXPECT_EQ(OpenPanels(), 0u);
}

TEST_F(TimedPackFixture, DuringTheDiceEventTheBuyButtonCarriesTheDiceTag) {
    auto* liveops = engine::GameObject::Create("Liveops")->AddComponent<LiveopsController>();
    // The event flag and its zone are set before the panel is spawned, since the panel works out
    // its dice amount as it starts. Here the 4.99 pack gives 125, and the tag prints the same
    // number after an "x".
    liveops->IsInEvent1001 = true;
    record().LiveopsData.Event1001.Zone = 1;
    PackController* panel = PackController::Spawn(kStarter2);  // 4.99
    ASSERT_TRUE(panel);
    w.Frame();
    EXPECT_EQ(panel->diceAmount, 125);
    ASSERT_TRUE(panel->tagDice);
    EXPECT_EQ(panel->tagDice->txtAmount->text, "x125");
}

TEST_F(TimedPackFixture, AFailedOverlayHidesOnADoubleTapOrAfterFourSeconds) {
    IAPTransactionStatus* overlay = IAPTransactionStatus::Create();
    w.Frame();
    engine::PointerEventData tap;
    struct Case {
        double gap;
        bool hidesAtSecondTap;
    };
    // A second tap after 0.2 s hides the overlay and one after 0.3 s does not, so the limit for a
    // double tap lies between the two.
    for (const Case& c : {Case{0.2, true}, Case{0.3, false}}) {
        overlay->OpenTransactionOverlay();
        overlay->ShowStatus(false, kStarter1, "UserCancelled");
        EXPECT_EQ(overlay->transactionStatus->text, "Failed");
        w.RunFor(0.5);
        overlay->OnPointerDown(tap);
        w.RunFor(c.gap);
        overlay->OnPointerDown(tap);
        EXPECT_EQ(overlay->panel->activeSelf(), !c.hidesAtSecondTap) << c.gap;
        // Together with the waits before it this makes 4.3 s or 4.4 s since the failure, past the
        // four seconds of the automatic close, so the overlay is hidden in both rounds.
        w.RunFor(3.6);
        EXPECT_FALSE(overlay->panel->activeSelf()) << c.gap;
        // Forgets the last tap, so the next round starts with none recorded.
        overlay->clickTimeStamp = -1;
    }
}

TEST_F(TimedPackFixture, ASuccessAfterAFailureWaitsForTheAutoCloseUnlessANewPurchaseOpened) {
    IAPTransactionStatus* overlay = IAPTransactionStatus::Create();
    w.Frame();
    overlay->OpenTransactionOverlay();
    overlay->ShowStatus(false, kStarter1, "PaymentDeclined");
    // A success that arrives while a failure is shown neither changes the text nor closes the
    // overlay; the automatic close, over by 4.2 s, does that.
    overlay->ShowStatus(true, kStarter1, "");
    EXPECT_TRUE(overlay->panel->activeSelf());  // the failure stays readable
    EXPECT_EQ(overlay->transactionStatus->text, "Failed");
    w.RunFor(4.2);
    EXPECT_FALSE(overlay->panel->activeSelf());

    overlay->OpenTransactionOverlay();
    overlay->ShowStatus(false, kStarter1, "PaymentDeclined");
    // Opening again replaces the failure with "Processing", so the success that follows belongs to
    // a purchase in progress and hides the overlay at once, with no time having to pass.
    overlay->OpenTransactionOverlay();  // the next purchase
    EXPECT_EQ(overlay->transactionStatus->text, "Processing");
    overlay->ShowStatus(true, kStarter1, "");
    EXPECT_FALSE(overlay->panel->activeSelf());
}
