#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "LoggedInFixture.h"
#include "backend_client/mail/ZTRMailBox.h"
#include "backend_client/session/Ticks.h"

using testing::ElementsAre;
using testing_support::LoggedInFixture;
using ZTR::MailBoxItem;
using ZTR::ZTRMailBox;

namespace {

// Undoes percent-encoding, as a server reads a query value.
std::string Unescape(const std::string& text) {
    std::string plain;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size()) {
            plain += static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            plain += text[i];
        }
    }
    return plain;
}

// A logged-in core talking to the local backend, and a journal of the
// callbacks the mail calls made.
class MailBox : public LoggedInFixture {
protected:
    ZTRMailBox::SuccessCallback Succeeded() {
        return [this] { journal.push_back("success"); };
    }
    ZTRMailBox::ErrorCallback Failed() {
        return [this](int64_t status, const std::string& message) {
            journal.push_back("error(" + std::to_string(status) + ", " + message + ")");
        };
    }

    std::vector<std::string> journal;
};

TEST(MailAnswerRule, OnlyTheIntegerOneIsAccepted) {
    struct Case {
        const char* answer;
        bool accepted;
    };
    for (const Case& c :
         {Case{"1", true}, Case{" 1 ", true}, Case{"\n1\r\n", true}, Case{"01", true},
          Case{"0", false}, Case{"2", false}, Case{"-1", false}, Case{"true", false},
          Case{"", false}, Case{"1.0", false}, Case{"1 1", false}, Case{"+1", false},
          Case{"99999999999999999999", false}}) {
        EXPECT_EQ(ZTRMailBox::IsAccepted(c.answer), c.accepted) << '"' << c.answer << '"';
    }
}

TEST(MailDate, CreatedAtReadsAsACalendarTimeWithinYearsOneToNineThousand) {
    struct Case {
        int64_t ticks;
        std::optional<ZTR::CalendarTime> date;
    };
    const int64_t may3 = ZTR::Ticks::FromTime(
        std::chrono::sys_days{std::chrono::year{2025} / 5 / 3} + std::chrono::hours{13} +
        std::chrono::minutes{4} + std::chrono::seconds{5});
    for (const Case& c :
         {Case{0, ZTR::CalendarTime{1, 1, 1, 0, 0, 0}},
          Case{may3, ZTR::CalendarTime{2025, 5, 3, 13, 4, 5}},
          Case{3'155'378'975'999'999'999, ZTR::CalendarTime{9999, 12, 31, 23, 59, 59}},
          Case{3'155'378'976'000'000'000, std::nullopt}, Case{-1, std::nullopt}}) {
        MailBoxItem mail;
        mail.createdAt = c.ticks;
        EXPECT_EQ(mail.GetCreatedAtTime(), c.date) << c.ticks;
    }
}

TEST(MailDelete, TheBodyIsAJsonArrayOfTheSameIds) {
    std::vector<std::string> ids{"plain", "quo\"te", "back\\slash", "new\nline",
                                 "\xC3\xA9t\xC3\xA9"};
    std::string body = ZTRMailBox::DeleteBody(ids);
    EXPECT_EQ(nlohmann::json::parse(body).get<std::vector<std::string>>(), ids);
    EXPECT_EQ(ZTRMailBox::DeleteBody({}), "[]");
    EXPECT_EQ(ZTRMailBox::DeleteBody({"a", "b"}), R"(["a","b"])");
}

TEST_F(MailBox, WithoutACoreNoCallIsSentAndNoCallbackRuns) {
    ZTRMailBox::GetMailNumber(
        [this](const ZTRMailBox::MailNumnberInfo&) { journal.push_back("counts"); }, Failed());
    ZTRMailBox::ReadMail("m1", Succeeded(), Failed());
    Run(0.2);
    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(backend.received().empty());
}

TEST_F(MailBox, BeforeLoginACallFailsAsNotLoggedIn) {
    MakeCore();
    ZTRMailBox::UseMail("m1", Succeeded(), Failed());
    Run(0.1);
    EXPECT_THAT(journal, ElementsAre("error(403, ZTR is not Init)"));
    EXPECT_TRUE(backend.received("/api/mail/use/m1").empty());
}

TEST_F(MailBox, TheCountsArriveWithTheToken) {
    LogIn();
    Answer("GET", "/api/mail/mailnumber",
           R"({"Normal":1,"Reward":2,"OpenLink":0,"Input":1,"Total":4})");
    ZTRMailBox::MailNumnberInfo counts;
    ZTRMailBox::GetMailNumber([&](const ZTRMailBox::MailNumnberInfo& info) { counts = info; },
                              Failed());
    ASSERT_TRUE(RunUntilRequests("/api/mail/mailnumber", 1));
    EXPECT_EQ(counts.Reward, 2);
    EXPECT_EQ(counts.Input, 1);
    EXPECT_EQ(counts.Total, 4);
    EXPECT_TRUE(journal.empty());
    auto request = backend.received("/api/mail/mailnumber").at(0);
    EXPECT_EQ(request.method, "GET");
    EXPECT_EQ(request.Header("Authorization"), "Bearer tok");
}

TEST_F(MailBox, CountsThatAreNoRecordGiveTheErrorCallbackAndALogLine) {
    LogIn();
    for (const char* answer : {"", "[1,2]", "not json", "null"}) {
        journal.clear();
        Answer("GET", "/api/mail/mailnumber", answer);
        size_t before = backend.received("/api/mail/mailnumber").size();
        ZTRMailBox::GetMailNumber(
            [this](const ZTRMailBox::MailNumnberInfo&) { journal.push_back("counts"); }, Failed());
        ASSERT_TRUE(RunUntilRequests("/api/mail/mailnumber", before + 1));
        ASSERT_EQ(journal.size(), 1u) << answer;
        EXPECT_THAT(journal[0], testing::StartsWith("error(200, ")) << answer;
    }
    EXPECT_TRUE(log.Contains("mail box answer rejected"));
}

TEST_F(MailBox, AThrowingCountHandlerIsLoggedNotRaised) {
    LogIn();
    Answer("GET", "/api/mail/mailnumber", R"({"Total":1})");
    ZTRMailBox::GetMailNumber(
        [](const ZTRMailBox::MailNumnberInfo&) { throw std::runtime_error("badge gone"); },
        Failed());
    ASSERT_TRUE(RunUntilRequests("/api/mail/mailnumber", 1));
    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(log.Contains("badge gone"));
}

TEST_F(MailBox, TheListIsReadWithItsLanguageAndAnEmptyAnswerIsAnEmptyList) {
    LogIn();
    Answer("GET", "/api/mail/all",
           R"([{"id":"m1","title":"Hi","type":2,"reward":"[]","createdAt":5,"used":true},
               {"id":"m2","type":0}])");
    std::optional<std::vector<MailBoxItem>> mails;
    auto onMails = [&](const std::vector<MailBoxItem>& list) { mails = list; };
    ZTRMailBox::GetMails(onMails, "pt br", Failed());
    ASSERT_TRUE(RunUntilRequests("/api/mail/all", 1));
    ASSERT_TRUE(mails);
    ASSERT_EQ(mails->size(), 2u);
    EXPECT_EQ((*mails)[0].title, "Hi");
    EXPECT_EQ((*mails)[0].type, ZTR::MailContentType::Reward);
    EXPECT_TRUE((*mails)[0].used);
    EXPECT_EQ(static_cast<int>((*mails)[1].type), 0) << "kinds are numbered from 1";
    EXPECT_EQ(backend.received("/api/mail/all").at(0).query, "lang=pt%20br");

    Answer("GET", "/api/mail/all", "");
    mails.reset();
    ZTRMailBox::GetMails(onMails, "en", Failed());
    ASSERT_TRUE(RunUntilRequests("/api/mail/all", 2));
    ASSERT_TRUE(mails);
    EXPECT_TRUE(mails->empty());

    Answer("GET", "/api/mail/all", R"({"id":"m1"})");
    mails.reset();
    ZTRMailBox::GetMails(onMails, "en", Failed());
    ASSERT_TRUE(RunUntilRequests("/api/mail/all", 3));
    EXPECT_FALSE(mails);
    ASSERT_EQ(journal.size(), 1u);
    EXPECT_THAT(journal[0], testing::StartsWith("error(200, "));
}

TEST_F(MailBox, ReadUseSubmitAndDeleteFollowTheAnswerRule) {
    LogIn();
    struct Case {
        const char* answer;
        const char* outcome;
    };
    for (const Case& c : {Case{"1", "success"}, Case{" 1 ", "success"}, Case{"0", "error(200, )"},
                          Case{"true", "error(200, )"}, Case{"", "error(200, )"}}) {
        Answer("GET", "/api/mail/read/m1", c.answer);
        Answer("GET", "/api/mail/use/m1", c.answer);
        Answer("GET", "/api/mail/processInput/m1", c.answer);
        Answer("POST", "/api/mail/delete", c.answer);
        journal.clear();
        ZTRMailBox::ReadMail("m1", Succeeded(), Failed());
        ZTRMailBox::UseMail("m1", Succeeded(), Failed());
        ZTRMailBox::SubmitInput("m1", "x", Succeeded(), Failed());
        ZTRMailBox::DeleteMails({"m1"}, Succeeded(), Failed());
        for (int i = 0; i < 600 && journal.size() < 4; ++i) Run(1.0 / 60);
        EXPECT_THAT(journal, testing::Each(std::string(c.outcome))) << '"' << c.answer << '"';
        EXPECT_EQ(journal.size(), 4u);
    }
}

TEST_F(MailBox, AFailedRequestGivesItsStatus) {
    LogIn();
    Answer("GET", "/api/mail/read/m1", R"({"Message":"gone"})", 404);
    ZTRMailBox::ReadMail("m1", Succeeded(), Failed());
    ASSERT_TRUE(RunUntilRequests("/api/mail/read/m1", 1));
    ASSERT_EQ(journal.size(), 1u);
    EXPECT_THAT(journal[0], testing::StartsWith("error(404, "));
}

TEST_F(MailBox, TheTypedValueAndTheIdReachTheServerExactly) {
    LogIn();
    const std::string typed = "a&b=c#d?e f \xC3\xA9\xE6\x97\xA5";
    const std::string id = "m/1?x";
    Answer("GET", "/api/mail/processInput/" + id, "1");
    ZTRMailBox::SubmitInput(id, typed, Succeeded(), Failed());
    ASSERT_TRUE(RunUntilRequests("/api/mail/processInput/" + id, 1));
    EXPECT_THAT(journal, ElementsAre("success"));
    std::string query = backend.received("/api/mail/processInput/" + id).at(0).query;
    ASSERT_EQ(query.rfind("inputValue=", 0), 0u) << query;
    EXPECT_EQ(query.find_first_of("&#? "), std::string::npos) << query;
    EXPECT_EQ(Unescape(query.substr(11)), typed);
    EXPECT_EQ(ZTRMailBox::UseMailUrl(id), ZTRMailBox::UseMailUrl("") + "m%2F1%3Fx")
        << "the id is one path segment";
}

TEST_F(MailBox, DeleteMailsPostsTheIdsAsAJsonArray) {
    LogIn();
    Answer("POST", "/api/mail/delete", "1");
    std::vector<std::string> ids{"a\"b", "c\\d"};
    ZTRMailBox::DeleteMails(ids, Succeeded(), Failed());
    ASSERT_TRUE(RunUntilRequests("/api/mail/delete", 1));
    EXPECT_THAT(journal, ElementsAre("success"));
    auto request = backend.received("/api/mail/delete").at(0);
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.Header("Content-Type"), "application/json");
    EXPECT_EQ(nlohmann::json::parse(request.body).get<std::vector<std::string>>(), ids);
}

}  // namespace
