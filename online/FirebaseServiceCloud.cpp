// The sign-in half of FirebaseServiceController: Firebase Authentication with
// the Facebook and Google credentials, the cloud copy of the player's record
// in the Realtime Database, and account deletion.

#include <filesystem>
#include <optional>

#include "core/DataController.h"
#include "core/FirebaseServiceController.h"
#include "core/GameData.h"
#include "core/JsonRecord.h"
#include "core/SaveFile.h"
#include "core/SceneController.h"
#include "core/SceneNames.h"
#include "core/ui/MessagePanel.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Settings.h"
#include "engine/Storage.h"
#include "online/AccountTransactionController.h"
#include "online/FacebookController.h"
#include "online/LoginPanelController.h"
#include "online/ProfilePicture.h"
#include "platform/FirebaseAuth.h"
#include "platform/FirebaseDatabase.h"
#include "platform/SignIn.h"

namespace {

constexpr const char* kNoAuth =
    "SignInWithCredentialAsync encountered an error: FirebaseAuth is not found";
constexpr const char* kNoDatabase =
    "SignInWithCredentialAsync encountered an error: FirebaseDatabase is not found";
constexpr const char* kUnreadableCloud = "Can't read the saved progress";
constexpr const char* kRecordBeforeCloud = "dataBeforeCloud.dat";

using Controller = FirebaseServiceController;

// Callers may pass an empty callback: it is skipped instead of being invoked. SavedCallback takes
// a second argument, so SaveDataToDatabase does the same check by hand.
void Call(const Controller::MessageCallback& callback, const std::string& message) {
    if (callback) callback(message);
}

// LoginGoogle becomes 1 only at the end of FirebaseServiceController::LoginGoogle, after both
// sign-ins and the cloud exchange succeeded. A failure after the Google step writes 0. Saving here
// makes the flag outlast the session.
void SetLoginGoogle(int value) {
    engine::Prefs().SetInt("LoginGoogle", value);
    engine::Prefs().Save();
}

// The record a cloud value holds when it is a whole one: the save reader
// takes it without errors, its level is 1 or more and its first board holds
// items. `problem` says what is wrong, never quoting the value.
std::optional<GameData> ReadCloudRecord(const std::string& value, std::string& problem) {
    // `problem` must be empty on entry, because the return below takes any text in it as a
    // rejection, even for a good record. Callers therefore pass a fresh string. The checks stop at
    // the first fault, so a record with level 0 and an empty board reports only the level.
    std::string error;
    auto record = json_record::Parse<GameData>(value, error, engine::JsonSource::SaveFile);
    if (!record) {
        problem = "not a saved record";
    } else if (record->Level < 1) {
        problem = "its level is below 1";
    } else if (record->IIDOnBoard.empty()) {
        problem = "its first board is empty";
    }
    return problem.empty() ? record : std::nullopt;
}

// The live record in the save format as "dataBeforeCloud.dat", written before
// a cloud record replaces it.
void KeepRecordBeforeCloud(const GameData& record) {
    // The name is fixed, so one kept record exists at a time, and it holds ".dat", so
    // RemovePlayerFiles deletes it with the other player files when the account is deleted.
    const std::filesystem::path file = engine::PersistentDataPath() / kRecordBeforeCloud;
    const std::string key = engine::GameSettings().GetString("save", "key");
    if (engine::WriteFileAtomic(file, SaveFile::Encode(record, key))) {
        engine::log::Info(std::string("the record before the cloud copy is kept as ") +
                          kRecordBeforeCloud);
    } else {
        engine::log::Error(std::string("the record before the cloud copy could not be kept as ") +
                           kRecordBeforeCloud);
    }
}

// Only raises a flag on DataController; nothing is uploaded here. Without a DataController the
// request is dropped.
void PostAgainLater() {
    if (DataController* data = DataController::Instance()) data->shouldPostData = true;
}

// Writes `json` (the live record, `localDone` done tasks) over the node's
// value `before` unless that is a record the upload must not replace.
void UploadOver(platform::FirebaseDatabase& database, const std::string& node,
                const std::optional<std::string>& before, std::string json, size_t localDone) {
    // An empty `before` means the node has no value yet, so there is nothing to protect and the
    // record goes straight to the write. Both refusals below return without PostAgainLater, since
    // a retry would meet the same cloud value.
    if (before) {
        std::string problem;
        const auto remote = ReadCloudRecord(*before, problem);
        if (!remote) {
            engine::log::Warning("the cloud copy is no whole record (" + problem +
                                 "); it is not replaced");
            return;
        }
        // Progress is compared by the number of done tasks, and a tie goes to the local record.
        // With 12 tasks in the cloud and 10 here the upload is refused; with 10 and 10 it goes
        // ahead.
        if (remote->DoneTasks.size() > localDone) {
            engine::log::Warning(engine::Cat("the cloud copy has more done tasks (",
                                             remote->DoneTasks.size(), " > ", localDone,
                                             "); it is not replaced"));
            return;
        }
    }
    // `before` is handed over with the new text so that the write depends on the value that was
    // judged above. If another device changed the node in between, this record must not land on a
    // value nobody compared.
    database.SetRawJsonValueIf(node, std::move(json), before,
                               [](const platform::FirebaseDatabase::WriteOutcome& out) {
                                   if (out.status == platform::TaskStatus::Completed) return;
                                   engine::log::Warning("the cloud copy was not written (" +
                                                        out.error + "); it is tried again later");
                                   PostAgainLater();
                               });
}

void ConfigureGoogleSignIn() {
    // Both Google sign-in entry points call this first, so the check keeps a second sign-in from
    // configuring the library again.
    if (platform::GoogleSignIn::IsConfigured()) return;
    platform::GoogleSignIn::Configure(
        engine::GameSettings().GetString("signin", "google_web_client_id"), true);
}

// Logs how a Google sign-in ended; true when it completed.
bool GoogleSignInCompleted(const platform::SignInResult& google) {
    if (google.status == platform::SignInResult::Status::Canceled) {
        engine::log::Info("Login google canceled");
        return false;
    }
    if (google.status == platform::SignInResult::Status::Faulted) {
        engine::log::Info("Login google faulted: " + google.error);
        return false;
    }
    engine::log::Info("Google login completed: " + google.userId);
    return true;
}

// Logs how the Firebase sign-in with a Google credential ended; true when it
// completed.
bool FirebaseSignInCompleted(const platform::AuthOutcome& outcome) {
    // LoginGoogle uses the result to decide whether to go on, while LogInGoogleSilently passes the
    // function directly as its callback, where only the logging matters.
    if (outcome.status == platform::TaskStatus::Completed) {
        engine::log::Info("Autask completed " + outcome.user.userId);
        return true;
    }
    engine::log::Info(outcome.status == platform::TaskStatus::Canceled ? "Autask canceled"
                                                                       : "Autask faulted");
    return false;
}

// Every file directly in the data folder whose name holds ".dat", and the
// profile picture.
void RemovePlayerFiles() {
    // Writes still queued must reach the disk before the scan; one that finished later would bring
    // a deleted file back.
    engine::BackgroundWriter::Shared().Flush();
    std::error_code error;
    // With the error_code form a folder that can't be opened gives an empty range instead of an
    // exception, so nothing is removed and the reset goes on.
    for (const auto& entry :
         std::filesystem::directory_iterator(engine::PersistentDataPath(), error)) {
        const std::string name = entry.path().filename().string();
        // The match is anywhere in the name, so "a.dat" and "a.dat.bak" both go. Subfolders are
        // not entered.
        if (!entry.is_regular_file() ||
            (name.find(".dat") == std::string::npos && name != "profile_pic.png"))
            continue;
        std::error_code removal;
        if (!std::filesystem::remove(entry.path(), removal))
            engine::log::Error("can't delete " + name + ": " + removal.message());
    }
}

}  // namespace

void FirebaseServiceController::SignInWithFBToken(const std::string& token, MessageCallback ok,
                                                  MessageCallback fail) {
    if (!auth) {
        Call(fail, kNoAuth);
        return;
    }
    // The reply can arrive after the controller is destroyed. The callback holds this Ref instead
    // of a plain `this` and checks it first; when the controller is gone, neither `ok` nor `fail`
    // is called.
    engine::Ref<FirebaseServiceController> self(this);
    auth->SignInWithCredential(
        {platform::SignInProvider::Facebook, token, ""},
        [self, ok, fail](const platform::AuthOutcome& outcome) {
            if (!self.Get()) return;
            if (outcome.status == platform::TaskStatus::Canceled) {
                engine::log::Error("SignInWithCredentialAsync was canceled.");
                Call(fail, "SignInWithCredentialAsync was canceled.");
                return;
            }
            if (outcome.status == platform::TaskStatus::Faulted) {
                const std::string message =
                    "SignInWithCredentialAsync encountered an error: " + outcome.error;
                engine::log::Error(message);
                Call(fail, message);
                return;
            }
            engine::log::Info(engine::Cat("User signed in successfully: ", outcome.user.displayName,
                                          " (", outcome.user.userId, ")"));
            Call(ok, "Logged in successfully");
        });
}

// Reconciles the local record with the cloud copy, despite the name: whichever has more done tasks
// wins, so this call may replace the live record instead of uploading it. An unreadable cloud copy
// changes neither side and ends in `fail`.
void FirebaseServiceController::SaveDataToDatabase(SavedCallback ok, MessageCallback fail) {
    if (!auth) return Call(fail, kNoAuth);
    if (!database) return Call(fail, kNoDatabase);
    const auto user = auth->CurrentUser();
    if (!user) {
        engine::log::Error("the cloud copy cannot be read: no user is signed in");
        return Call(fail, "Can't connect to database.");
    }
    engine::Ref<FirebaseServiceController> self(this);
    database->GetValue(
        user->userId, [self, ok, fail](const platform::FirebaseDatabase::ReadOutcome& read) {
            FirebaseServiceController* firebase = self.Get();
            DataController* data = DataController::Instance();
            if (!firebase) return;
            if (read.status != platform::TaskStatus::Completed)
                return Call(fail, "Can't connect to database: " + read.error);
            if (!data) return Call(fail, kUnreadableCloud);
            // A first login is one whose node holds no value. An unreadable value doesn't count as
            // one, since it fails below before `ok` is reached.
            const bool firstLogin = !read.value;
            if (read.value) {
                std::string problem;
                auto remote = ReadCloudRecord(*read.value, problem);
                if (!remote) {
                    engine::log::Error("the cloud copy is no whole record (" + problem +
                                       "); nothing is changed");
                    return Call(fail, kUnreadableCloud);
                }
                const size_t localDone = data->GetGameData().DoneTasks.size();
                engine::log::Info(engine::Cat(remote->DoneTasks.size(), " ", localDone));
                // The cloud record wins only when it is strictly ahead. Local 8 against remote 12
                // takes the cloud copy; 12 against 12 keeps the local one and uploads it.
                if (localDone < remote->DoneTasks.size()) {
                    engine::log::Info("Use remote");
                    // The order matters: the old record has to be written out before SetGameData
                    // replaces it, and the task calls and the save have to come after, so that
                    // they work on the cloud record.
                    KeepRecordBeforeCloud(data->GetGameData());
                    data->SetGameData(std::move(*remote));
                    data->ReSetListGameCurrentTasks();
                    data->ReCheckGameTask();
                    data->SaveData(false);
                    firebase->cloudRecordReplaced = true;
                } else {
                    engine::log::Info("Use local");
                    PostData(true);
                }
            } else {
                PostData(true);
            }
            // PostData gives no result back, so `ok` doesn't tell whether an upload started above
            // has landed. A failed one is left to the shouldPostData flag.
            if (ok) ok("Data has saved", firstLogin);
        });
}

// Uploads in two steps, a read and then a conditional write, so that a cloud copy that is further
// on is not overwritten. `force` skips the login check; SaveDataToDatabase needs that because it
// runs before LoginGoogle sets its flag to 1.
void FirebaseServiceController::PostData(bool force) {
    if (!force && !AccountTransactionController::IsLoggedIn()) return;
    FirebaseServiceController* firebase = Instance();
    DataController* data = DataController::Instance();
    if (!firebase || !firebase->auth) {
        engine::log::Error(kNoAuth);
        return;
    }
    if (!firebase->database) {
        engine::log::Error(kNoDatabase);
        return;
    }
    const auto user = firebase->auth->CurrentUser();
    if (!user || !data) return;
    // The text and its task count are taken together, before the read starts. Play may go on while
    // the read is pending, and the comparison must describe the text that is uploaded, not a later
    // state.
    std::string json = SaveFile::ToJson(data->GetGameData());
    const size_t localDone = data->GetGameData().DoneTasks.size();
    // The callback captures this pointer and not the controller, so the database object has to
    // outlive the request.
    platform::FirebaseDatabase* database = firebase->database;
    const std::string node = user->userId;
    database->GetValue(node, [database, node, json = std::move(json), localDone](
                                 const platform::FirebaseDatabase::ReadOutcome& read) mutable {
        if (read.status != platform::TaskStatus::Completed) {
            engine::log::Warning("the cloud copy could not be read (" + read.error +
                                 "); the upload is tried again later");
            PostAgainLater();
            return;
        }
        UploadOver(*database, node, read.value, std::move(json), localDone);
    });
}

// Runs three steps, each started from the callback of the one before: Google sign-in, Firebase
// sign-in with the Google token, then SaveDataToDatabase. If the Google step is canceled or fails,
// LoginGoogle keeps its value and no panel is shown.
void FirebaseServiceController::LoginGoogle() {
    ConfigureGoogleSignIn();
    engine::Ref<FirebaseServiceController> self(this);
    platform::GoogleSignIn::SignIn([self](const platform::SignInResult& google) {
        FirebaseServiceController* firebase = self.Get();
        if (!firebase || !GoogleSignInCompleted(google)) return;
        if (!firebase->auth) {
            SetLoginGoogle(0);
            engine::log::Error(kNoAuth);
            return;
        }
        firebase->auth->SignInWithCredential(
            {platform::SignInProvider::Google, google.token, ""},
            [self](const platform::AuthOutcome& outcome) {
                FirebaseServiceController* firebase = self.Get();
                if (!firebase) return;
                if (!FirebaseSignInCompleted(outcome)) {
                    SetLoginGoogle(0);
                    return;
                }
                firebase->SaveDataToDatabase(
                    [](const std::string&, bool isFirstTimeLoggedIn) {
                        LoginPanelController::ShowLinked("", isFirstTimeLoggedIn);
                        SetLoginGoogle(1);
                    },
                    [](const std::string& message) {
                        LoginPanelController::ShowFail(message);
                        SetLoginGoogle(0);
                    });
            });
    });
}

// Restores the Firebase session from an earlier Google sign-in. Unlike LoginGoogle it shows no
// panel, leaves the LoginGoogle flag alone and doesn't reconcile the record with the cloud.
void FirebaseServiceController::LogInGoogleSilently() {
    ConfigureGoogleSignIn();
    platform::GoogleSignIn::SignInSilently([](const platform::SignInResult& google) {
        if (!GoogleSignInCompleted(google)) return;
        FirebaseServiceController* firebase = Instance();
        if (!firebase || !firebase->auth) {
            engine::log::Error(kNoAuth);
            return;
        }
        firebase->auth->SignInWithCredential({platform::SignInProvider::Google, google.token, ""},
                                             FirebaseSignInCompleted);
    });
}

void FirebaseServiceController::SignOutAuth() {
    if (auth) auth->SignOut();
}

void FirebaseServiceController::DeleteAccount() {
    const auto user = auth ? auth->CurrentUser() : std::nullopt;
    if (!user || !database) {
        engine::log::Error("the account cannot be deleted: no user is signed in");
        MessagePanel::Spawn("No account is linked to this game.");
        return;
    }
    engine::Ref<FirebaseServiceController> self(this);
    // The cloud record goes first, while the user is still signed in. Local data is touched only
    // in ReloadAfterDeleteAcc once this has completed, so a failed removal leaves the game as it
    // was and the player can try again.
    database->RemoveValue(user->userId,
                          [self](const platform::FirebaseDatabase::WriteOutcome& out) {
                              if (FirebaseServiceController* firebase = self.Get())
                                  firebase->ReloadAfterDeleteAcc(out);
                          });
}

void FirebaseServiceController::ReloadAfterDeleteAcc(
    const platform::FirebaseDatabase::WriteOutcome& removal) {
    if (removal.status != platform::TaskStatus::Completed) {
        engine::log::Error("can't delete data: " + removal.error);
        MessagePanel::Spawn("The account could not be deleted. Please try again later.");
        return;
    }
    DataController* data = DataController::Instance();
    if (data) data->ResetData();
    // The link reward stays paid on this installation.
    const int rewardClaimed = engine::Prefs().GetInt(LoginPanelController::kRewardClaimedKey);
    engine::Prefs().DeleteAll();
    if (rewardClaimed == 1) engine::Prefs().SetInt(LoginPanelController::kRewardClaimedKey, 1);
    engine::Prefs().Save();
    RemovePlayerFiles();
    if (AccountTransactionController::IsLoggedInFB()) FacebookController::LogOutFacebook();
    platform::GoogleSignIn::SignOut();
    SignOutAuth();
    // Written after the sign-outs, so both flags end up as 0 whatever those calls leave in them.
    engine::Prefs().SetInt("LoginApple", 0);
    engine::Prefs().SetInt("LoginGoogle", 0);
    engine::Prefs().Save();
    // Loads only after the files are gone; earlier it could pick up the deleted player's save
    // again. The scene is reloaded last, so that it starts from the fresh record.
    if (data) data->LoadData(false);
    engine::log::Info("ReloadAfterDeleteAcc");
    if (SceneController* scenes = SceneController::Instance())
        scenes->ForceLoadScene(scene_names::kReset, true, false);
}
