/*
 * Checks the object pool and the components that send an object back to it by themselves. A
 * template is spawned under a cell or at a position, the copy is given back by a call or by a
 * timer, particle burst or animation, and a second spawn then shows whether the same object is
 * handed out again. Pointer equality proves reuse; the running number in a copy's name tells how
 * many have been made. The timed tests look shortly before and shortly after the expected moment.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "TestWorld.h"
#include "core/AutoDespawn.h"
#include "core/SmartPool.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/ParticleBurst.h"
#include "engine/Prefab.h"
#include "engine/Scene.h"
#include "engine/Time.h"

using engine::GameObject;
using engine::Prefab;
using testing_support::TestWorld;

namespace {

// Counts how often its object is woken and enabled.
struct Wakes : engine::Component {
    int enables = 0;

protected:
    void OnEnable() override { ++enables; }
};

struct PoolFixture : testing::Test {
    PoolFixture() {
        scene = &w.OpenEmptyScene();
        pool = GameObject::Create("SmartPool")->AddComponent<SmartPool>();
        cell = GameObject::Create("Cell");
        // Away from the origin, so a copy starting at its parent's position can't be confused with
        // one left at the world's origin.
        cell->transform().localPosition = {300, 200};
        w.Frame();
    }

    // A template whose copies carry `T` (configured by `setup`).
    template <class T>
    std::shared_ptr<const Prefab> TemplateWith(std::function<void(T&)> setup = {}) {
        // The builder keeps its own copy of `setup`, because it may run for a new copy after this
        // function has returned.
        return std::make_shared<Prefab>("Effect", [setup](GameObject& copy) {
            T* component = copy.AddComponent<T>();
            if (setup) setup(*component);
        });
    }

    TestWorld w;
    engine::Scene* scene = nullptr;
    SmartPool* pool = nullptr;
    GameObject* cell = nullptr;
    // Pools are found by the template's address, so the tests share this one pointer for repeated
    // spawns.
    std::shared_ptr<const Prefab> item =
        std::make_shared<Prefab>("Item", [](GameObject& copy) { copy.AddComponent<Wakes>(); });
};

}  // namespace

TEST_F(PoolFixture, CopiesAreNamedAfterTheTemplateWithARunningTwoDigitNumber) {
    std::vector<std::string> names;
    // None is given back in the loop, so eleven separate copies are made and the number passes
    // from 09 to 10.
    for (int i = 0; i < 11; ++i) names.push_back(pool->Spawn(item, {0, 0}, 0)->name());
    EXPECT_EQ(names.front(), "Item_00");
    EXPECT_EQ(names[9], "Item_09");
    EXPECT_EQ(names.back(), "Item_10");
    EXPECT_TRUE(pool->PoolOf(item.get()));
}

TEST_F(PoolFixture, AGivenBackCopyIsReusedActiveAgain) {
    GameObject* first = pool->Spawn(item, {40, 50}, 30);
    EXPECT_EQ(first->transform().Position(), (engine::Vec2{40, 50}));
    EXPECT_FLOAT_EQ(first->transform().Rotation(), 30);
    EXPECT_NE(first->GetComponent<PoolIdentify>(), nullptr);
    pool->Despawn(first);
    EXPECT_FALSE(first->activeSelf());
    EXPECT_EQ(first->parent(), &pool->Container());
    EXPECT_EQ(first->transform().Position(), (engine::Vec2{40, 50}));

    GameObject* again = pool->Spawn(item, {-10, 5}, 0);
    EXPECT_EQ(again, first);
    EXPECT_TRUE(again->activeInHierarchy());
    EXPECT_EQ(again->transform().Position(), (engine::Vec2{-10, 5}));
    // One enabling for each spawn; giving the copy back and moving it adds none.
    EXPECT_EQ(again->GetComponent<Wakes>()->enables, 2);
}

TEST_F(PoolFixture, ACopyUnderAParentStartsAtItsOriginKeepingItsRotation) {
    GameObject* copy = pool->Spawn(item, cell);
    EXPECT_EQ(copy->parent(), cell);
    EXPECT_EQ(copy->transform().Position(), cell->transform().Position());
    // Scale, position and rotation are all disturbed, but a spawn under a parent resets the first
    // two; the 45 degrees stay, so effects can come back turned.
    copy->transform().localScale = {2, 2};
    copy->transform().localPosition = {7, 7};
    copy->transform().localRotation = 45;
    pool->Despawn(copy);
    GameObject* again = pool->Spawn(item, cell);
    EXPECT_EQ(again, copy);
    EXPECT_EQ(again->parent(), cell);
    EXPECT_EQ(again->transform().localPosition, (engine::Vec2{0, 0}));
    EXPECT_EQ(again->transform().localScale, (engine::Vec2{1, 1}));
    EXPECT_FLOAT_EQ(again->transform().localRotation, 45);
}

TEST_F(PoolFixture, ACopyGivenBackTwiceIsKeptOnce) {
    GameObject* copy = pool->Spawn(item, {0, 0}, 0);
    pool->Despawn(copy);
    // A copy held twice would later be handed to two callers at once, so the second return must
    // not add it. Item_01 for the next copy confirms that one had been made.
    pool->Despawn(copy);
    EXPECT_EQ(pool->PoolOf(item.get())->InactiveCount(), 1u);
    EXPECT_EQ(pool->Spawn(item, {0, 0}, 0), copy);
    GameObject* second = pool->Spawn(item, {0, 0}, 0);
    EXPECT_NE(second, copy);
    EXPECT_EQ(second->name(), "Item_01");
}

TEST_F(PoolFixture, PreloadingLeavesInactiveCopiesThatTheNextSpawnsTake) {
    pool->Preload(item, 3);
    Pool& items = *pool->PoolOf(item.get());
    EXPECT_EQ(items.InactiveCount(), 3u);
    EXPECT_EQ(pool->Container().children().size(), 3u);
    for (auto& child : pool->Container().children()) EXPECT_FALSE(child->activeSelf());
    std::vector<std::string> names;
    for (int i = 0; i < 3; ++i) names.push_back(pool->Spawn(item, cell)->name());
    // Any order will do, as long as the three waiting copies go first and a fourth is made when
    // they run out.
    EXPECT_THAT(names, testing::UnorderedElementsAre("Item_00", "Item_01", "Item_02"));
    EXPECT_EQ(pool->Spawn(item, cell)->name(), "Item_03");
}

TEST_F(PoolFixture, AnObjectNotFromAPoolIsOnlyDeactivated) {
    GameObject* loose = GameObject::Create("Loose", cell);
    pool->Despawn(loose);
    w.Frame();
    EXPECT_TRUE(loose->IsAlive());
    EXPECT_FALSE(loose->activeSelf());
    EXPECT_EQ(loose->parent(), cell);
    EXPECT_TRUE(pool->Container().children().empty());
}

TEST_F(PoolFixture, ACopyDestroyedWhileWaitingIsSkipped) {
    GameObject* a = pool->Spawn(item, {0, 0}, 0);
    GameObject* b = pool->Spawn(item, {0, 0}, 0);
    pool->Despawn(a);
    pool->Despawn(b);
    // `b` was given back last and is destroyed while waiting, so the spawn has to pass over it to
    // `a`. The next copy is Item_02: the number of the destroyed one isn't used again.
    engine::Object::Destroy(b);
    w.Frame();
    EXPECT_EQ(pool->Spawn(item, {0, 0}, 0), a);
    EXPECT_EQ(pool->Spawn(item, {0, 0}, 0)->name(), "Item_02");
}

TEST_F(PoolFixture, AnEffectWithTheDefaultTimeGoesBackAfterOneAndAHalfSecondsOfGameTime) {
    auto effect = TemplateWith<AutoDespawnObject>();
    GameObject* copy = pool->Spawn(effect, cell);
    w.RunFor(1.4);
    EXPECT_TRUE(copy->activeInHierarchy());
    w.RunFor(0.2);
    EXPECT_FALSE(copy->activeSelf());
    EXPECT_EQ(copy->parent(), &pool->Container());
    // Reused, it counts its time again; the game standing still stops it.
    EXPECT_EQ(pool->Spawn(effect, cell), copy);
    // Three seconds run at scale 0 don't count, and the full 1.5 seconds are still to come when
    // the scale returns to 1.
    engine::Time::SetTimeScale(0);
    w.RunFor(3);
    EXPECT_TRUE(copy->activeInHierarchy());
    engine::Time::SetTimeScale(1);
    w.RunFor(1.6);
    EXPECT_FALSE(copy->activeSelf());
}

TEST_F(PoolFixture, SelfReturningComponentsActOnTheirObjectOrItsParent) {
    struct Case {
        const char* what;
        std::function<void(GameObject&)> build;  // fills the copy
        double after;                            // seconds of game time
        bool pooled;                             // the copy goes back to the pool
    };
    // Returns the object that carries the particles, so a case adds its component there: the copy
    // itself, or a child when `onChild` is set.
    auto burst = [](GameObject& o, bool onChild) -> GameObject& {
        GameObject& target = onChild ? *GameObject::Create("Sparks", &o) : o;
        auto* ps = target.AddComponent<engine::ParticleBurst>();
        ps->playOnEnable = true;
        ps->lifetime = 0.5f;
        return target;
    };
    const Case cases[] = {
        {"after a delay",
         [](GameObject& o) { o.AddComponent<AutoDeActiveAfterDelay>()->delay = 0.8f; }, 0.8, true},
        {"when its particles are gone",
         [&](GameObject& o) { burst(o, false).AddComponent<AutoDespawnParticle>(); }, 0.5, true},
        {"its parent, when the particles are gone",
         [&](GameObject& o) {
             burst(o, true).AddComponent<AutoDespawnParticle>()->isGotParrent = true;
         },
         0.5, true},
        {"deactivated only, when its particles are gone",
         [&](GameObject& o) { burst(o, false).AddComponent<AutoDeactiveParticle>(); }, 0.5, false},
        {"after its animation",
         [](GameObject& o) {
             auto* animator = GameObject::Create("Look", &o)->AddComponent<engine::Animator>();
             // Idle is added first and lasts 3 seconds, so going back after 0.6 shows that the
             // length comes from the state named "Pop".
             animator->AddState({"Idle", 3, ""});
             animator->AddState({"Pop", 0.6f, ""});
             o.AddComponent<AutoDespawnAfterFinishAnimation>()->animationName = "Pop";
         },
         0.6, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A template per case gives it a pool of its own, so reuse below can't pick up a copy from
        // another case.
        auto effect = std::make_shared<Prefab>(c.what, c.build);
        GameObject* copy = pool->Spawn(effect, cell);
        w.RunFor(c.after - 0.1);
        EXPECT_TRUE(copy->activeSelf());
        w.RunFor(0.2);
        EXPECT_FALSE(copy->activeSelf());
        EXPECT_EQ(copy->parent() == &pool->Container(), c.pooled);
        if (c.pooled) {
            EXPECT_EQ(pool->Spawn(effect, cell), copy);
        }
    }
}

TEST_F(PoolFixture, AnAnimationsLengthIsMeasuredAtItsFirstPlay) {
    auto effect = std::make_shared<Prefab>("Pop", [](GameObject& o) {
        auto* animator = o.AddComponent<engine::Animator>();
        animator->AddState({"Pop", 0.5f, ""});
        auto* despawn = o.AddComponent<AutoDespawnAfterFinishAnimation>();
        despawn->animationName = "Pop";
    });
    GameObject* copy = pool->Spawn(effect, cell);
    auto* despawn = copy->GetComponent<AutoDespawnAfterFinishAnimation>();
    EXPECT_EQ(despawn->Animator, copy->GetComponent<engine::Animator>());
    // The component found the Animator on its own object and took its delay from the 0.5 second
    // state; neither was set by the test.
    EXPECT_FLOAT_EQ(despawn->delay, 0.5f);
    w.RunFor(0.6);
    EXPECT_FALSE(copy->activeSelf());
    // Without playing on activation it stays.
    despawn->PlayOnActivate = false;
    // The flag was changed on the waiting copy and survives the reuse, so the same object must
    // come back for this to test anything.
    EXPECT_EQ(pool->Spawn(effect, cell), copy);
    w.RunFor(2);
    EXPECT_TRUE(copy->activeInHierarchy());
}
