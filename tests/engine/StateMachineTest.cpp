/*
 * Walks a three-state machine through its ways of changing state and compares the enter and exit
 * calls with the expected order. The states are components on child objects, indexed in the order
 * the children were made.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "TestWorld.h"
#include "engine/GameObject.h"
#include "engine/StateMachine.h"

using engine::GameObject;
using testing::ElementsAre;
using testing_support::TestWorld;

namespace {
class Step : public engine::State {
public:
    explicit Step(std::vector<std::string>* journal) : journal_(journal) {}

protected:
    void OnEnterState() override { journal_->push_back("enter " + name()); }
    void OnExitState() override { journal_->push_back("exit " + name()); }

private:
    std::vector<std::string>* journal_;
};
}  // namespace

TEST(StateMachine, EntersByIndexNameAndNextAndIgnoresIndexesPastTheLast) {
    std::vector<std::string> journal;
    TestWorld w;
    w.OpenEmptyScene();
    // Built inactive, so the initial state and all children are in place before the machine starts
    // on activation.
    GameObject* root = GameObject::Create("Flow", nullptr, false);
    auto* machine = root->AddComponent<engine::StateMachine>();
    machine->initialState = 0;
    for (std::string n : {"Intro", "Play", "Outro"}) {
        GameObject::Create(n, root, false)->AddComponent<Step>(&journal);
    }
    root->SetActive(true);
    w.Frame();
    EXPECT_TRUE(root->Find("Intro")->activeSelf());
    machine->current()->Next();
    machine->ChangeState("Outro");
    machine->Next();  // the last: nothing
    testing_support::LogCapture log;
    // Index 3 is one past Outro. The call is refused with a single logged error and the current
    // state stays, which is why the journal holds no "exit Outro".
    EXPECT_FALSE(machine->ChangeState(3));
    EXPECT_EQ(log.Count(engine::log::Level::Error), 1);
    EXPECT_EQ(machine->currentIndex(), 2);
    EXPECT_FALSE(root->Find("Play")->activeSelf());
    EXPECT_THAT(journal,
                ElementsAre("enter Intro", "exit Intro", "enter Play", "exit Play", "enter Outro"));
}
