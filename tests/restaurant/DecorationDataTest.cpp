/*
 * Checks the furniture catalogue, the saved skin states and what applying or unlocking a skin does
 * to both. A state is an array with one entry per skin: 1 is applied, 0 is owned, -1 is locked.
 * LoadData must run before lookups, since it reads the rows and adds a state for each piece that
 * has none. SetDecorationSkin then changes a state, announces it, saves the game and writes
 * preferences.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "Restaurant.h"
#include "core/ConfigRecords.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Preferences.h"
#include "restaurant/DecorationData.h"
#include "restaurant/DecorationDataController.h"
#include "restaurant/DecorationState.h"

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing_support::LogCapture;
using testing_support::MessageCounter;

TEST(DecorationStateTest, AStateFromItsRowLocksThePricedSkinsAndReadsAndWritesTheAppliedOne) {
    struct Case {
        std::vector<int> prices;
        std::vector<int> skins;
    };
    // A price of 0 makes a skin owned from the start and a higher price locks it, so {0, 0, 150,
    // 300} becomes {0, 0, -1, -1}. A row without prices gives an empty array.
    for (const Case& c :
         {Case{{0, 0}, {0, 0}}, Case{{0, 0, 150, 300}, {0, 0, -1, -1}}, Case{{}, {}}}) {
        EXPECT_EQ(DecorationState(DecorationData{7, c.prices, {}}).skins, c.skins);
    }
    DecorationState state(113, {0, 0, -1, -1});
    EXPECT_EQ(state.Skin(), 0) << "nothing applied";
    // Applying writes 1 at the index and turns the earlier 1, if there is one, into 0, so at most
    // one skin is applied. No lock is checked at this level.
    state.Skin(2);  // a locked skin granted by a task
    EXPECT_THAT(state.skins, ElementsAre(0, 0, 1, -1));
    EXPECT_EQ(state.Skin(), 2);
    state.Skin(1);
    EXPECT_THAT(state.skins, ElementsAre(0, 1, 0, -1)) << "the granted skin stays owned";
    state.Skin(9);
    EXPECT_THAT(state.skins, ElementsAre(0, 1, 0, -1)) << "an outside index changes nothing";

    struct Apply {
        int index;
        bool can;
    };
    // The state is {0, 1, 0, -1} by now. Index 0 is refused although its entry is 0, index 3
    // because it is locked, and 4 and -1 because they lie outside the array.
    for (const Apply& a : {Apply{0, false}, Apply{1, true}, Apply{2, true}, Apply{3, false},
                           Apply{4, false}, Apply{-1, false}}) {
        EXPECT_EQ(state.CanApplySkin(a.index), a.can) << a.index;
    }
}

TEST(FurnitureRefTest, TheSecondPartIsTheFurnitureAndAPartThatIsNoWholeNumberCountsAsMissing) {
    Restaurant r;
    LogCapture log;
    EXPECT_EQ(FurnitureIdOf("1_112_1"), 112);
    EXPECT_EQ(FurnitureIdOf("1_112"), 112);
    EXPECT_EQ(FurnitureIdOf("1"), std::nullopt);
    // A reference that is simply too short gives no value without a warning; the malformed ones
    // below (a letter, an empty part, a leading space) log one warning each.
    EXPECT_EQ(log.Count(engine::log::Level::Warning), 0);
    for (const char* bad : {"1_11x_1", "1__1", "1_ 112"}) {
        EXPECT_EQ(FurnitureIdOf(bad), std::nullopt) << bad;
    }
    EXPECT_EQ(log.Count(engine::log::Level::Warning), 3);
    // Parts count from zero, so part 2 is the third number.
    EXPECT_EQ(FurnitureRefPart("1_112_2", 2), 2);
    EXPECT_EQ(FurnitureRefPart("1_112", 2), std::nullopt);
}

TEST(DecorationLoadTest, NewRowsGetAStateWhileSavedStatesStayAsTheyAre) {
    Restaurant r;
    auto& states = r.data().GetGameData().decorationStates;
    states = {{113, {0, 1}}, {999, {1, 0}}};  // a shorter array, an id no longer sold
    r.decoration->LoadData();
    // One more than the rows, because the saved id 999 is kept although no row has it.
    EXPECT_EQ(states.size(),
              r.decoration->dataDecorationCollection.decorationsCollection.size() + 1);
    EXPECT_THAT(r.Skins(113), ElementsAre(0, 1));
    EXPECT_THAT(r.Skins(999), ElementsAre(1, 0));
    EXPECT_THAT(r.Skins(106), ElementsAre(0, 0, -1, -1)) << "a fresh state from its row";
    const size_t count = states.size();
    r.decoration->LoadData();
    EXPECT_EQ(states.size(), count) << "loading again adds nothing";
    EXPECT_EQ(r.decoration->GetDecorationData(106)->id, 106);
    EXPECT_EQ(r.decoration->GetDecorationData(5)->id, 112) << "an unknown id gives the first row";
    // The state lookup has no fallback: an unknown id gives null, where the row lookup gives the
    // first row.
    EXPECT_EQ(r.decoration->GetDecorationState(5), nullptr);
}

TEST(DecorationLoadTest, AnUnreadableCatalogueIsLoggedAndLookupsGiveNone) {
    // Declared before the world, so the directory outlives the world that reads from it.
    testing_support::TempDir assets;
    std::filesystem::create_directories(assets.path() / "config");
    // The stream is a temporary, so the file is written and closed at the end of this statement,
    // before the world is created.
    std::ofstream(assets.path() / "config" / "decoration_data.json")
        << "{\"decorationsCollection\": 3";
    testing_support::TestWorld w("2026-01-05T10:00:00", 0, assets.path());
    testing_support::GameScene scene{w, true};
    auto* decoration =
        engine::GameObject::Create("Furniture")->AddComponent<DecorationDataController>();
    LogCapture log;
    decoration->LoadData();
    EXPECT_TRUE(log.Contains("the furniture catalogue config/decoration_data not JSON"));
    // Without rows there is no first row to fall back on, so callers must be ready for null here.
    EXPECT_EQ(decoration->GetDecorationData(112), nullptr);
    EXPECT_TRUE(scene.data->GetGameData().decorationStates.empty());
}

TEST(DecorationSkinTest, ApplyingASkinAnnouncesSavesAndKeepsTheMarkers) {
    Restaurant r;
    MessageLog changes(RuvoMessageType::OnChangeFurnitureSkin);
    const double savedBefore = r.data().GetGameData().SaveTime;
    r.decoration->SetDecorationSkin(5, 1, true);  // no such piece
    EXPECT_TRUE(changes.messages.empty());
    EXPECT_FALSE(std::filesystem::exists(r.data().dataPath)) << "nothing was saved";
    EXPECT_EQ(r.data().GetGameData().SaveTime, savedBefore);

    auto& prefs = engine::Prefs();
    r.decoration->SetDecorationSkin(112, 1, true);
    EXPECT_THAT(changes.SkinChanges(), ElementsAre("112 1 appear next"));
    EXPECT_THAT(r.Skins(112), ElementsAre(0, 1));
    EXPECT_TRUE(std::filesystem::exists(r.data().dataPath));
    EXPECT_TRUE(r.data().shouldPostData) << "a cloud copy is asked for";
    EXPECT_TRUE(prefs.HasKey("first_decor112"));
    EXPECT_EQ(prefs.GetString("first_decor112", "absent"), "");
    // The key joins the piece and the skin, 112 and 1, and its value repeats the skin number.
    EXPECT_EQ(prefs.GetInt("redecor1121", -1), 1);
    // Saving clears the dirty mark, so a mark that is still clear after the repeated call shows
    // that no preference was written.
    prefs.Save();
    r.decoration->SetDecorationSkin(112, 1, false);
    EXPECT_FALSE(prefs.dirty()) << "the same skin again writes nothing new";
    r.decoration->SetDecorationSkin(112, 0, false);
    EXPECT_EQ(prefs.GetInt("redecor1120", -1), 0);
}

TEST(DecorationSkinTest, ASkinPastTheSavedArrayExtendsItOnlyWhenTheRowHasIt) {
    Restaurant r;
    r.SetSkins(113, {0, 1});  // the row has four skins, 150 and 300 coins
    MessageLog changes(RuvoMessageType::OnChangeFurnitureSkin);
    r.decoration->SetDecorationSkin(113, 3, false);
    // The saved {0, 1} first grows to the row's four entries with the priced ones locked, {0, 1,
    // -1, -1}; then skin 3 is applied and skin 1 falls back to owned.
    EXPECT_THAT(r.Skins(113), ElementsAre(0, 0, -1, 1));
    LogCapture log;
    // Index 4 is one past the row's four skins. It and -1 are refused with a warning each and no
    // announcement, so the message count stays at the one from skin 3.
    r.decoration->SetDecorationSkin(113, 4, false);
    r.decoration->SetDecorationSkin(113, -1, false);
    EXPECT_THAT(r.Skins(113), ElementsAre(0, 0, -1, 1));
    EXPECT_EQ(log.Count(engine::log::Level::Warning), 2);
    EXPECT_EQ(changes.messages.size(), 1u);
}

TEST(DecorationSkinTest, UnlockTakesAppliedSkinsBackAndKeepsBoughtOnesOwned) {
    Restaurant r;
    r.SetSkins(112, {0, 1, -1, 0});  // longer than its two prices
    r.decoration->UnlockDecoration(112);
    // Entry 2 has no price in the row and goes from -1 to 0. For piece 113 below, skin 3 has a
    // price and stays locked.
    EXPECT_THAT(r.Skins(112), ElementsAre(0, 0, 0, 0));
    r.SetSkins(113, {0, 1, 0, -1});  // skin 2 bought with coins
    r.decoration->UnlockDecoration(113);
    EXPECT_THAT(r.Skins(113), ElementsAre(0, 0, 0, -1));
    r.decoration->UnlockDecoration(5);  // no state: nothing happens
}

TEST(DecorationSkinTest, TheActiveRestaurantIsTheCurrentLevelsRoomFromZero) {
    Restaurant r;
    EXPECT_EQ(r.decoration->GetActiveRestaurant(), 0);
    // The room comes from the level and counts from 0, so level 43 already belongs to the second
    // room, index 1.
    r.data().GetGameData().Level = 43;
    EXPECT_EQ(r.decoration->GetActiveRestaurant(), 1);
}
