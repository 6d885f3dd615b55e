/*
 * Plays the mail box against a local backend: mails are served as JSON, the panel is opened, rows
 * and buttons are pressed, and then the requests received, the visible parts, the coins and the
 * save file are checked. Clicking a row in the list brings up a second panel for the detail, which
 * has rows of its own but shares the mail data with the list. Answers are scripted before the
 * action that asks for them. Waits run until the server has a number of requests, and short timed
 * runs after them let the client handle the answers or finish its panel changes. The last test
 * needs no login and works on a bare copy of the panel template.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "GameScene.h"
#include "LoggedInFixture.h"
#include "backend_client/mail/BaseMailBoxPanel.h"
#include "backend_client/session/Ticks.h"
#include "core/DataController.h"
#include "core/GameData.h"
#include "core/SaveFile.h"
#include "engine/Controls.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/InputField.h"
#include "engine/Prefab.h"
#include "engine/Storage.h"
#include "engine/Text.h"
#include "engine/World.h"
#include "online/MailBoxPanel.h"
#include "platform/Device.h"
#include "progression/UIController.h"

using testing::ElementsAre;
using testing::IsEmpty;
using ZTR::MailBoxItem;
using ZTR::MailContentType;

namespace {

constexpr const char* kAllMail = "/api/mail/all";
constexpr const char* kDelete = "/api/mail/delete";

// One route serves several kinds of mail: a plain mail uses it on opening, a reward on claiming
// and a link on pressing its button. Counting its requests therefore shows how often a mail was
// acted on.
std::string UsePath(const std::string& id) {
    return "/api/mail/use/" + id;
}

// A mail as the server sends it.
nlohmann::json Mail(const std::string& id, MailContentType type, nlohmann::json extra = {}) {
    nlohmann::json mail = {
        {"id", id},
        {"title", "Title " + id},
        {"body", "Body of " + id},
        {"type", static_cast<int>(type)},
        {"createdAt",
         ZTR::Ticks::FromTime(std::chrono::sys_days{std::chrono::year{2025} / 3 / 5})}};
    // The default {} makes a null value, not an empty object, and update() throws on anything but
    // an object. Keys in `extra` replace the defaults above.
    if (extra.is_object()) mail.update(extra);
    return mail;
}

std::string Coins(int amount) {
    // The reward travels as JSON text inside the mail's JSON, and the amount is text too: Coins(5)
    // gives [{"Key":"Coin","Value":"5"}].
    return nlohmann::json::array({{{"Key", "Coin"}, {"Value", std::to_string(amount)}}}).dump();
}

// The game's mail box over a logged-in core on the local backend, with a
// player record and the reward screen.
class MailPanels : public testing_support::LoggedInFixture {
protected:
    // The scene member is built before this body runs, so scene.data can be used here.
    MailPanels() {
        sceneOpen = true;  // the game scene holds the core
        world.Frame();
        scene.data->SetGameData(GameData({{3000000, 100}}));
        scene.data->isInitData = true;
        engine::GameObject::Create("Hub")->AddComponent<UIController>();
        platform::Device::ResetActivities();
    }

    // Logs in, serves `mails` and opens the mail box on them.
    ZTR::MailBoxPanelBase* Open(const std::vector<nlohmann::json>& mails) {
        // Login and scripted answers come before OpenMailBox, which asks for the list. The read
        // and use routes of each served mail are answered here; a test that needs another route,
        // such as processInput, adds it before its click.
        LogIn();
        Answer("GET", kAllMail, nlohmann::json(mails).dump());
        Answer("POST", kDelete, "1");
        for (const auto& mail : mails) {
            for (const char* route : {"/api/mail/read/", "/api/mail/use/"}) {
                Answer("GET", route + mail["id"].get<std::string>(), "1");
            }
        }
        auto* panel = MailBoxPanel::OpenMailBox();
        // EXPECT is used because ASSERT returns without a value and can't stand in a function that
        // returns a panel.
        EXPECT_TRUE(RunUntilRequests(kAllMail, 1));
        world.Frame();
        return panel;
    }

    static ZTR::MailBoxPanelUI& Parts(ZTR::MailBoxPanelBase* panel) { return *panel->uiManager; }
    // An unset part counts as hidden, and so does a part that is switched on itself while one of
    // its parents is off.
    static bool Shown(const engine::Ref<engine::GameObject>& part) {
        return part && part->activeInHierarchy();
    }
    static std::vector<std::string> ActiveRows(ZTR::MailBoxPanelBase* panel) {
        std::vector<std::string> ids;
        // This looks at the row's own flag, unlike Shown, so the rows of a list panel that is
        // hidden behind the detail are still counted. The delete test relies on that. Empty slots
        // and rows without data are skipped.
        for (const auto& row : panel->mailItems) {
            if (row && row->gameObject().activeSelf() && row->Data())
                ids.push_back(row->Data()->id);
        }
        return ids;
    }
    // The panel whose detail area shows now: the newest active one.
    static MailBoxPanel* Detail() {
        // Gives null while no detail panel is active, so the tests assert on the result before
        // they read its parts.
        engine::GameObject* shown = engine::App().world().FindActiveObject("MailBoxDetailPanel");
        return shown ? shown->GetComponent<MailBoxPanel>() : nullptr;
    }
    // The coins in the save file on disk.
    int SavedGold() {
        // -1 stands for a missing file, a file that can't be decoded or a save without the coin
        // entry, so none of these can be taken for a saved amount of 0. The existence check comes
        // first because the read result is dereferenced directly.
        if (!testing_support::ExistsOnceWritten(world.dataDir() / "data.dat")) return -1;
        std::string error;
        auto saved =
            SaveFile::Decode(*engine::ReadFile(world.dataDir() / "data.dat"), "BorwinLux", error);
        if (!saved) return -1;
        for (const Collectible& c : saved->collectibles) {
            if (c.id == 1000000) return c.amount;
        }
        return -1;
    }
    void Click(ZTR::MailBoxPanelBase* panel, const std::string& id) {
        // The id must belong to a row the panel still has: GetMailItem gives null for a deleted
        // mail.
        panel->GetMailItem(id)->OnClick();
        world.Frame();
    }
    size_t Requests(const std::string& path) { return backend.received(path).size(); }

    testing_support::GameScene scene{world, /*playerData=*/true};
};

TEST_F(MailPanels, AnEmptyListShowsBothPlaceholders) {
    auto* panel = Open({});
    EXPECT_THAT(ActiveRows(panel), IsEmpty());
    EXPECT_TRUE(Shown(Parts(panel).panelEmpty));
    EXPECT_TRUE(Shown(Parts(panel).panelEmptyContent));
    EXPECT_FALSE(Shown(Parts(panel).detailPanel));
    // at(0) throws when no request arrived, so the test fails there and does not read past the
    // end.
    EXPECT_EQ(backend.received(kAllMail).at(0).query, "lang=en");
}

TEST_F(MailPanels, RowsShowTitleDateAndTheIconOfTheirKind) {
    // One mail of each kind, with n1 already read. Rows are expected in the order the server sent
    // them.
    auto* panel = Open({Mail("r1", MailContentType::Reward, {{"reward", Coins(5)}}),
                        Mail("n1", MailContentType::Normal, {{"read", true}}),
                        Mail("l1", MailContentType::OpenLink), Mail("i1", MailContentType::Input)});
    EXPECT_THAT(ActiveRows(panel), ElementsAre("r1", "n1", "l1", "i1"));
    EXPECT_FALSE(Shown(Parts(panel).panelEmpty));
    auto* row = panel->GetMailItem("r1");
    EXPECT_EQ(row->gameObject().name(), "MailRow_r1");
    EXPECT_EQ(row->uiManager->textTitle->text, "Title r1");
    // The day comes first, without leading zeros: Mail() sets 5 March 2025, which shows as
    // 5/3/2025.
    EXPECT_EQ(row->uiManager->textDate->text, "5/3/2025");
    EXPECT_TRUE(Shown(row->uiManager->iconBox));
    EXPECT_FALSE(Shown(row->uiManager->iconInfo));
    EXPECT_FALSE(Shown(row->uiManager->highlight));
    EXPECT_TRUE(Shown(panel->GetMailItem("n1")->uiManager->iconInfo));
    EXPECT_TRUE(Shown(panel->GetMailItem("n1")->uiManager->highlight))
        << "a read plain mail is done";
    EXPECT_TRUE(Shown(panel->GetMailItem("l1")->uiManager->iconLink));
    EXPECT_TRUE(Shown(panel->GetMailItem("i1")->uiManager->iconInput));
}

TEST_F(MailPanels, APlainMailIsMarkedReadAndUsedOnceInItsDetailPanel) {
    auto* list = Open({Mail("n1", MailContentType::Normal)});
    // Opening a plain mail is enough to send its read and use requests; no button is pressed, and
    // the submit button isn't offered.
    Click(list, "n1");
    MailBoxPanel* detail = Detail();
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(Parts(detail).titleText->text, "Title n1");
    EXPECT_EQ(Parts(detail).contentText->text, "Body of n1");
    EXPECT_FALSE(Shown(Parts(detail).buttonSubmitPanel));
    EXPECT_FALSE(Shown(Parts(detail).rewardPanel));
    ASSERT_TRUE(RunUntilRequests(UsePath("n1"), 1));
    EXPECT_TRUE(list->GetMailItem("n1")->Data()->used) << "the list shares the mail";
    // Back on the list, a second opening sends nothing more.
    Parts(detail).buttonClose->onClick.Invoke();
    // The list doesn't come back at once after a close, so time has to pass before it is active
    // again.
    Run(1);
    EXPECT_TRUE(list->gameObject().activeSelf());
    Click(list, "n1");
    Answer("GET", kAllMail, "[]");
    list->LoadMail();  // a later request shows the server has all there is
    ASSERT_TRUE(RunUntilRequests(kAllMail, 2));
    EXPECT_EQ(Requests("/api/mail/read/n1"), 1u);
    EXPECT_EQ(Requests(UsePath("n1")), 1u);
}

TEST_F(MailPanels, AClaimedRewardMailOffersNoActionAndSaysReceived) {
    // The `used` flag marks the reward as claimed. The reward area stays visible with its new
    // text, and the button goes.
    auto* list = Open({Mail("r1", MailContentType::Reward,
                            {{"reward", Coins(5)}, {"read", true}, {"used", true}})});
    Click(list, "r1");
    MailBoxPanel* detail = Detail();
    ASSERT_NE(detail, nullptr);
    EXPECT_FALSE(Shown(Parts(detail).buttonSubmitPanel));
    EXPECT_TRUE(Shown(Parts(detail).rewardPanel));
    EXPECT_EQ(Parts(detail).rewardText->text, "Reward received");
}

TEST_F(MailPanels, AClaimGrantsOnceSavesAtOnceAndMarksTheRowDone) {
    auto* list = Open({Mail("r1", MailContentType::Reward, {{"reward", Coins(25)}})});
    // Read before the claim, so the checks compare the gain of 25 and don't depend on the coins
    // the player starts with.
    const int before = scene.data->Gold();
    Click(list, "r1");
    MailBoxPanel* detail = Detail();
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(Parts(detail).buttonText->text, "Claim");
    EXPECT_EQ(Parts(detail).rewardText->text, "Rewards can be received");
    // Two presses and the list's Claim all while the first is in flight.
    Parts(detail).buttonSubmit->onClick.Invoke();
    Parts(detail).buttonSubmit->onClick.Invoke();
    list->ClaimAll();
    ASSERT_TRUE(RunUntilRequests(UsePath("r1"), 1));
    // The three attempts above fall while the request is under way. This pause lets the answer
    // arrive, so the two attempts below meet a finished claim instead. Both states must refuse, or
    // the use count would pass 1.
    Run(0.5);
    list->ClaimAll();
    Parts(detail).buttonSubmit->onClick.Invoke();
    // The list answer is scripted anew and the list loaded again, so that the second list request
    // marks a point after all the claim attempts.
    Answer("GET", kAllMail, "[]");
    list->LoadMail();
    ASSERT_TRUE(RunUntilRequests(kAllMail, 2));
    EXPECT_EQ(Requests(UsePath("r1")), 1u);
    EXPECT_EQ(scene.data->Gold(), before + 25);
    EXPECT_FALSE(Shown(Parts(detail).buttonSubmitPanel));
    EXPECT_EQ(Parts(detail).rewardText->text, "Reward received");
    EXPECT_EQ(SavedGold(), before + 25) << "saved right after the grant";
}

TEST_F(MailPanels, ClaimAllOnTheListClaimsAndGrantsEachUnclaimedRewardMail) {
    // Of the six mails, r1, r2 and r3 are claimed: 10 + 20 + 30 = 60 coins. r4 is already used, l1
    // is a link mail, and the reward of "bad" is an object where the others have an array of Key
    // and Value pairs.
    auto* list = Open({Mail("r1", MailContentType::Reward, {{"reward", Coins(10)}}),
                       Mail("r2", MailContentType::Reward, {{"reward", Coins(20)}}),
                       Mail("r3", MailContentType::Reward, {{"reward", Coins(30)}}),
                       Mail("r4", MailContentType::Reward, {{"reward", Coins(40)}, {"used", true}}),
                       Mail("bad", MailContentType::Reward, {{"reward", "{\"Coin\":5}"}}),
                       Mail("l1", MailContentType::OpenLink, {{"link", "https://example.org"}})});
    const int before = scene.data->Gold();
    Parts(list).buttonClaimAll->onClick.Invoke();
    // The order of these three waits doesn't matter, as each looks at the count of its own path.
    ASSERT_TRUE(RunUntilRequests(UsePath("r3"), 1));
    ASSERT_TRUE(RunUntilRequests(UsePath("r1"), 1));
    ASSERT_TRUE(RunUntilRequests(UsePath("r2"), 1));
    // The waits end when the server has the requests. The client still needs time to handle the
    // answers before the coins are compared.
    Run(0.5);
    EXPECT_EQ(scene.data->Gold(), before + 60);
    for (const char* untouched : {"r4", "bad", "l1"}) {
        EXPECT_EQ(Requests(UsePath(untouched)), 0u) << untouched;
    }
    EXPECT_EQ(SavedGold(), before + 60);
}

TEST_F(MailPanels, AnInputMailSendsNothingWhileItsFieldIsEmpty) {
    auto* list = Open({Mail("i1", MailContentType::Input)});
    // Open() scripts the read and use routes but not this one, so it is added before the mail is
    // opened.
    Answer("GET", "/api/mail/processInput/i1", "1");
    Click(list, "i1");
    MailBoxPanel* detail = Detail();
    ASSERT_NE(detail, nullptr);
    EXPECT_TRUE(Shown(Parts(detail).inputPanel));
    EXPECT_EQ(Parts(detail).buttonText->text, "Submit");
    // Pressed once with the field empty and once with text in it. One request in total means the
    // first press was refused and did not block the second.
    Parts(detail).buttonSubmit->onClick.Invoke();
    Parts(detail).inputText->SetText("ABC-123");
    Parts(detail).buttonSubmit->onClick.Invoke();
    ASSERT_TRUE(RunUntilRequests("/api/mail/processInput/i1", 1));
    EXPECT_EQ(Requests("/api/mail/processInput/i1"), 1u) << "the empty submit sent nothing";
    EXPECT_FALSE(Shown(Parts(detail).buttonSubmitPanel));
}

TEST_F(MailPanels, ALinkMailOpensOnlyAWebAddress) {
    auto* list = Open({Mail("l1", MailContentType::OpenLink, {{"link", "https://example.org/a"}}),
                       Mail("l2", MailContentType::OpenLink, {{"link", "file:///etc/passwd"}})});
    for (const char* id : {"l1", "l2"}) {
        // The first click goes to the list. If a detail panel is already showing on the second
        // pass, the click goes to that panel's own row for l2.
        Click(Detail() ? static_cast<ZTR::MailBoxPanelBase*>(Detail()) : list, id);
        MailBoxPanel* detail = Detail();
        ASSERT_NE(detail, nullptr);
        EXPECT_EQ(Parts(detail).buttonText->text, "Open link");
        Parts(detail).buttonSubmit->onClick.Invoke();
        // Both mails are marked as used, including l2, whose address uses the file scheme and is
        // missing from the opened addresses below.
        ASSERT_TRUE(RunUntilRequests(UsePath(id), 1));
    }
    EXPECT_THAT(platform::Device::OpenedURLs(), ElementsAre("https://example.org/a"));
}

TEST_F(MailPanels, DeleteReadWithNoneUsedSendsAnEmptyListAndKeepsTheRows) {
    auto* list = Open({Mail("r1", MailContentType::Reward, {{"reward", Coins(5)}}),
                       Mail("l1", MailContentType::OpenLink)});
    // Neither mail has been used, so there is nothing to delete. The request still goes out with
    // an empty array, and the success answer must not clear any rows.
    Parts(list).buttonDeleteRead->onClick.Invoke();
    ASSERT_TRUE(RunUntilRequests(kDelete, 1));
    EXPECT_EQ(nlohmann::json::parse(backend.received(kDelete).at(0).body), nlohmann::json::array());
    EXPECT_THAT(ActiveRows(list), ElementsAre("r1", "l1"));
    EXPECT_TRUE(Shown(Parts(list).panelEmptyContent));
}

TEST_F(MailPanels, ADeleteInTheDetailPanelHidesTheRowAndTheListReturns) {
    auto* list = Open({Mail("n1", MailContentType::Normal), Mail("n2", MailContentType::Normal),
                       Mail("n3", MailContentType::Normal)});
    Click(list, "n2");
    MailBoxPanel* detail = Detail();
    ASSERT_NE(detail, nullptr);
    // The list is switched off a moment after the detail opens, so the check waits for 0.6
    // seconds.
    Run(0.6);
    EXPECT_FALSE(list->gameObject().activeSelf()) << "hidden while the detail shows";
    Parts(detail).buttonDeleteMail->onClick.Invoke();
    ASSERT_TRUE(RunUntilRequests(kDelete, 1));
    // The body is an array of ids even for a single mail: ["n2"].
    EXPECT_EQ(nlohmann::json::parse(backend.received(kDelete).at(0).body),
              nlohmann::json::array({"n2"}));
    EXPECT_THAT(ActiveRows(list), ElementsAre("n1", "n3"));
    EXPECT_EQ(list->GetMailItem("n3")->Data()->id, "n3") << "later rows are still found";
    EXPECT_EQ(list->GetMailItem("n2"), nullptr);
    // These two runs bracket the list's return: 0.2 seconds after the checks above it is still
    // hidden, and after another 0.5 seconds it is back.
    Run(0.2);
    EXPECT_FALSE(list->gameObject().activeSelf());
    Run(0.5);
    EXPECT_TRUE(list->gameObject().activeSelf());
    // A mail opened next no longer brings the deleted one back.
    Click(list, "n3");
    ASSERT_NE(Detail(), nullptr);
    // The new detail panel has rows of its own, so this checks them separately from the list's
    // rows.
    EXPECT_THAT(ActiveRows(Detail()), ElementsAre("n1", "n3"));
}

TEST(MailBoxPanelParts, AMissingPartIsNamedAndLeavesCloseUnwired) {
    testing_support::TestWorld world;
    world.OpenEmptyScene();
    struct Case {
        const char* message;
        void (*strip)(ZTR::MailBoxPanelUI&);
    };
    // The list type is spelled out because the inner braces have no type of their own to deduce.
    // The lambdas capture nothing, which lets them convert to the plain function pointer in Case.
    for (const Case& c : std::initializer_list<Case>{
             {"Error not setup 'Button ClaimAll' of UIManager in MailBoxPanel",
              [](ZTR::MailBoxPanelUI& ui) { ui.buttonClaimAll = nullptr; }},
             {"Error not setup 'Detail Panel' of UIManager in MailBoxPanel",
              [](ZTR::MailBoxPanelUI& ui) { ui.detailPanel = nullptr; }},
         }) {
        // A new capture for each case, so a message from the previous case can't satisfy this one.
        testing_support::LogCapture log;
        auto copy = MailBoxPanel::ListTemplate()->Instantiate(nullptr, false);
        auto* panel = copy->GetComponent<MailBoxPanel>();
        // The part is taken away before SetActive(true), because the check that logs the message
        // runs on activation.
        c.strip(*panel->uiManager);
        copy->SetActive(true);
        EXPECT_TRUE(log.Contains(c.message)) << c.message;
        // A panel that failed its check must not react to its close button, so the copy is still
        // alive after the press.
        panel->uiManager->buttonClose->onClick.Invoke();
        EXPECT_FALSE(copy->IsDestroying()) << c.message;
    }
}

}  // namespace
