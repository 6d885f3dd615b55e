/*
 * Joins the Facebook login to Firebase and reads the player's profile from the graph. At
 * registration the SDK is initialised if needed, and ActivateAndSignIn then passes a logged-in
 * player's token to Firebase; LoginWithFaceBook takes a similar path through AuthCallback, but
 * adds the cloud exchange and reports to the login panel. Graph requests go from GraphGet through
 * Get into the coroutine Fetch, which turns the response into a GraphAnswer, and the JSON handlers
 * unpack that with ReadObject. Apart from OnRegistration the methods are static, so the callbacks
 * need no controller instance.
 */
#include "online/FacebookController.h"

#include <string_view>
#include <utility>

#include "core/DataController.h"
#include "core/FirebaseServiceController.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/Http.h"
#include "engine/Log.h"
#include "engine/Routine.h"
#include "engine/Settings.h"
#include "engine/Storage.h"
#include "engine/Uri.h"
#include "liveops/LiveopsController.h"
#include "online/APIController.h"
#include "online/LoginPanelController.h"
#include "online/PlayerName.h"
#include "online/ProfilePicture.h"
#include "platform/SignIn.h"

namespace {

constexpr int kGraphTimeoutSeconds = 30;

// Gives an empty string when no application is running or no host is set, which GraphGet takes as
// the sign to send nothing. Trailing slashes are dropped because the paths begin with one;
// otherwise the joined address would hold two in a row.
std::string GraphHost() {
    engine::Application* app = engine::Application::Current();
    if (!app) return "";
    std::string host = app->settings().GetString("signin", "graph_host");
    while (!host.empty() && host.back() == '/') host.pop_back();
    return host;
}

// The view points into the response's own body, so it must not outlive the response; Fetch copies
// it into a string at once.
std::string_view BodyText(const engine::HttpResponse& response) {
    if (!response.body) return {};
    return {reinterpret_cast<const char*>(response.body->data()), response.body->size()};
}

// The parameters are taken by value because the coroutine goes on after its caller has returned;
// references could dangle once it resumes from the wait.
engine::Routine Fetch(std::string url, size_t maxBodyBytes,
                      FacebookController::GraphCallback onAnswer) {
    engine::HttpRequest request;
    request.url = std::move(url);
    request.timeoutSeconds = kGraphTimeoutSeconds;
    request.maxBodyBytes = maxBodyBytes;
    auto transfer = engine::App().http().Send(std::move(request));
    co_await engine::WaitFor(transfer);
    const engine::HttpResponse& response = transfer->response();
    FacebookController::GraphAnswer answer;
    if (response.result != engine::HttpResult::Success) {
        // An empty error means success to the receivers, so a failure without a text of its own is
        // given one here.
        answer.error = response.error.empty() ? "the request failed" : response.error;
    } else {
        answer.body = std::string(BodyText(response));
    }
    onAnswer(answer);
}

// Sends a GET and hands its answer to `onAnswer` on the main thread, unless
// `owner` (when given) is gone by then.
void Get(engine::Component* owner, std::string url, size_t maxBodyBytes,
         FacebookController::GraphCallback onAnswer) {
    engine::App().routines().Start(owner, Fetch(std::move(url), maxBodyBytes, std::move(onAnswer)));
}

// The picture at `url` (from the graph's answer) as "profile_pic.png"; a
// failed download or a bad picture writes nothing.
void DownloadOwnPicture(const std::string& url) {
    const auto address = engine::Uri::Parse(url);
    // The address comes out of an answer from the network, so other schemes, such as a file
    // address, are turned away before a request is made.
    if (!address || (address->scheme() != "https" && address->scheme() != "http")) {
        engine::log::Warning("the profile picture's address is no web address; not downloaded");
        return;
    }
    Get(nullptr, address->text(), profile_picture::kMostBytes,
        [](const FacebookController::GraphAnswer& answer) {
            if (!answer.error.empty()) {
                engine::log::Warning(
                    engine::Cat("the profile picture did not download: ", answer.error));
                return;
            }
            // Converting before writing means that bytes which are no usable picture leave the
            // existing file untouched.
            const std::string png = profile_picture::ToPng(answer.body);
            if (png.empty()) {
                engine::log::Warning("the profile picture is too large or no picture; not kept");
                return;
            }
            if (!engine::WriteFileAtomic(profile_picture::OwnPictureFile(), png)) {
                engine::log::Warning("the profile picture could not be written");
                return;
            }
            // The hub is told after the write has succeeded, so it does not load a file that was
            // not replaced.
            if (LiveopsController* hub = LiveopsController::Instance()) hub->LoadProfilePicture();
        });
}

// Expects an object of the form data.url. A failed request is logged, while a body that is not
// JSON or lacks these members is dropped silently.
void OnOwnPicture(const FacebookController::GraphAnswer& answer) {
    const auto object = FacebookController::ReadObject(answer);
    if (!object) {
        if (!answer.error.empty()) {
            engine::log::Warning(engine::Cat("the profile picture's address: ", answer.error));
        }
        return;
    }
    const auto data = object->find("data");
    if (data == object->end() || !data->is_object()) return;
    const auto url = data->find("url");
    if (url != data->end() && url->is_string()) DownloadOwnPicture(url->get<std::string>());
}

void OnOwnProfile(const FacebookController::GraphAnswer& answer) {
    if (!answer.error.empty()) {
        engine::log::Error(engine::Cat("the Facebook profile: ", answer.error));
        return;
    }
    const auto object = FacebookController::ReadObject(answer);
    DataController* data = DataController::Instance();
    if (!object || !data) return;
    const auto id = FacebookController::ReadGraphId(*object);
    const auto name = object->find("name");
    // The id and the name are both required before anything is changed, so a partial answer leaves
    // the save record as it was.
    if (!id || name == object->end() || !name->is_string()) {
        engine::log::Warning("the Facebook profile holds no usable id and name; not kept");
        return;
    }
    const std::string cleanName = CleanPlayerName(name->get<std::string>());
    // A name that is empty after cleaning does not overwrite the current one. The request below
    // then sends the name already in the save record along with the new id.
    if (!cleanName.empty()) data->PlayerName() = cleanName;
    data->FacebookID() = *id;
    data->SaveData(false);
    APIController::UpdateProfile(UpdateProfileRequest(data->PlayerName(), *id));
}

}  // namespace

bool FacebookController::GraphGet(engine::Component* owner, const std::string& path,
                                  size_t maxBodyBytes, GraphCallback onAnswer) {
    const std::string host = GraphHost();
    if (host.empty()) return false;
    // The host and the path are simply joined, so the path has to bring its own leading slash.
    Get(owner, host + path, maxBodyBytes, std::move(onAnswer));
    return true;
}

std::optional<nlohmann::json> FacebookController::ReadObject(const GraphAnswer& answer) {
    if (!answer.error.empty()) return std::nullopt;
    // With exceptions switched off, broken JSON yields a discarded value, which is no object and
    // so ends in the same empty result as a JSON array or number.
    auto object = nlohmann::json::parse(answer.body, nullptr, false);
    if (!object.is_object()) return std::nullopt;
    return object;
}

std::optional<std::string> FacebookController::ReadGraphId(const nlohmann::json& object) {
    const auto id = object.find("id");
    if (id == object.end()) return std::nullopt;
    std::string text;
    if (id->is_string()) {
        // The id may come as text or as a number: "123" and 123 both give "123". A negative or
        // fractional number, or another type, leaves the text empty, and IsGraphId then refuses
        // it.
        text = id->get<std::string>();
    } else if (id->is_number_unsigned()) {
        text = std::to_string(id->get<uint64_t>());
    }
    if (!profile_picture::IsGraphId(text)) return std::nullopt;
    return text;
}

void FacebookController::GetFacebookProfile() {
    // With redirect=false the graph answers with JSON that names the picture's address instead of
    // sending the picture, hence the JSON size limit here and a second request in
    // DownloadOwnPicture. This request and the next are independent, and their answers may arrive
    // in either order.
    GraphGet(nullptr, "/me/picture?redirect=false&width=100&height=100", kMostJsonBytes,
             OnOwnPicture);
    GraphGet(nullptr, "/me?fields=id,name", kMostJsonBytes, OnOwnProfile);
}

// Initialisation finishes in InitCallback, so both ways end in ActivateAndSignIn: at once if the
// SDK is already up, otherwise after the callback.
void FacebookController::OnRegistration() {
    if (!platform::FacebookSdk::IsInitialized()) {
        platform::FacebookSdk::Init(InitCallback, OnGameHidden);
        return;
    }
    ActivateAndSignIn();
}

void FacebookController::InitCallback() {
    // The callback carries no result, so the SDK is asked again whether the initialisation worked.
    if (!platform::FacebookSdk::IsInitialized()) {
        engine::log::Error("Failed to Initialize the Facebook SDK");
        return;
    }
    ActivateAndSignIn();
}

void FacebookController::ActivateAndSignIn() {
    platform::FacebookSdk::ActivateApp();
    if (!platform::FacebookSdk::IsLoggedIn()) return;
    // No callbacks are passed, so unlike AuthCallback this sign-in starts no cloud exchange and
    // shows nothing on the login panel.
    if (FirebaseServiceController* firebase = FirebaseServiceController::Instance())
        firebase->SignInWithFBToken(platform::FacebookSdk::AccessToken(), nullptr, nullptr);
}

void FacebookController::OnGameHidden(bool isGameShown) {
    // A time scale of 0 halts the game's scaled time while it is hidden, and 1 restores normal
    // speed, whatever the scale was before.
    if (engine::Application* app = engine::Application::Current())
        app->SetTimeScale(isGameShown ? 1 : 0);
}

void FacebookController::LoginWithFaceBook() {
    platform::FacebookSdk::LogInWithReadPermissions({"public_profile"}, AuthCallback);
}

void FacebookController::AuthCallback(const platform::SignInResult& result) {
    // The SDK's own state decides whether the login worked; the result only supplies the text for
    // the failure message.
    if (!platform::FacebookSdk::IsLoggedIn()) {
        LoginPanelController::ShowFail(result.error);
        return;
    }
    FirebaseServiceController* firebase = FirebaseServiceController::Instance();
    if (!firebase) {
        LoginPanelController::ShowFail("Firebase is not ready");
        return;
    }
    firebase->SignInWithFBToken(
        platform::FacebookSdk::AccessToken(),
        [](const std::string&) {
            // The service is looked up again instead of being captured, because it may be gone by
            // the time Firebase answers.
            if (FirebaseServiceController* firebase = FirebaseServiceController::Instance())
                firebase->SaveDataToDatabase(LoginPanelController::ShowLinked,
                                             LoginPanelController::ShowFail);
        },
        LoginPanelController::ShowFail);
}

// Ends both sessions, so callers such as AccountTransactionController::LogOut need no Firebase
// sign-out of their own for Facebook.
void FacebookController::LogOutFacebook() {
    platform::FacebookSdk::LogOut();
    if (FirebaseServiceController* firebase = FirebaseServiceController::Instance())
        firebase->SignOutAuth();
}
