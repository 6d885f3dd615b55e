/*
 * Exercises signing in, the exchange of progress with the cloud, the login and logout panels, and
 * account deletion. The cloud is a folder of JSON files, one per user, so tests plant or inspect a
 * cloud record by touching its file, while scripted dialogs and injected faults decide how the
 * platform answers. Results arrive through callbacks or panel states, so the helpers run frames
 * until a condition holds. The number of done tasks measures progress throughout: the fixture's
 * live record has 11, and cloud records are made with more or fewer to steer the outcome.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "GameScene.h"
#include "TestWorld.h"
#include "core/DataController.h"
#include "core/FirebaseServiceController.h"
#include "core/JsonRecord.h"
#include "core/SaveFile.h"
#include "core/SceneController.h"
#include "engine/Controls.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Storage.h"
#include "engine/Text.h"
#include "engine/World.h"
#include "online/AccountTransactionController.h"
#include "online/AppleSignInController.h"
#include "online/LoginPanelController.h"
#include "platform/FirebaseAuth.h"
#include "platform/FirebaseDatabase.h"
#include "platform/SignIn.h"

using platform::FirebaseAuth;
using platform::FirebaseDatabase;
using platform::SignInProvider;
using testing_support::GameScene;
using testing_support::LogCapture;
using testing_support::TestWorld;

namespace {

// One address serves for all providers. The user id is derived from provider and address together,
// which is why the helpers below take a provider.
constexpr const char* kAccount = "ana@example.test";

// A record with `doneTasks` done tasks and one item on its first board.
GameData Record(int doneTasks, int level = 2) {
    GameData record({{2000000, 10}, {3000000, 100}});
    record.Level = level;
    for (int i = 0; i < doneTasks; ++i) record.DoneTasks.push_back("task" + std::to_string(i));
    auto item = std::make_shared<IngameItemData>();
    item->ID = "101";
    record.IIDOnBoard.push_back(item);
    return record;
}

// A loaded player record, Firebase available, the cloud in the data folder.
struct SignInFixture : testing::Test {
    // The service pointers are set by hand after the first frame. Tests put nullptr in them to
    // play a missing service.
    SignInFixture() {
        w.Frame();
        firebase().auth = &FirebaseAuth::DefaultInstance();
        firebase().database = &FirebaseDatabase::DefaultInstance();
        data().SetGameData(Record(11));
        data().isInitData = true;
    }
    DataController& data() { return *scene.data; }
    FirebaseServiceController& firebase() { return *scene.firebase; }
    std::string UserId(SignInProvider provider = SignInProvider::Google) const {
        return FirebaseAuth::UserIdOf(provider, kAccount);
    }
    std::filesystem::path Node(SignInProvider provider = SignInProvider::Google) const {
        return w.dataDir() / "cloud" / (UserId(provider) + ".json");
    }
    // Writes the file directly, without going through the database, so neither the upload rules
    // nor an injected fault applies. A failed assertion here ends only this helper, not the
    // calling test.
    void PutNode(const std::string& value) {
        std::filesystem::create_directories(Node().parent_path());
        ASSERT_TRUE(engine::WriteFileAtomic(Node(), value));
    }
    // A missing node and an empty one both read as an empty string, so tests that care about
    // absence check the path itself.
    std::string NodeText() const { return engine::ReadFile(Node()).value_or(""); }
    // Signs `kAccount` in to Firebase through Google.
    void SignIn() {
        // This creates only the Firebase user. It does not set the preference that marks an
        // account as linked, so tests needing a link set that themselves.
        bool done = false;
        firebase().auth->SignInWithCredential(
            {SignInProvider::Google,
             platform::SignInDialogs::TokenOf(SignInProvider::Google, kAccount), ""},
            [&](const platform::AuthOutcome&) { done = true; });
        RunUntil([&] { return done; });
    }
    // The condition is tested before each frame, so one that already holds costs no frame. After
    // 600 frames the wait gives up and the assertion fails, which keeps a lost callback from
    // hanging the test.
    void RunUntil(const std::function<bool()>& condition) {
        for (int i = 0; i < 600 && !condition(); ++i) w.Frame();
        ASSERT_TRUE(condition());
    }
    engine::GameObject* Find(const std::string& name) { return w.world().FindActiveObject(name); }
    // Only active objects are found, so pressing a hidden button fails here. The frame afterwards
    // lets the click take effect before the caller looks at the result.
    void Press(const std::string& name) {
        engine::GameObject* object = Find(name);
        ASSERT_NE(object, nullptr) << name;
        object->GetComponent<engine::Button>()->onClick.Invoke();
        w.Frame();
    }

    TestWorld w;
    GameScene scene{w, /*playerData=*/true};
};

// Holds the outcome of one exchange. The ended flag is separate from ok because a failure also
// ends the wait.
struct Exchange {
    bool ended = false;
    bool ok = false;
    bool firstLogin = false;
    std::string message;
};

// Whichever callback runs fills the whole result in one assignment, and ended then releases the
// wait. The callbacks capture a local by reference, so the exchange has to finish before this
// function returns.
Exchange RunExchange(SignInFixture& f) {
    Exchange result;
    f.firebase().SaveDataToDatabase(
        [&](const std::string& message, bool first) {
            result = {true, true, first, message};
        },
        [&](const std::string& message) {
            result = {true, false, false, message};
        });
    f.RunUntil([&] { return result.ended; });
    // Let the upload the exchange started land.
    f.w.RunFor(1);
    return result;
}

}  // namespace

TEST_F(SignInFixture, TheCloudExchangeKeepsTheRecordWithMoreDoneTasks) {
    struct Case {
        const char* name;
        std::optional<int> remoteDone;  // none: no node
        bool firstLogin;
        int liveDone;    // done tasks of the live record afterwards
        int uploaded;    // done tasks the node holds afterwards
        bool keptAside;  // "dataBeforeCloud.dat" written
    };
    // The cloud record wins only with strictly more done tasks: 12 against 11 replaces the live
    // record, while 11 against 11 or 4 against 11 keeps it. "remote ahead" has to stay last,
    // because the check after the loop reads the file it leaves behind and each new case deletes
    // that file.
    const Case cases[] = {
        {"equal", 11, false, 11, 11, false},
        {"local ahead", 4, false, 11, 11, false},
        {"no node", std::nullopt, true, 11, 11, false},
        {"remote ahead", 12, false, 12, 12, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The record, the flag, the node and the kept-aside file all outlive a case, so each is
        // reset before the next.
        data().SetGameData(Record(11));
        firebase().cloudRecordReplaced = false;
        std::filesystem::remove(Node());
        std::filesystem::remove(w.dataDir() / "dataBeforeCloud.dat");
        if (c.remoteDone) PutNode(SaveFile::ToJson(Record(*c.remoteDone)));
        SignIn();
        const Exchange result = RunExchange(*this);
        EXPECT_TRUE(result.ok);
        EXPECT_EQ(result.message, "Data has saved");
        EXPECT_EQ(result.firstLogin, c.firstLogin);
        EXPECT_EQ(data().GetGameData().DoneTasks.size(), size_t(c.liveDone));
        std::string error;
        // The node holds plain JSON, so it is parsed directly; the local files go through
        // SaveFile::Decode instead.
        auto node = json_record::Parse<GameData>(NodeText(), error, engine::JsonSource::SaveFile);
        ASSERT_TRUE(node) << error;
        EXPECT_EQ(node->DoneTasks.size(), size_t(c.uploaded));
        EXPECT_EQ(std::filesystem::exists(w.dataDir() / "dataBeforeCloud.dat"), c.keptAside);
        EXPECT_EQ(firebase().cloudRecordReplaced, c.keptAside);
    }
    // The record kept aside is the one the cloud replaced, in the save format.
    std::string error;
    auto before = SaveFile::Decode(*engine::ReadFile(w.dataDir() / "dataBeforeCloud.dat"),
                                   "BorwinLux", error);
    ASSERT_TRUE(before) << error;
    EXPECT_EQ(before->DoneTasks.size(), 11u);
}

TEST_F(SignInFixture, ClosingThePanelAfterACloudReplacementRestartsTheScenes) {
    // Registered with an empty builder, so loading this scene creates nothing.
    w.world().RegisterScene("Reset", [](engine::Scene&) {});
    // 12 done tasks against the live 11 make the exchange replace the live record, which is the
    // condition for the restart.
    PutNode(SaveFile::ToJson(Record(12)));
    SignIn();
    LoginPanelController* panel = LoginPanelController::Spawn();
    w.Frame();
    RunExchange(*this);
    // The loading state is checked straight after the click, before another frame could finish the
    // load.
    panel->OnClickClose();
    EXPECT_TRUE(SceneController::Instance()->IsLoading());
}

TEST_F(SignInFixture, ACloudValueThatIsNoWholeRecordChangesNothing) {
    // Both planted records have 20 done tasks, more than the live 11, so they would win on
    // progress. Only the empty board or the level of 0 makes the exchange refuse them.
    GameData emptyBoard = Record(20);
    emptyBoard.IIDOnBoard.clear();
    const std::string values[] = {"{not json", "42", SaveFile::ToJson(Record(20, 0)),
                                  SaveFile::ToJson(emptyBoard)};
    SignIn();
    for (const std::string& value : values) {
        SCOPED_TRACE(value.substr(0, 20));
        PutNode(value);
        LogCapture log;
        const Exchange result = RunExchange(*this);
        EXPECT_FALSE(result.ok);
        EXPECT_EQ(result.message, "Can't read the saved progress");
        EXPECT_EQ(NodeText(), value);
        EXPECT_EQ(data().GetGameData().DoneTasks.size(), 11u);
        EXPECT_FALSE(std::filesystem::exists(w.dataDir() / "dataBeforeCloud.dat"));
        // The log may report the failure but must not quote the content of the node.
        for (const std::string& line : log.lines())
            EXPECT_EQ(line.find("not json"), std::string::npos);
    }
}

TEST_F(SignInFixture, TheExchangeReportsMissingServicesAndReadFaults) {
    Exchange result;
    // Clears the previous outcome first; otherwise ended would still be true and the wait would
    // return at once with the old message.
    auto run = [&] {
        result = {};
        firebase().SaveDataToDatabase(
            [&](const std::string& m, bool) {
                result = {true, true, false, m};
            },
            [&](const std::string& m) {
                result = {true, false, false, m};
            });
        RunUntil([&] { return result.ended; });
    };
    firebase().auth = nullptr;
    run();
    EXPECT_EQ(result.message,
              "SignInWithCredentialAsync encountered an error: FirebaseAuth is not found");
    // Auth is put back before the database is taken away, so one service is missing at a time and
    // each message can be told apart. SignIn below needs it as well.
    firebase().auth = &FirebaseAuth::DefaultInstance();
    firebase().database = nullptr;
    run();
    EXPECT_EQ(result.message,
              "SignInWithCredentialAsync encountered an error: FirebaseDatabase is not found");
    firebase().database = &FirebaseDatabase::DefaultInstance();
    SignIn();
    // The fault is armed after the sign-in and hits the next read, which is the one the exchange
    // makes.
    FirebaseDatabase::DefaultInstance().FailNext(FirebaseDatabase::Operation::Read, "offline");
    run();
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.message, "Can't connect to database: offline");
}

TEST_F(SignInFixture, UploadsNeedALinkOrForceAndNeverReplaceMoreProgress) {
    SignIn();
    // A Firebase user exists at this point, yet nothing is uploaded: without force, the
    // linked-account preference decides.
    FirebaseServiceController::PostData(false);  // no account linked
    w.RunFor(1);
    EXPECT_FALSE(std::filesystem::exists(Node()));

    FirebaseServiceController::PostData(true);
    w.RunFor(1);
    EXPECT_EQ(NodeText(), SaveFile::ToJson(data().GetGameData()));

    // 30 done tasks in the cloud against 11 in the live record: force skips the check for a link,
    // but not the comparison of progress.
    const std::string ahead = SaveFile::ToJson(Record(30));
    PutNode(ahead);
    LogCapture log;
    FirebaseServiceController::PostData(true);
    w.RunFor(1);
    EXPECT_EQ(NodeText(), ahead);
    EXPECT_TRUE(log.Contains("more done tasks"));
}

TEST_F(SignInFixture, AFailedUploadStaysPendingForTheNextTick) {
    SignIn();
    // Cleared beforehand, so the true value at the end comes from the failed upload and not from
    // earlier changes to the record.
    data().shouldPostData = false;
    FirebaseDatabase::DefaultInstance().FailNext(FirebaseDatabase::Operation::Write, "offline");
    FirebaseServiceController::PostData(true);
    w.RunFor(1);
    EXPECT_FALSE(std::filesystem::exists(Node()));
    EXPECT_TRUE(data().shouldPostData);
}

// The account has no node, so the exchange reports a first login and the panel offers the reward.
// Claiming sets LoginRewardClaimed, and that preference, not the account, is what blocks a second
// reward.
TEST_F(SignInFixture, AGoogleLinkOffersTheRewardOncePerInstallation) {
    platform::SignInDialogs::ScriptNext(SignInProvider::Google, {{}, kAccount});
    LoginPanelController* panel = LoginPanelController::Spawn();
    w.Frame();
    EXPECT_EQ(panel->CurrentState(), "InitState");
    Press("LoginGoogle");
    RunUntil([&] { return panel->CurrentState() == "NewAccountState"; });
    EXPECT_TRUE(AccountTransactionController::IsLoggedInGoogle());
    const int gems = data().Gem();
    Press("LoginClaim");
    panel->OnClickClaim();  // a second press pays nothing
    EXPECT_EQ(data().Gem(), gems + LoginPanelController::kLinkRewardGems);
    EXPECT_EQ(engine::Prefs().GetInt("LoginRewardClaimed"), 1);

    // Another new account on this installation continues without a reward.
    w.RunFor(1);
    // This account has no node either, so only the claimed flag can lead to WelcomeBackState
    // instead of NewAccountState.
    platform::SignInDialogs::ScriptNext(SignInProvider::Google, {{}, "bo@example.test"});
    LoginPanelController* second = LoginPanelController::Spawn();
    w.Frame();
    second->OnClickLoginGoogle();
    RunUntil([&] { return second->CurrentState() == "WelcomeBackState"; });
}

TEST_F(SignInFixture, AFailedGoogleExchangeShowsTheReasonAndClearsTheLink) {
    platform::SignInDialogs::ScriptNext(SignInProvider::Google, {{}, kAccount});
    // The dialog itself succeeds; the unreadable node makes the exchange after it fail. The link
    // must then be gone, or later uploads would treat the account as connected.
    PutNode("{broken");
    LoginPanelController* panel = LoginPanelController::Spawn();
    w.Frame();
    panel->OnClickLoginGoogle();
    RunUntil([&] { return panel->CurrentState() == "FailState"; });
    EXPECT_EQ(panel->failMessage->text, "Can't read the saved progress");
    EXPECT_FALSE(AccountTransactionController::IsLoggedInGoogle());

    // A canceled Google dialog leaves the panel as it is.
    auto* fresh = LoginPanelController::Spawn();
    w.Frame();
    platform::SignInDialogs::ScriptNext(SignInProvider::Google,
                                        {platform::SignInDialogs::Answer::Kind::Cancel, ""});
    fresh->OnClickLoginGoogle();
    // There is no change to wait for when the state should stay the same, so a fixed two seconds
    // pass before the check.
    w.RunFor(2);
    EXPECT_EQ(fresh->CurrentState(), "InitState");
}

TEST_F(SignInFixture, AFacebookLoginGoesThroughProcessingToTheOutcome) {
    platform::SignInDialogs::ScriptNext(SignInProvider::Facebook, {{}, kAccount});
    PutNode(SaveFile::ToJson(Record(3)));
    // PutNode writes to the Google user's path, so the file is moved to the Facebook user's. With
    // a node present this is not a first login, and the panel ends in WelcomeBackState.
    std::filesystem::rename(Node(), Node(SignInProvider::Facebook));
    LoginPanelController* panel = LoginPanelController::Spawn();
    w.Frame();
    panel->OnClickFacebookLogin();
    EXPECT_EQ(panel->CurrentState(), "ProcessingState");
    RunUntil([&] { return panel->CurrentState() == "WelcomeBackState"; });
    EXPECT_TRUE(AccountTransactionController::IsLoggedInFB());

    // Ends the session left by the first login, so the second one starts logged out and meets the
    // scripted failure.
    platform::FacebookSdk::SetLoggedIn("");
    platform::SignInDialogs::ScriptNext(
        SignInProvider::Facebook, {platform::SignInDialogs::Answer::Kind::Fail, "No network"});
    auto* again = LoginPanelController::Spawn();
    w.Frame();
    again->OnClickFacebookLogin();
    RunUntil([&] { return again->CurrentState() == "FailState"; });
    EXPECT_EQ(again->failMessage->text, "No network");
}

TEST_F(SignInFixture, LoggingOutOfGoogleClearsEveryLink) {
    SignIn();
    // Signing in to Firebase leaves this preference untouched, so the link is set by hand. LogOut
    // has to clear both it and the Firebase user.
    engine::Prefs().SetInt("LoginGoogle", 1);
    AccountTransactionController::LogOut();
    EXPECT_FALSE(AccountTransactionController::IsLoggedIn());
    EXPECT_FALSE(FirebaseAuth::DefaultInstance().CurrentUser());
    EXPECT_EQ(platform::SignInDialogs::Calls().Count("google_signout"), 1u);
}

// Deletion removes the node, the game's own files and the preferences, and leaves an empty record.
// An unrelated file such as notes.txt stays, and so does LoginRewardClaimed, so deleting an
// account does not earn the link reward again.
TEST_F(SignInFixture, DeletingTheAccountWipesTheCloudAndTheDevice) {
    SignIn();
    engine::Prefs().SetInt("LoginGoogle", 1);
    engine::Prefs().SetInt("LoginRewardClaimed", 1);
    engine::Prefs().SetString("Other", "x");
    PutNode(SaveFile::ToJson(Record(11)));
    for (const char* file : {"ads.dat", "dataBackUp.dat", "profile_pic.png", "notes.txt"})
        ASSERT_TRUE(engine::WriteFileAtomic(w.dataDir() / file, "x"));
    firebase().DeleteAccount();
    w.RunFor(1);
    // File work may still be queued on the background writer, so it is flushed before the folder
    // is inspected.
    engine::BackgroundWriter::Shared().Flush();
    EXPECT_FALSE(std::filesystem::exists(Node()));
    EXPECT_FALSE(std::filesystem::exists(w.dataDir() / "ads.dat"));
    EXPECT_FALSE(std::filesystem::exists(w.dataDir() / "profile_pic.png"));
    EXPECT_TRUE(std::filesystem::exists(w.dataDir() / "notes.txt"));
    EXPECT_FALSE(engine::Prefs().HasKey("Other"));
    EXPECT_EQ(engine::Prefs().GetInt("LoginRewardClaimed"), 1);
    EXPECT_FALSE(AccountTransactionController::IsLoggedIn());
    EXPECT_FALSE(FirebaseAuth::DefaultInstance().CurrentUser());
    EXPECT_TRUE(data().GetGameData().DoneTasks.empty());
}

TEST_F(SignInFixture, AFailedDeletionChangesNothing) {
    SignIn();
    const std::string node = SaveFile::ToJson(Record(11));
    PutNode(node);
    // With the cloud removal failing, the local record and the signed-in user must survive too,
    // and the player sees a message panel.
    FirebaseDatabase::DefaultInstance().FailNext(FirebaseDatabase::Operation::Remove, "offline");
    firebase().DeleteAccount();
    w.RunFor(1);
    EXPECT_EQ(NodeText(), node);
    EXPECT_EQ(data().GetGameData().DoneTasks.size(), 11u);
    EXPECT_TRUE(FirebaseAuth::DefaultInstance().CurrentUser());
    EXPECT_NE(Find("MessagePanel"), nullptr);
}

TEST_F(SignInFixture, TheLogoutPanelShowsTheLinkedAccountsButton) {
    struct Case {
        bool facebook, google, facebookShown;
    };
    // Exactly one button shows in each case. Facebook is also the choice when nothing is linked;
    // Google appears only when it is the sole link.
    for (const Case& c :
         {Case{false, false, true}, Case{true, false, true}, Case{false, true, false}}) {
        platform::FacebookSdk::SetLoggedIn(c.facebook ? kAccount : "");
        engine::Prefs().SetInt("LoginGoogle", c.google ? 1 : 0);
        LogoutPanelController* panel = LogoutPanelController::Spawn();
        w.Frame();
        EXPECT_EQ(panel->goBtnFacebook->activeSelf(), c.facebookShown);
        EXPECT_EQ(panel->goBtnGoogle->activeSelf(), !c.facebookShown);
        // Each panel is destroyed and a frame run before the next is spawned, so two never
        // overlap.
        engine::Object::Destroy(&panel->gameObject());
        w.Frame();
    }
}

TEST_F(SignInFixture, TheAppleLoginIsHiddenUnlessSupported) {
    LoginPanelController::Spawn();
    w.Frames(3);
    // The lookup sees active objects only, so nullptr means hidden or absent. Finding the Google
    // button shows that the panel itself did open.
    EXPECT_EQ(Find("LoginApple"), nullptr);
    EXPECT_NE(Find("LoginGoogle"), nullptr);
}

TEST_F(SignInFixture, AQuickAppleLoginKeepsTheRestoredUserOrLogsInAgainWhenRevoked) {
    platform::AppleAuth::SetSupported(true);
    ASSERT_TRUE(testing_support::SignInToCloud(w, firebase()));
    // These two preferences imitate an Apple link left by an earlier run, and the sign-in above
    // supplies the restored Firebase user.
    engine::Prefs().SetInt("LoginApple", 1);
    engine::Prefs().SetString("AppleUserId", kAccount);
    // The authorized case must come first, because the revocation is still in force afterwards.
    // Dialog logins are counted from the start of the test, 0 and then 1, while Firebase sign-ins
    // are compared with a count taken in each round, since the setup has already signed in.
    for (bool revoked : {false, true}) {
        SCOPED_TRACE(revoked ? "revoked" : "authorized");
        if (revoked) platform::AppleAuth::Revoke(kAccount);
        const size_t signIns = FirebaseAuth::DefaultInstance().Calls().Count("sign_in");
        auto* apple = engine::GameObject::Create("Apple")->AddComponent<AppleSignInController>();
        w.RunFor(2);
        EXPECT_EQ(platform::SignInDialogs::Calls().Count("apple_login"), revoked ? 1u : 0u);
        // An authorized account keeps the Firebase user restored at start.
        EXPECT_EQ(FirebaseAuth::DefaultInstance().Calls().Count("sign_in"),
                  signIns + (revoked ? 1 : 0));
        EXPECT_FALSE(engine::Prefs().HasKey("AppleUserIdKeyToken"));
        engine::Object::Destroy(&apple->gameObject());
        w.Frame();
    }
}

TEST(AppleNonce, RandomStringsUseTheAlphabetAndNeedALength) {
    // These are 64 characters: 10 digits, 25 capitals without W, 26 small letters and 3 signs.
    const std::string alphabet = "0123456789ABCDEFGHIJKLMNOPQRSTUVXYZabcdefghijklmnopqrstuvwxyz-._";
    const auto nonce = AppleSignInController::GenerateRandomString(32);
    ASSERT_TRUE(nonce);
    EXPECT_EQ(nonce->size(), 32u);
    EXPECT_EQ(nonce->find_first_not_of(alphabet), std::string::npos);
    // A length of 0 yields no value at all, not an empty string.
    EXPECT_FALSE(AppleSignInController::GenerateRandomString(0));
    // The digest is written as lowercase hexadecimal; the expected text is the well-known SHA-256
    // result for "abc".
    EXPECT_EQ(AppleSignInController::GenerateSHA256NonceFromRawNonce("abc"),
              "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}
