/*
 * Pins down the order in which objects and components receive their lifecycle callbacks, and when
 * destruction takes effect. Recorder components append "tag.Step" entries to a shared journal, and
 * the tests drive frames and compare the journal with the exact sequence expected. Hook components
 * run code in the middle of a step, which lets a test create or destroy objects while the engine
 * is walking over them. The last test turns to the hierarchy: lookups, sibling order, reparenting
 * and transforms.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "Recorder.h"
#include "TestWorld.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"

using engine::Component;
using engine::GameObject;
using engine::Object;
using testing::ElementsAre;
using testing_support::TestWorld;

namespace {

// Keeps one component's entries and strips the tag, so "c.Awake" becomes "Awake". FixedUpdate
// entries are dropped because their number depends on how much time the frames add up to.
std::vector<std::string> Only(const std::vector<std::string>& journal, const std::string& tag) {
    std::vector<std::string> out;
    for (auto& e : journal) {
        // rfind with position 0 is a test for a prefix. The dot is part of it, so tag "1" does not
        // also match "10.Update".
        if (e.rfind(tag + ".", 0) == 0 && e != tag + ".FixedUpdate") {
            out.push_back(e.substr(tag.size() + 1));
        }
    }
    return out;
}

// Runs a callback from one lifecycle step.
class Hook : public Component {
public:
    // Either callback may be left empty, and that step then does nothing.
    std::function<void()> onUpdate;
    std::function<void()> onDestroy;

protected:
    void Update() override {
        if (onUpdate) onUpdate();
    }
    void OnDestroy() override {
        if (onDestroy) onDestroy();
    }
};

}  // namespace

TEST(Lifecycle, SceneObjectsWakeTogetherThenStartBeforeTheFirstUpdate) {
    std::vector<std::string> journal;
    TestWorld w;
    w.world().RegisterScene("S", [&](engine::Scene&) {
        GameObject::Create("a")->AddComponent<Recorder>(&journal, "a");
        GameObject::Create("b")->AddComponent<Recorder>(&journal, "b");
        EXPECT_TRUE(journal.empty()) << "nothing wakes while the scene is being built";
    });
    // Building the scene wakes its objects only after the builder has returned, which is why the
    // check inside the builder finds an empty journal.
    w.app().LoadFirstScene("S");
    EXPECT_THAT(journal, ElementsAre("a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable"));
    journal.clear();
    w.Frame(0.021);  // one fixed step
    // The steps run in phases: every object finishes one step before any object begins the next.
    // Both Starts come before the fixed step too, not just before Update.
    EXPECT_THAT(journal, ElementsAre("a.Start", "b.Start", "a.FixedUpdate", "b.FixedUpdate",
                                     "a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"));
}

TEST(Lifecycle, DeactivationAndDestructionCallbacks) {
    std::vector<std::string> journal;
    TestWorld w;
    w.OpenEmptyScene();
    GameObject* parent = GameObject::Create("parent");
    GameObject* child = GameObject::Create("child", parent);
    child->AddComponent<Recorder>(&journal, "c");
    w.Frame();
    // Only the parent is switched; the child hears of it because it is no longer active in the
    // hierarchy.
    parent->SetActive(false);
    w.Frame();
    parent->SetActive(true);
    w.Frame();
    Object::Destroy(parent);
    EXPECT_TRUE(parent->IsAlive()) << "destruction waits for the end of the frame";
    w.Frame();
    // Start appears once, as switching the object back on does not repeat it. Updates come from
    // the first and third frames only: the second found the child inactive, and in the last the
    // child was already marked for destruction, so it went straight to OnDisable and OnDestroy.
    EXPECT_THAT(Only(journal, "c"),
                ElementsAre("Awake", "OnEnable", "Start", "Update", "LateUpdate", "OnDisable",
                            "OnEnable", "Update", "LateUpdate", "OnDisable", "OnDestroy"));
}

TEST(Lifecycle, ComponentOfAnInactiveObjectWakesOnlyWhenActivated) {
    std::vector<std::string> journal;
    TestWorld w;
    w.OpenEmptyScene();
    GameObject* o = GameObject::Create("o", nullptr, /*active=*/false);
    auto* r = o->AddComponent<Recorder>(&journal, "r");
    w.Frame();
    EXPECT_TRUE(journal.empty());
    // Disabled before it has ever woken, so that activating the object separates Awake from
    // OnEnable.
    r->SetEnabled(false);
    // No frame is run from here on: Awake and OnEnable are called within SetActive and SetEnabled
    // themselves.
    o->SetActive(true);
    EXPECT_THAT(journal, ElementsAre("r.Awake")) << "a disabled component wakes but is not enabled";
    r->SetEnabled(true);
    EXPECT_THAT(journal, ElementsAre("r.Awake", "r.OnEnable"));
}

TEST(Lifecycle, DestroyingDuringTheWalkNeverCrashesAndSkipsTheDestroyed) {
    std::vector<std::string> journal;
    TestWorld w;
    w.OpenEmptyScene();
    std::vector<GameObject*> objects;
    for (int i = 0; i < 4; ++i) {
        objects.push_back(GameObject::Create("o" + std::to_string(i)));
    }
    auto* killer = objects[0]->AddComponent<Hook>();
    for (int i = 1; i < 4; ++i) objects[i]->AddComponent<Recorder>(&journal, std::to_string(i));
    // Uses up the Awake and Start steps, so the cleared journal below begins with ordinary
    // updates.
    w.Frame();
    journal.clear();
    // A Ref reads as null once its object is destroyed, whereas the raw pointer in `objects` would
    // be left dangling.
    engine::Ref<GameObject> gone = objects[2];
    // Runs in the first object's Update, when objects 1 to 3 are still waiting for theirs. That
    // exposes a walk that would visit a destroyed object or pick up a new one halfway.
    killer->onUpdate = [&] {
        Object::Destroy(objects[2]);
        Object::Destroy(objects[0]);  // itself, during its own callback
        GameObject::Create("late")->AddComponent<Recorder>(&journal, "late");
    };
    w.Frame();
    std::erase_if(journal, [](auto& e) { return e.ends_with("FixedUpdate"); });
    // The new object wakes on the spot but gets no Start or Update in this frame. Object 2 loses
    // its Update at once, while its OnDisable and OnDestroy wait until after the LateUpdate phase.
    EXPECT_THAT(journal, ElementsAre("late.Awake", "late.OnEnable", "1.Update", "3.Update",
                                     "1.LateUpdate", "3.LateUpdate", "2.OnDisable", "2.OnDestroy"));
    EXPECT_TRUE(gone.IsNull());
    journal.clear();
    w.Frame();
    std::erase_if(journal, [](auto& e) { return e.ends_with("FixedUpdate"); });
    // The latecomer's Start now comes ahead of all updates, and it takes its place behind the
    // older objects.
    EXPECT_THAT(journal, ElementsAre("late.Start", "1.Update", "3.Update", "late.Update",
                                     "1.LateUpdate", "3.LateUpdate", "late.LateUpdate"));
}

TEST(Lifecycle, DestroyFromOnDestroyAndDelayedDestroy) {
    TestWorld w;
    w.OpenEmptyScene();
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b");
    engine::Ref<GameObject> refA = a, refB = b;
    // `b` is reached through its Ref and is destroyed only from here, so its end proves that a
    // request made during destruction is still carried out.
    a->AddComponent<Hook>()->onDestroy = [&] { Object::Destroy(refB.Get()); };
    GameObject* later = GameObject::Create("later");
    engine::Ref<GameObject> refLater = later;
    Object::Destroy(later, 0.5f);
    Object::Destroy(a);
    w.Frame();
    EXPECT_TRUE(refA.IsNull());
    EXPECT_TRUE(refB.IsNull()) << "a destroy asked for inside OnDestroy happens in the same frame";
    // The frame above plus 0.45 s stays below the delay of 0.5 s; the further 0.1 s takes the
    // total past it.
    w.RunFor(0.45);
    EXPECT_FALSE(refLater.IsNull());
    w.RunFor(0.1);
    EXPECT_TRUE(refLater.IsNull());
}

TEST(Lifecycle, HierarchyLookupsAndSiblingOrder) {
    TestWorld w;
    w.OpenEmptyScene();
    GameObject* root = GameObject::Create("Canvas");
    GameObject* panel = GameObject::Create("Panel", root);
    GameObject* close = GameObject::Create("Close", panel);
    GameObject::Create("Title", panel);
    // A path given to an object starts at its children, while the scene's Find starts at the root
    // objects, so that path needs "Canvas" in front. FindInSubtree takes a bare name at any depth.
    EXPECT_EQ(root->Find("Panel/Close"), close);
    EXPECT_EQ(w.world().activeScene()->Find("Canvas/Panel/Close"), close);
    EXPECT_EQ(root->FindInSubtree("Title")->name(), "Title");
    close->SetAsLastSibling();
    EXPECT_EQ(close->SiblingIndex(), 1);
    close->SetSiblingIndex(0);
    EXPECT_EQ(panel->children()[0].get(), close);
    close->SetParent(root);
    EXPECT_EQ(close->parent(), root);
    root->SetParent(close);  // a cycle is refused
    EXPECT_EQ(root->parent(), nullptr);

    panel->transform().localPosition = {10, 20};
    panel->transform().localScale = {2, 2};
    GameObject* dot = GameObject::Create("dot", panel);
    dot->transform().localPosition = {5, 5};
    // The parent's scale applies to the child's offset before its position is added: (10, 20) + 2
    // * (5, 5) = (20, 30).
    EXPECT_EQ(dot->transform().Position(), engine::Vec2(20, 30));
    dot->transform().SetPosition({0, 0});
    // Setting a world position runs the same sum backwards: (0 - 10) / 2 = -5 and (0 - 20) / 2 =
    // -10.
    EXPECT_EQ(dot->transform().localPosition, engine::Vec2(-5, -10));
}
