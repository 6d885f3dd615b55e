/*
 * Tests the message bus: the order in which subscribers hear a message, what happens when the list
 * changes during a send, delayed sending, and payloads read by position and type. Listeners write
 * their name into one shared list, so a single comparison shows who was called and in what order.
 * The payload tests build messages directly and need no bus; they capture the log, because a wrong
 * read is reported there and returns nothing.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "GameScene.h"
#include "TestWorld.h"
#include "board/BoardMessages.h"
#include "core/DelaySendMessage.h"
#include "core/MessageManager.h"
#include "core/MessagePayloads.h"
#include "engine/GameObject.h"
#include "engine/Time.h"

using testing::ElementsAre;
using testing_support::GameScene;
using testing_support::LogCapture;
using testing_support::TestWorld;

namespace {

// The hook runs after the name is recorded, so a listener that removes itself while handling still
// appears in the list.
struct Listener : IMessageHandle {
    Listener(std::vector<std::string>* calls, std::string name)
        : calls(calls), name(std::move(name)) {}
    void Handle(const Message&) override {
        calls->push_back(name);
        if (onHandle) onHandle();
    }
    std::vector<std::string>* calls;
    std::string name;
    std::function<void()> onHandle;
};

// The order of the members matters: the bus comes from the scene, the scene from the world, and
// the listeners take the address of the list declared before them.
struct BusFixture : testing::Test {
    TestWorld w;
    GameScene scene{w};
    MessageManager& bus = *scene.bus;
    std::vector<std::string> calls;
    Listener a{&calls, "a"}, b{&calls, "b"}, c{&calls, "c"};
    static constexpr RuvoMessageType kType = RuvoMessageType::OnDataChange;

    void SubscribeAll() {
        for (Listener* l : {&a, &b, &c}) bus.AddSubcriber(kType, l);
    }
    void Send() { bus.SendMessage(Message(kType)); }
};

}  // namespace

// Pins values spread across the enum. An entry inserted or removed ahead of one of them shifts its
// number and fails here.
TEST(RuvoMessageTypeTest, KeepsItsNumbers) {
    EXPECT_EQ(static_cast<int>(RuvoMessageType::OnDataChange), 4);
    EXPECT_EQ(static_cast<int>(RuvoMessageType::OnGamePlay), 7);
    EXPECT_EQ(static_cast<int>(RuvoMessageType::OnCollectibleSpend), 12);
    EXPECT_EQ(static_cast<int>(RuvoMessageType::OnItemInShopChange), 39);
    EXPECT_EQ(static_cast<int>(RuvoMessageType::OnUpdatePlayerProfile), 41);
    EXPECT_EQ(static_cast<int>(RuvoMessageType::OnFocusFurnitureBackEvent), 43);
    EXPECT_EQ(static_cast<int>(RuvoMessageType::OnUpdateMailBox), 45);
}

TEST_F(BusFixture, TheNewestSubscriberHearsFirstAndATypeWithoutSubscribersIsIgnored) {
    SubscribeAll();
    // The repeat neither adds a second call nor moves a to the front, as the order below shows.
    bus.AddSubcriber(kType, &a);  // already there: still called once
    Send();
    EXPECT_THAT(calls, ElementsAre("c", "b", "a"));
    bus.SendMessage(Message(RuvoMessageType::OnGainExp));
    EXPECT_EQ(calls.size(), 3u);
}

TEST_F(BusFixture, RemovingSubscribersDuringASendNeitherSkipsNorRepeats) {
    SubscribeAll();
    // Calls run from the newest to the oldest: c, b, a. So c leaves during its own call, and b
    // then removes a before its turn comes.
    c.onHandle = [&] { bus.RemoveSubcriber(kType, &c); };  // itself
    b.onHandle = [&] { bus.RemoveSubcriber(kType, &a); };  // one still to be called
    Send();
    EXPECT_THAT(calls, ElementsAre("c", "b"));
    calls.clear();
    Send();
    // Only b is left. Its hook asks to remove a once more, which must do no harm.
    EXPECT_THAT(calls, ElementsAre("b"));
}

TEST_F(BusFixture, ASubscriberAddedDuringASendHearsTheNextOne) {
    bus.AddSubcriber(kType, &a);
    // The list holds only a at first and is a, b when the handler ends. The running send must call
    // neither new entry, although a has just left and come back.
    a.onHandle = [&] {
        bus.RemoveSubcriber(kType, &a);
        bus.AddSubcriber(kType, &a);  // back at the end of the list
        bus.AddSubcriber(kType, &b);
        // Keeps the second send from changing the list again. It stands last because it destroys
        // the function that is running, so nothing captured may be used after it.
        a.onHandle = nullptr;
    };
    Send();
    EXPECT_THAT(calls, ElementsAre("a"));
    Send();
    // The first "a" is from the first send; the second goes newest first, which gives b and then
    // a.
    EXPECT_THAT(calls, ElementsAre("a", "b", "a"));
}

TEST_F(BusFixture, ADeletedSubscriberIsDropped) {
    auto gone = std::make_unique<Listener>(&calls, "gone");
    bus.AddSubcriber(kType, &a);
    bus.AddSubcriber(kType, gone.get());
    // Deleted without unsubscribing. It was the newest, so the send would reach it first, and a
    // must still be called after it.
    gone.reset();
    Send();
    EXPECT_THAT(calls, ElementsAre("a"));
    // The dead entry is removed from the list by the send, not just passed over.
    EXPECT_EQ(bus.SubscriberCount(kType), 1u);
}

TEST_F(BusFixture, PayloadsAreReadByTypeAndAWrongOneIsLogged) {
    Message spawned(RuvoMessageType::OnItemSpawned, {std::string("202_4_5"), 3});
    EXPECT_EQ(spawned.Get<std::string>(0), "202_4_5");
    EXPECT_EQ(spawned.Get<int>(1), 3);
    LogCapture log;
    // Reading the text as an int converts nothing: the result is empty and an error is logged.
    EXPECT_EQ(spawned.Get<int>(0), std::nullopt);
    // The message has two entries, so place 5 is past the end; this too is logged and reads as
    // empty.
    EXPECT_EQ(spawned.Get<bool>(5), std::nullopt);
    EXPECT_EQ(log.Count(engine::log::Level::Error), 2);
    EXPECT_TRUE(log.Contains("message type 26: data[0] should be int but is std::"));
    EXPECT_TRUE(log.Contains("data[5] should be bool but is nothing"));
}

TEST_F(BusFixture, DelayedMessagesWaitInGameTime) {
    bus.AddSubcriber(kType, &a);
    w.Frame();
    bus.SendMessageWithDelay(Message(kType), 0.5f);
    engine::Time::SetTimeScale(0);
    // Two seconds of frames at scale zero use up none of the half-second delay.
    w.RunFor(2);
    EXPECT_TRUE(calls.empty());
    engine::Time::SetTimeScale(1);
    // Counted from here, 0.4 s is still short of 0.5 and the next 0.2 s brings it to 0.6.
    w.RunFor(0.4);
    EXPECT_TRUE(calls.empty());
    w.RunFor(0.2);
    EXPECT_THAT(calls, ElementsAre("a"));
}

TEST_F(BusFixture, ASceneCanSendAMessageAfterADelay) {
    bus.AddSubcriber(RuvoMessageType::OnLoadingCompleted, &a);
    auto* sender = engine::GameObject::Create("sender")->AddComponent<DelaySendMessage>();
    sender->delay = 1;
    sender->ruvoMessageType = RuvoMessageType::OnLoadingCompleted;
    // The delay of 1 s has not run out at 0.9 s, but has at 1.1 s.
    w.RunFor(0.9);
    EXPECT_TRUE(calls.empty());
    w.RunFor(0.2);
    EXPECT_THAT(calls, ElementsAre("a"));
}

// Each payload kind: the message carries the fields at the places receivers
// read them by position, and reads back as the same payload.
TEST(MessagePayloadsTest, EachKindTravelsInItsLayoutAndReadsBack) {
    // Takes any payload through a message and back. The layout check is passed in separately
    // because the round trip alone would also succeed if writer and reader had both swapped two
    // fields.
    auto roundTrip = [](auto payload, const std::function<void(const Message&)>& layout) {
        using Payload = decltype(payload);
        const Message message = MakeMessage(payload);
        EXPECT_EQ(message.type, Payload::kType);
        layout(message);
        const std::optional<Payload> read = ReadPayload<Payload>(message);
        // ASSERT, because the next line reads the value; a failure leaves this lambda only, and
        // the remaining payloads are still tried.
        ASSERT_TRUE(read.has_value());
        EXPECT_EQ(*read, payload);
    };
    LogCapture log;
    roundTrip(ItemSpawnedPayload{"202_4_5", ITEM_STATUS::DOUBLE_BUBBLE}, [](const Message& m) {
        EXPECT_EQ(m.data.size(), 2u);
        EXPECT_EQ(m.Get<std::string>(0), "202_4_5");
        EXPECT_EQ(m.Get<ITEM_STATUS>(1), ITEM_STATUS::DOUBLE_BUBBLE);
    });
    roundTrip(ItemMergedPayload{"3_1_2"}, [](const Message& m) {
        EXPECT_EQ(m.data.size(), 1u);
        EXPECT_EQ(m.Get<std::string>(0), "3_1_2");
    });
    // Both values are tried, so a payload that always read back as one of them would be caught.
    for (bool shown : {true, false}) {
        roundTrip(BannerStatePayload{shown}, [shown](const Message& m) {
            EXPECT_EQ(m.data.size(), 1u);
            EXPECT_EQ(m.Get<bool>(0), shown);
        });
    }
    // Covers all the round trips above: a correct read must leave no error in the log.
    EXPECT_EQ(log.Count(engine::log::Level::Error), 0);
}

TEST(MessagePayloadsTest, AWrongPayloadIsLoggedOnceAndReadsAsNone) {
    struct Case {
        const char* what;
        Message message;
        const char* logged;
    };
    // The message type is checked before the fields, and the fields in order. Reading stops at the
    // first mismatch, so the message with no data reports only data[0] although data[1] is missing
    // too.
    const Case cases[] = {
        {"another message type", Message(RuvoMessageType::OnBannerStateChange, {true}),
         "message type 31: read as a payload of type 26"},
        {"no data", Message(RuvoMessageType::OnItemSpawned), "data[0] should be std::"},
        {"a field of another type",
         Message(RuvoMessageType::OnItemSpawned, {std::string("202_4_5"), 3}),
         "data[1] should be ITEM_STATUS but is int"},
        {"a field missing", Message(RuvoMessageType::OnItemSpawned, {std::string("202_4_5")}),
         "data[1] should be ITEM_STATUS but is nothing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new capture for each case, so the count of one error belongs to this read alone.
        LogCapture log;
        EXPECT_EQ(ReadPayload<ItemSpawnedPayload>(c.message), std::nullopt);
        EXPECT_EQ(log.Count(engine::log::Level::Error), 1);
        EXPECT_TRUE(log.Contains(c.logged));
    }
}
