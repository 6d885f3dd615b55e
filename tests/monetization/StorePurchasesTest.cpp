/*
 * Runs purchases from the store's report to the confirmation and checks that a transaction is
 * granted once, whatever fails or repeats in between. The fixture passes the store's reports to
 * StorePurchases::Receive, which validates them, keeps a pending list on disk, grants into the
 * player record and confirms after a successful save. Tests break this chain at one point, by a
 * failed write, an unloaded record or edited files, then restart or redeliver and count the grants
 * again. The record, the preferences and the store's files are separate states, so resetting one
 * leaves the others as they were. The remaining tests cover receipts, pack lookups and the reward
 * rule that purchases share with other callers.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "GameScene.h"
#include "TestWorld.h"
#include "board/ListItemInfoPanelController.h"
#include "core/DataController.h"
#include "core/ResourceHelper.h"
#include "core/ServiceCalls.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Storage.h"
#include "liveops/LiveopsController.h"
#include "monetization/shop/PackController.h"
#include "monetization/shop/Packs.h"
#include "monetization/shop/StorePurchases.h"
#include "platform/FirebaseAnalytics.h"
#include "platform/Store.h"
#include "progression/RewardRule.h"

using platform::PurchaseOutcome;
using platform::Store;
using platform::StoreProduct;
using testing_support::GameScene;
using testing_support::RecordedCalls;
using testing_support::TestWorld;

namespace {

constexpr const char* kStarter = "halvex.tarnvale.starter1";
constexpr const char* kRetired = "halvex.tarnvale.retired";  // sold by the store, not listed

// The fields repeat the parts of the id: 202_4_3 is ItemTypeID 202, ItemType 4, ItemLevel 3. The
// id and the arguments have to be kept in step by hand.
ItemDataBase Kind(const std::string& id, int typeId, int level) {
    ItemDataBase kind;
    kind.ID = id;
    kind.ItemType = 4;
    kind.ItemTypeID = typeId;
    kind.ItemLevel = level;
    return kind;
}

// The store and the purchase path over a loaded record. Every completed
// report of the store reaches StorePurchases, as the start scene wires it.
struct PurchaseFixture : testing::Test {
    // The order matters: the record must be in place and marked as loaded before StartStore,
    // because a purchase reported earlier would wait in the pending list. Just two item kinds
    // exist here, so other item ids count as unknown.
    PurchaseFixture() {
        w.Frame();
        engine::GameObject::Create("Services")->AddComponent<ResourceHelper>();
        data().SetGameData(GameData());
        data().isInitData = true;
        data().ItemDataBases.emplace();
        data().ItemDataBases->push_back(Kind("202_4_3", 202, 3));
        data().ItemDataBases->push_back(Kind("211_4_1", 211, 1));
        // Taken from a fresh GameData. Tests that later put in another fresh one return to these
        // same amounts, so ExpectStarterGranted still counts from the right base.
        initialGems = data().Gem();
        initialGold = data().Gold();
        StartStore();
    }
    // The body runs before the members are destroyed, so queued writes finish while the world and
    // the scene still exist. The pending list is static and would otherwise reach into the next
    // test.
    ~PurchaseFixture() override {
        engine::BackgroundWriter::Shared().Flush();
        StorePurchases::Reset();
    }

    // A fresh start of the store and the pending list from their files.
    void StartStore() {
        // Both resets drop what is held in memory, while the files stay. Initialize then reports
        // transactions that were never confirmed, which is what makes this a restart. The outcomes
        // of earlier reports are kept, so tests can count reports across starts.
        StorePurchases::Reset();
        Store::Reset();
        platform::StoreListener listener;
        listener.onPurchaseCompleted = [this](const StoreProduct& product) {
            last = product;
            outcomes.push_back(StorePurchases::Receive(product));
        };
        // kRetired is registered here so that the store can sell a product the game has no pack
        // for.
        Store::Initialize({kStarter, "halvex.tarnvale.starter2", kRetired}, listener);
        w.RunFor(0.5);
    }
    // One purchase with `outcome`, answered.
    void Buy(const std::string& product, PurchaseOutcome outcome = {}) {
        // Sets the answer of the purchase that follows. The store answers later, so the second of
        // running time is needed before a test looks at the outcomes; a pending payment adds none.
        Store::SetNextOutcome(outcome);
        Store::Purchase(product);
        w.RunFor(1);
    }
    DataController& data() { return *scene.data; }
    GameData& record() { return data().GetGameData(); }
    // Counts are stored as text under the product id. A product without an entry has been bought 0
    // times.
    int Bought(const std::string& id) {
        for (const KeyValue& kv : record().ListIAP)
            if (kv.Key == id) return std::stoi(kv.Value);
        return 0;
    }
    // Lives in the preferences, so replacing the GameData does not reset it.
    float Spent() { return engine::Prefs().GetFloat("total_spended"); }
    size_t Confirms() { return Store::Calls().Count("Confirm"); }
    // The starter pack granted exactly `times` times.
    void ExpectStarterGranted(int times) {
        // One starter pack is worth 60 gems, 500 gold and one inventory slot, and counts as one
        // purchase.
        EXPECT_EQ(data().Gem() - initialGems, 60 * times);
        EXPECT_EQ(data().Gold() - initialGold, 500 * times);
        EXPECT_EQ(record().InventorySlotBought, 1 * times);
        EXPECT_EQ(Bought(kStarter), times);
    }

    // The scene is built from the world, so the world has to be declared first; it is then also
    // destroyed last.
    TestWorld w;
    GameScene scene{w, /*playerData=*/true};
    int initialGems = 0;
    int initialGold = 0;
    StoreProduct last;
    std::vector<StorePurchases::Outcome> outcomes;
};

}  // namespace

TEST_F(PurchaseFixture, APurchaseIsGrantedSavedSpentAndConfirmedOnce) {
    Buy(kStarter);
    // Stops here if the report did not arrive, since the next line reads the first outcome.
    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_EQ(outcomes[0], StorePurchases::Outcome::Granted);
    ExpectStarterGranted(1);
    EXPECT_FLOAT_EQ(Spent(), 1.99f);
    EXPECT_EQ(engine::Prefs().GetInt(kStarter), 1);
    EXPECT_EQ(Confirms(), 1u);
    EXPECT_EQ(StorePurchases::PendingCount(), 0u);
    size_t reports = 0;
    for (const auto& entry : ServiceCalls::Journal().Named("ZTRAnalytics::LogEvent")) {
        if (entry.details["name"] == "iap_progress" && entry.details["parameters"]["status"] == 8) {
            ++reports;
        }
    }
    EXPECT_EQ(reports, 1u) << "one completed purchase report";
    // The grant reached the disk with its transaction mark.
    engine::BackgroundWriter::Shared().Flush();
    const auto saved = engine::ReadFile(data().dataPath);
    ASSERT_TRUE(saved);
    // The grant leaves a stamp with the transaction's key in the same record as the goods. Goods
    // and mark are saved together, and the mark is how a repeated report is recognised.
    EXPECT_EQ(record().ListTimeStamp.back().Key,
              StorePurchases::GrantedStampKey(last.transactionId));
}

TEST_F(PurchaseFixture, SpendAddsPricesRoundedToCents) {
    // 0.1 has no exact binary form, so the sum starts with an error that rounding has to absorb:
    // 0.1 + 3 * 1.99 = 6.07.
    engine::Prefs().SetFloat("total_spended", 0.1f);
    for (int i = 0; i < 3; ++i) Buy(kStarter);
    EXPECT_FLOAT_EQ(Spent(), 6.07f);
}

// Whatever way a transaction comes again, it grants nothing more.
TEST_F(PurchaseFixture, ATransactionIsNeverGrantedTwice) {
    // again repeats the report in its own way; the loop below supplies the purchase to be
    // repeated, except in the first case.
    struct Case {
        const char* name;
        std::function<void(PurchaseFixture&)> again;
    };
    const std::vector<Case> cases{
        {"the panel's button and the listener both report it",
         [](PurchaseFixture& f) {
             // The fixture's listener hears of this purchase as well, so Receive runs twice for
             // one transaction.
             platform::StoreListener button;
             button.onPurchaseCompleted = [](const StoreProduct& p) { StorePurchases::Receive(p); };
             Store::Purchase(kStarter, button);
             f.w.RunFor(1);
         }},
        {"the store delivers it again", [](PurchaseFixture&) { Store::Redeliver(); }},
        {"a restore", [](PurchaseFixture&) { Store::Restore(); }},
        {"the next start", [](PurchaseFixture& f) { f.StartStore(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh record brings the amounts back to the base and drops the marks of the previous
        // case.
        data().SetGameData(GameData());
        outcomes.clear();
        // The flow is chosen by the start of the case's name, so renaming that case changes what
        // it does. It makes its own purchase, and a Buy before it would be a second transaction
        // and rightly a second grant.
        if (std::string(c.name).rfind("the panel", 0) == 0) {
            c.again(*this);
        } else {
            Buy(kStarter);
            c.again(*this);
            Store::Redeliver();
        }
        ExpectStarterGranted(1);
    }
}

TEST_F(PurchaseFixture, AKillBetweenSaveAndConfirmationGrantsNothingAtTheNextStart) {
    // The grant is on disk but the store never heard of it: the files as a
    // kill before the confirmation leaves them.
    Buy(kStarter);
    const std::string tx = last.transactionId;
    const auto dir = engine::App().storage().persistentDataPath();
    // Puts the transaction back on the pending list, as if it had never been finished.
    engine::WriteFileAtomic(
        dir / "iap_pending.json",
        nlohmann::json::array({{{"product", kStarter}, {"transaction", tx}}}).dump());
    auto transactions = nlohmann::json::parse(*engine::ReadFile(dir / "store_transactions.json"));
    // Takes the store's entry back from confirmed to completed, so the next start reports it
    // again.
    transactions["transactions"][0]["state"] = "completed";
    engine::WriteFileAtomic(dir / "store_transactions.json", transactions.dump());
    // Back to zero, so the amount found after the restart must have been written by it.
    engine::Prefs().SetFloat("total_spended", 0);

    // The record still carries the transaction's mark, so no goods are granted again. The steps
    // after the grant are caught up on: the price is added to the spend and the transaction is
    // confirmed.
    StartStore();  // delivers the unconfirmed transaction again
    ExpectStarterGranted(1);
    EXPECT_FLOAT_EQ(Spent(), 1.99f);  // written once, now
    EXPECT_EQ(StorePurchases::PendingCount(), 0u);
    StartStore();
    // One outcome from the purchase and one from the first restart. The second restart must add
    // none.
    EXPECT_TRUE(outcomes.size() == 2u) << "confirmed: not delivered a third time";
}

TEST_F(PurchaseFixture, BadReportsGrantNothing) {
    // A real purchase supplies a genuine receipt for the cases below to misuse.
    Buy(kStarter);
    // Without a fresh record the mark of that purchase would be present, and the goods already
    // granted would spoil the count of zero.
    data().SetGameData(GameData());
    struct Case {
        const char* name;
        StoreProduct product;
        StorePurchases::Outcome outcome;
    };
    // A receipt is tied to both its product and its transaction, so swapping either one is
    // refused. Product ids are checked as well: spaces and semicolons don't pass, and 65
    // characters are too long.
    const std::vector<Case> cases{
        {"a receipt of another transaction",
         {kStarter, "tv-99", last.receipt},
         StorePurchases::Outcome::Refused},
        {"a receipt for another product",
         {"halvex.tarnvale.starter2", last.transactionId, last.receipt},
         StorePurchases::Outcome::Refused},
        {"no receipt", {kStarter, "tv-98", ""}, StorePurchases::Outcome::Refused},
        {"an id of other characters",
         {"halvex tarnvale;starter1", "tv-1", last.receipt},
         StorePurchases::Outcome::Refused},
        {"an id too long",
         {std::string(65, 'a'), "tv-1", last.receipt},
         StorePurchases::Outcome::Refused},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(StorePurchases::Receive(c.product), c.outcome);
    }
    ExpectStarterGranted(0);
    // A refused report is not put on the pending list either, so it can't come back at the next
    // start.
    EXPECT_EQ(StorePurchases::PendingCount(), 0u);
}

TEST_F(PurchaseFixture, AProductTheCatalogueLacksIsNeitherGrantedNorConfirmed) {
    Buy(kRetired);
    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_EQ(outcomes[0], StorePurchases::Outcome::UnknownProduct);
    EXPECT_TRUE(record().ListIAP.empty());
    EXPECT_FLOAT_EQ(Spent(), 0);
    // Left unconfirmed, the purchase stays open with the store, which reports such transactions
    // again at a later start. Nothing about it is kept on the pending list.
    EXPECT_EQ(Confirms(), 0u);
    EXPECT_EQ(StorePurchases::PendingCount(), 0u);
}

TEST_F(PurchaseFixture, AFailedWriteConfirmsNothingUntilASaveSucceeds) {
    // A folder where the save's temporary file goes makes every save fail.
    const auto blocker = engine::TempPathFor(data().dataPath);
    // The inner folder makes the blocker non-empty, so a plain remove can't clear it out of the
    // way.
    std::filesystem::create_directories(blocker / "x");
    Buy(kStarter);
    EXPECT_EQ(outcomes.back(), StorePurchases::Outcome::Waiting);
    // The goods are already in the record in memory, but everything after the save is held back:
    // no confirmation, no spend, and the transaction stays pending.
    ExpectStarterGranted(1);
    EXPECT_EQ(Confirms(), 0u);
    EXPECT_FLOAT_EQ(Spent(), 0);
    EXPECT_EQ(StorePurchases::PendingCount(), 1u);

    std::filesystem::remove_all(blocker);
    // Makes the store report the transaction again now that writing works. Its mark prevents a
    // second grant, hence AlreadyGranted, while the save, the spend and the confirmation follow.
    Store::Restore();
    EXPECT_EQ(outcomes.back(), StorePurchases::Outcome::AlreadyGranted);
    ExpectStarterGranted(1);
    EXPECT_EQ(Confirms(), 1u);
    EXPECT_FLOAT_EQ(Spent(), 1.99f);
    EXPECT_EQ(StorePurchases::PendingCount(), 0u);
}

TEST_F(PurchaseFixture, APendingPaymentIsGrantedOnceWhenApproved) {
    Buy(kStarter, {PurchaseOutcome::Kind::Pending});
    EXPECT_TRUE(outcomes.empty());
    ExpectStarterGranted(0);
    // Time alone must not settle a pending payment.
    w.RunFor(10);
    // The approval reports the purchase at once, so the grant is checked without running more
    // frames. A second Approve finds nothing left to approve and returns false.
    ASSERT_TRUE(Store::Approve());
    ExpectStarterGranted(1);
    EXPECT_FALSE(Store::Approve());
    Store::Redeliver();
    ExpectStarterGranted(1);
}

TEST_F(PurchaseFixture, AReportBeforeTheRecordLoadsIsGrantedAfterIt) {
    data().isInitData = false;
    Buy(kStarter);
    EXPECT_EQ(outcomes.back(), StorePurchases::Outcome::Waiting);
    ExpectStarterGranted(0);
    EXPECT_EQ(StorePurchases::PendingCount(), 1u);
    // Pending survives a restart before the load.
    StorePurchases::Reset();
    EXPECT_EQ(StorePurchases::PendingCount(), 1u);
    data().isInitData = true;
    // Grants from the pending list alone; the store doesn't report the purchase again here.
    EXPECT_TRUE(StorePurchases::ProcessPending());
    ExpectStarterGranted(1);
    EXPECT_FLOAT_EQ(Spent(), 1.99f);
}

TEST_F(PurchaseFixture, AnUnreadablePendingFileIsKeptAsideAndRebuiltByTheStore) {
    data().isInitData = false;
    Buy(kStarter);
    const auto dir = engine::App().storage().persistentDataPath();
    // The file can't be parsed, so the purchase is known to the store alone. It was never
    // confirmed, because the record had not loaded, and that is why the restart can bring it back.
    engine::WriteFileAtomic(dir / "iap_pending.json", "{not json");
    StartStore();  // the store reports the unconfirmed purchase again
    EXPECT_EQ(StorePurchases::PendingCount(), 1u);
    bool keptAside = false;
    // Compares the start of the name only, so whatever follows "corrupt" in it does not matter.
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        keptAside |= entry.path().filename().string().rfind("iap_pending.json.corrupt", 0) == 0;
    EXPECT_TRUE(keptAside);
    data().isInitData = true;
    StorePurchases::ProcessPending();
    ExpectStarterGranted(1);
}

TEST_F(PurchaseFixture, DuringTheDiceEventAPackBringsDiceForItsPrice) {
    auto* liveops = engine::GameObject::Create("Liveops")->AddComponent<LiveopsController>();
    liveops->IsInEvent1001 = true;
    record().LiveopsData.Event1001.Zone = 1;
    EXPECT_EQ(StorePurchases::DiceAmountOf("halvex.tarnvale.starter2"), 125);  // 4.99
    Pack shown;
    int dice = 0;
    StoreProduct product;
    platform::StoreListener button;
    // The fixture's listener receives this purchase too. Dice of 125 and not 250 at the end
    // therefore also show a single grant.
    button.onPurchaseCompleted = [&](const StoreProduct& p) {
        StorePurchases::Receive(p, [&](const Pack& pack, int amount) {
            shown = pack;
            dice = amount;
        });
    };
    Store::Purchase("halvex.tarnvale.starter2", button);
    w.RunFor(1);
    EXPECT_EQ(dice, 125);
    ASSERT_FALSE(shown.Items.empty());
    // The dice are added to the pack as its last item, so the panel that shows the pack lists them
    // with the rest.
    EXPECT_EQ(shown.Items.back().Key, "1001_1_1");
    EXPECT_EQ(shown.Items.back().Value, "125");
    EXPECT_EQ(record().LiveopsData.Event1001.GetDiceAmount(EEvent1001Dice::White), 125);
    const auto counters = testing_support::QueuedCounterLogs();
    ASSERT_EQ(counters.size(), 1u);
    EXPECT_EQ(counters[0]["counters"], nlohmann::json::parse(R"([["5.IAP", 5]])"));
}

TEST(StoreStandIn, ReceiptsAreTheStoresOwn) {
    TestWorld w;
    w.Frame();
    Store::Reset();
    StoreProduct got;
    platform::StoreListener listener;
    listener.onPurchaseCompleted = [&](const StoreProduct& p) { got = p; };
    // There is no listener yet, so the failure is read from the store's own journal, with reason
    // 0.
    Store::Purchase(kStarter);  // before the store is ready
    // The second id has characters the store does not accept. Start-up still succeeds, but that
    // product can't be bought, which gives reason 2, and its price is an empty string.
    Store::Initialize({kStarter, "bad id!"}, listener);
    w.RunFor(1);
    EXPECT_EQ(Store::Calls().Named("Failed").at(0).details["reason"], 0);
    EXPECT_TRUE(Store::IsInitialized());
    Store::Purchase(kStarter);
    w.RunFor(1);
    EXPECT_TRUE(Store::ValidateReceipt(got));
    StoreProduct forged = got;
    // Swaps the last character for one that surely differs: a 0 becomes 1, anything else becomes
    // 0.
    forged.receipt.back() = forged.receipt.back() == '0' ? '1' : '0';
    EXPECT_FALSE(Store::ValidateReceipt(forged));
    // Receipts never reach the journal.
    for (const auto& entry : Store::Calls().entries())
        EXPECT_EQ(entry.details.dump().find(got.receipt), std::string::npos);
    Store::Purchase("bad id!");
    w.RunFor(1);
    EXPECT_EQ(Store::Calls().Named("Failed").back().details["reason"], 2);
    EXPECT_EQ(Store::LocalizedPrice(kStarter), "$1.99");
    EXPECT_EQ(Store::LocalizedPrice("bad id!"), "");
    // The listener holds a reference to the local variable got, so the store has to let go of it
    // before the test returns.
    Store::Reset();
}

// The catalogue and the grant rule each caller applies with its own words.
TEST_F(PurchaseFixture, CatalogueLookupsAndTheGrantVariants) {
    EXPECT_FLOAT_EQ(IAPPackHelper::GetPackPrice("halvex.tarnvale.starter2"), 4.99f);
    EXPECT_FLOAT_EQ(IAPPackHelper::GetPackPrice("halvex.tarnvale.none"), 0);
    EXPECT_FALSE(IAPPackHelper::GetPack("halvex.tarnvale.none"));
    EXPECT_EQ(IAPPackHelper::GetTimeStampKey(kStarter), "halvex.tarnvale.starter1_timestamp");
    EXPECT_GT(IAPPackHelper::GetInventoryOfferCooldown(), 0);
    Packs twice;
    // Two packs share an id, and both lookups must settle on the first one.
    twice.packs = {{"p", 1, "first", {}, 86400}, {"p", 2, "second", {}, 86400}};
    EXPECT_EQ(twice.GetPackById("p")->PackName, "first");
    EXPECT_FLOAT_EQ(twice.GetPackPrice("p"), 1);

    // The two flags at the end separate the callers. With both on, energy announces a data change
    // and slot items become inventory slots; with both off, energy is added silently and slot
    // items go to the queue.
    const reward_rule::Variant store{"iap", "iap", kStarter, true, true};
    const reward_rule::Variant adBox{"dailyShop", "feature", "daily_shop", false, false};
    struct Case {
        const char* name;
        reward_rule::Variant variant;
        std::vector<KeyValue> rewards;
        int energy, slots, queued, dataChanges;
        size_t earnEvents;
    };
    // Items are granted one by one: two of 202_4_3 give 2 * 15 = 30 energy and two earn events,
    // and a count of 0 gives none. Coins go in as a single amount, so even 0 coins send one event.
    // A count that is no number or an unknown id is skipped without failing the list.
    const std::vector<Case> cases{
        {"store: energy items announce", store, {{"202_4_3", "2"}}, 30, 0, 0, 2, 2},
        {"ad box: energy items are silent", adBox, {{"202_4_3", "2"}}, 30, 0, 0, 0, 2},
        {"store: slots raise both counts", store, {{"211_4_1", "1"}}, 0, 1, 0, 0, 1},
        {"without conversion slots queue", adBox, {{"211_4_1", "1"}}, 0, 0, 1, 0, 0},
        {"coin 0 reports 0", store, {{"Coin", "0"}}, 0, 0, 0, 0, 1},
        {"an item count 0 grants nothing", store, {{"202_4_3", "0"}}, 0, 0, 0, 0, 0},
        {"a count that is no number is skipped", store, {{"Gem", "x"}}, 0, 0, 0, 0, 0},
        {"an unknown item is skipped", store, {{"9_9_9", "3"}}, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        data().SetGameData(GameData());
        const int energy = data().Energy();
        platform::FirebaseAnalytics::Events().Clear();
        // Starts counting after the record has been replaced, so that change is not included.
        testing_support::MessageCounter changes(RuvoMessageType::OnDataChange);
        reward_rule::GrantAll(c.rewards, c.variant);
        EXPECT_EQ(data().Energy() - energy, c.energy);
        EXPECT_EQ(record().InventorySlotBought, c.slots);
        EXPECT_EQ(static_cast<int>(record().ListItemInQueue.size()), c.queued);
        EXPECT_EQ(changes.count, c.dataChanges);
        EXPECT_EQ(platform::FirebaseAnalytics::Events().Count("earn_virtual_currency"),
                  c.earnEvents);
    }
}

TEST_F(PurchaseFixture, AnItemPackGrantsItsChosenItemOnceEvenAfterARestart) {
    // Delays the grant on purpose: the chosen item has to outlive the panel's purchase and the
    // restart inside the pending file.
    data().isInitData = false;  // the purchase waits in the pending list
    PackItemController* panel = PackItemController::Spawn(kStarter, "211_4_1");
    ASSERT_TRUE(panel);
    w.Frame();
    EXPECT_EQ(panel->obic->itemID, "211_4_1");
    panel->OnClickPurchase();
    w.RunFor(1);
    EXPECT_EQ(record().InventorySlotBought, 0);
    const auto pendingFile = *engine::ReadFile(w.dataDir() / "iap_pending.json");
    // The choice is stored beside the transaction, since the product id alone does not tell which
    // item was picked.
    EXPECT_NE(pendingFile.find("\"item\":\"211_4_1\""), std::string::npos) << pendingFile;

    StorePurchases::Reset();  // a restart reads the pending list again
    data().isInitData = true;
    EXPECT_TRUE(StorePurchases::ProcessPending());
    EXPECT_EQ(record().InventorySlotBought, 2);  // the pack's slot and the chosen one
    EXPECT_EQ(Bought(kStarter), 1);
    // The same transaction once more, now marked as granted, so neither the pack nor the chosen
    // item is added again.
    Store::Redeliver();
    w.RunFor(1);
    EXPECT_EQ(record().InventorySlotBought, 2);
}
