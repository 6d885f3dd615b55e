/*
 * Checks how scenes are loaded, activated and unloaded, how persistent objects and managers
 * outlive them, and how templates are found by address. The fixture registers scenes as build
 * callbacks and starts in Boot, whose managers object moves itself out of the scene. Recorder
 * components write their lifecycle calls to a shared journal, from which the tests read the order
 * of events. Loads and unloads are asynchronous, so a test has to step frames before it looks at
 * the outcome.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>

#include "Recorder.h"
#include "TestWorld.h"
#include "engine/GameObject.h"
#include "engine/Manager.h"
#include "engine/Prefab.h"
#include "engine/Scene.h"

using engine::GameObject;
using engine::LoadSceneMode;
using engine::SceneManager;
using testing::ElementsAre;
using testing_support::TestWorld;

namespace {

// Counts its registrations, so a test can tell that the same manager lived on and did not register
// again.
class Registry : public engine::Manager<Registry> {
public:
    int registrations = 0;

protected:
    void OnRegistration() override { ++registrations; }
};

struct SceneFixture : testing::Test {
    // Declared before the world and so destroyed after it: recorders hold a pointer to this list
    // and may still write to it while the world is torn down.
    std::vector<std::string> journal;
    TestWorld w;
    std::map<std::string, int> builds;

    void SetUp() override {
        w.world().RegisterScene("Boot", [this](engine::Scene&) {
            GameObject* managers = GameObject::Create("Managers");
            managers->AddComponent<Registry>();
            managers->AddComponent<Recorder>(&journal, "managers");
            GameObject::DontDestroyOnLoad(managers);
        });
        for (std::string name : {"Decoration", "Merge"}) {
            // The name is captured by copy because the callback runs long after this loop variable
            // is gone.
            w.world().RegisterScene(name, [this, name](engine::Scene&) {
                // Numbers each build of a scene, so two instances of one scene can be told apart
                // in the journal: the first Decoration writes as Decoration1, the second as
                // Decoration2.
                std::string tag = name + std::to_string(++builds[name]);
                GameObject::Create(name + "Root")->AddComponent<Recorder>(&journal, tag);
            });
        }
        w.app().LoadFirstScene("Boot");
    }

    // Steps at most ten frames, so a load that never completes fails the expectation instead of
    // hanging the test. The operation is returned either way, and its scene handle identifies the
    // instance that was loaded.
    std::shared_ptr<engine::SceneLoadOperation> LoadAndWait(const std::string& name,
                                                            LoadSceneMode mode) {
        auto op = SceneManager::LoadSceneAsync(name, mode);
        for (int i = 0; i < 10 && !op->isDone(); ++i) w.Frame();
        EXPECT_TRUE(op->isDone());
        return op;
    }

    // Gives the names in the order LoadedScenes lists them; two instances of one scene appear
    // twice. The persistent scene is not among them.
    std::vector<std::string> LoadedNames() {
        std::vector<std::string> names;
        for (auto* s : SceneManager::LoadedScenes()) names.push_back(s->name());
        return names;
    }
};

}  // namespace

TEST_F(SceneFixture, AsyncLoadReportsProgressThenActivates) {
    std::vector<std::string> loaded;
    SceneManager::AddSceneLoadedListener(
        [&](engine::Scene& s, LoadSceneMode) { loaded.push_back(s.name()); });
    auto op = SceneManager::LoadSceneAsync("Decoration", LoadSceneMode::Additive);
    op->allowSceneActivation = false;
    std::vector<float> progress;
    for (int i = 0; i < 4; ++i) {
        w.Frame();
        progress.push_back(op->progress());
    }
    // Loading takes two frames to reach 0.9 and then holds there for as long as activation is not
    // allowed. Only the frame after the flag is set completes the operation and calls the
    // listener.
    EXPECT_THAT(progress, ElementsAre(0.45f, 0.9f, 0.9f, 0.9f));
    EXPECT_FALSE(op->isDone());
    op->allowSceneActivation = true;
    w.Frame();
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(SceneManager::GetScene(op->scene())->name(), "Decoration");
    EXPECT_THAT(loaded, ElementsAre("Decoration"));
    EXPECT_THAT(LoadedNames(), ElementsAre("Boot", "Decoration"));
}

TEST_F(SceneFixture, PersistentManagersSurviveASingleLoad) {
    LoadAndWait("Decoration", LoadSceneMode::Single);
    w.Frame();
    EXPECT_THAT(LoadedNames(), ElementsAre("Decoration"));
    ASSERT_NE(Registry::Instance(), nullptr);
    // A count of 1 shows that the manager was carried over as it was, neither rebuilt nor
    // registered a second time.
    EXPECT_EQ(Registry::Instance()->registrations, 1);
    EXPECT_EQ(w.world().activeScene()->name(), "Decoration");
    for (auto& e : journal) EXPECT_NE(e, "managers.OnDestroy");
}

TEST_F(SceneFixture, UnloadDestroysTheSceneObjects) {
    auto op = LoadAndWait("Merge", LoadSceneMode::Additive);
    w.Frame();
    auto unload = SceneManager::UnloadSceneAsync(op->scene());
    w.Frame();
    EXPECT_TRUE(unload->isDone());
    EXPECT_THAT(LoadedNames(), ElementsAre("Boot"));
    EXPECT_NE(std::find(journal.begin(), journal.end(), "Merge1.OnDestroy"), journal.end());
    // The handle is stale by now. Unloading it again still returns an operation, one that has
    // already failed.
    EXPECT_TRUE(SceneManager::UnloadSceneAsync(op->scene())->failed());
}

TEST_F(SceneFixture, ReloadingTheActiveSceneLoadsTheNewInstanceBeforeTheOldGoes) {
    auto first = LoadAndWait("Decoration", LoadSceneMode::Additive);
    // Drops the entries written so far, so the positions compared below belong to the second load
    // and the unload.
    journal.clear();
    auto second = LoadAndWait("Decoration", LoadSceneMode::Additive);
    EXPECT_NE(first->scene(), second->scene());
    EXPECT_THAT(LoadedNames(), ElementsAre("Boot", "Decoration", "Decoration"));
    SceneManager::UnloadSceneAsync(first->scene());
    w.Frame();
    EXPECT_THAT(LoadedNames(), ElementsAre("Boot", "Decoration"));
    // Two scenes share the name until the first is unloaded; after that the lookup by name must
    // give the second.
    EXPECT_EQ(SceneManager::GetSceneByName("Decoration")->handle(), second->scene());
    // An entry that was not written gives the journal's size as its position. The check that
    // Decoration1.OnDestroy lies below that size therefore proves it was written, and since
    // Decoration2.Start must come earlier still, that one was written too.
    auto at = [&](const std::string& e) {
        return std::find(journal.begin(), journal.end(), e) - journal.begin();
    };
    EXPECT_LT(at("Decoration2.Start"), at("Decoration1.OnDestroy"));
    EXPECT_LT(at("Decoration1.OnDestroy"), static_cast<long>(journal.size()));
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "Decoration2.OnDestroy"), 0);
}

TEST(Scenes, ARootMovedToThePersistentSceneDuringAwakeSkipsNoOtherRoot) {
    std::vector<std::string> journal;
    testing_support::TestWorld w;
    struct Persist : engine::Component {
        // Takes this root out of the scene's list while the scene is still waking its roots. A
        // loop that went by position over the live list would then step past "b".
        void Awake() override { GameObject::DontDestroyOnLoad(&gameObject()); }
    };
    w.world().RegisterScene("S", [&](engine::Scene&) {
        GameObject::Create("a")->AddComponent<Persist>();
        GameObject::Create("b")->AddComponent<Recorder>(&journal, "b");
    });
    w.app().LoadFirstScene("S");
    // No frame has run since the load, so Start is not in the journal yet.
    EXPECT_THAT(journal, ElementsAre("b.Awake", "b.OnEnable"));
    EXPECT_EQ(w.world().persistentScene().roots().size(), 1u);
}

TEST_F(SceneFixture, UnknownSceneFailsAndASecondManagerRemovesItself) {
    testing_support::LogCapture log;
    // An unknown name fails at once, before any frame, and the log names the scene.
    EXPECT_TRUE(SceneManager::LoadSceneAsync("Nowhere", LoadSceneMode::Single)->failed());
    EXPECT_TRUE(log.Contains("Nowhere"));
    Registry* first = Registry::Instance();
    GameObject::Create("copy")->AddComponent<Registry>();
    w.Frame();
    EXPECT_EQ(Registry::Instance(), first);
    // Only the duplicate component goes. Its object must still be found, as the call goes through
    // the pointer that the search returns.
    EXPECT_EQ(w.world().FindActiveObject("copy")->GetComponent<Registry>(), nullptr);
}

TEST(Templates, LoadByAddressOnALaterFrameFromSingleTemplatesAndFolders) {
    testing_support::TestWorld world;
    world.OpenEmptyScene();
    engine::Templates::Register("Popups/Hello", std::make_shared<engine::Prefab>("Hello", nullptr));
    int made = 0;
    // The callback gets the part of the address after the folder and answers null for names it
    // does not know. It is run here for v_2 and w_2, which makes the count 2.
    engine::Templates::RegisterFolder("Views", [&made](const std::string& name) {
        ++made;
        return name.rfind("v_", 0) == 0 ? std::make_shared<engine::Prefab>(name, nullptr) : nullptr;
    });
    auto hello = engine::Templates::LoadAsync("Popups/Hello");
    auto view = engine::Templates::LoadAsync("Views/v_2");
    auto unknownName = engine::Templates::LoadAsync("Views/w_2");
    auto unknownFolder = engine::Templates::LoadAsync("Nowhere/v_2");
    // Even a template that is already registered is not delivered within the call; the result
    // arrives with the next frame.
    EXPECT_FALSE(hello->isDone());
    world.Frame();
    ASSERT_TRUE(hello->isDone() && view->isDone());
    EXPECT_EQ((*hello->value())->name(), "Hello");
    EXPECT_EQ((*view->value())->name(), "v_2");
    EXPECT_TRUE(unknownName->failed());
    EXPECT_EQ(unknownFolder->error(), "no template at 'Nowhere/v_2'");
    // Get returns the very template the load produced. The count checked next would be 3 if the
    // folder callback had been run again for it.
    EXPECT_EQ(engine::Templates::Get("Views/v_2"), *view->value()) << "made once, then kept";
    EXPECT_EQ(made, 2);
}
