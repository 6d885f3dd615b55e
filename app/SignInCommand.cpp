/*
 * Registers the signin command, which queues a prepared answer for a provider's sign-in dialog.
 * Validate runs while the script is parsed and Run when the line is carried out, both on the same
 * words: provider first, then the answer. Run relies on Validate having refused unknown providers,
 * since it dereferences the lookup without testing it.
 */
#include "SignInCommand.h"

#include "Script.h"
#include "platform/SignIn.h"

namespace app {
namespace {

constexpr int kMostFailWords = 30;

using platform::SignInDialogs;

bool Validate(const std::vector<std::string>& a, std::string& error) {
    if (!platform::ProviderByName(a[0]) || a.size() < 2) {
        error = "expected signin facebook|google|apple ACCOUNT|cancel|fail TEXT";
        return false;
    }
    if (a[1] == "cancel" && a.size() == 2) return true;
    if (a[1] == "fail" && a.size() >= 3) return true;
    if (a.size() == 2 && SignInDialogs::IsAccountName(a[1])) return true;
    error = "an account is one word of 1 to 64 printable characters; or cancel, or fail TEXT";
    return false;
}

bool Run(ScriptContext&, const std::vector<std::string>& a, std::string&) {
    SignInDialogs::Answer answer;
    if (a[1] == "cancel") {
        answer.kind = SignInDialogs::Answer::Kind::Cancel;
    } else if (a[1] == "fail") {
        answer.kind = SignInDialogs::Answer::Kind::Fail;
        // The parser split the text at white space, so it is joined again with single spaces:
        // "fail no network" gives "no network".
        for (size_t i = 2; i < a.size(); ++i) answer.text += (i > 2 ? " " : "") + a[i];
    } else {
        answer.text = a[1];
    }
    return SignInDialogs::ScriptNext(*platform::ProviderByName(a[0]), std::move(answer));
}

}  // namespace

void RegisterSignInCommand(ScriptCommands& commands) {
    // At least a provider and an answer; at most those two plus thirty words of failure text.
    commands.Add("signin", {2, 2 + kMostFailWords, Validate, Run});
}

}  // namespace app
