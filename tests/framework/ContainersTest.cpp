/*
 * Checks a pool, a serialized dictionary, a random bucket, a state machine and an integer vector
 * by their visible results. The first two run in the engine fixture, which registers Prices so
 * that YAML can name it. The others need no engine and are plain tests.
 */
#include <gmock/gmock.h>

#include "engine/content/ContentTypes.h"
#include "engine/scene/Scene.h"
#include "framework/containers/BrxBucket.h"
#include "framework/containers/BrxSerializedDictionary.h"
#include "framework/containers/MonoPool.h"
#include "framework/containers/SimpleStateMachine.h"
#include "framework/containers/Vector2i.h"
#include "tests/support/EngineTest.h"

namespace BroltLib::DataStructures {
namespace {

using testing::ElementsAre;
using testing::Pair;

struct Prices final : Behaviour {
    void Fields(FieldVisitor& field) override { field("byName", byName); }
    BrxSerializedDictionary<std::string, int> byName;
};

class ContainersTest : public Testing::EngineTest {
    void RegisterTypes(ContentTypes& types) override { types.AddBehaviour<Prices>("Prices"); }
};

TEST_F(ContainersTest, APoolHandsOutTheViewReleasedLast) {
    Transform& container = Scene::CreateObject("Pool").GetTransform();
    MonoPool<Prices> pool(Spawn("components: [Prices]"), container);
    EXPECT_FALSE(container.GetChild(0).GetSceneObject().ActiveSelf());

    const Ref<Prices> first = pool.GetView();
    const Ref<Prices> second = pool.GetView();
    first->GetTransform().SetParent(nullptr);
    pool.ReleaseView(second);
    // The view released last comes out next, as from a stack. A second release is refused;
    // otherwise the pool could hand one view to two users.
    pool.ReleaseView(first);
    EXPECT_THROW(pool.ReleaseView(first), std::invalid_argument);
    // The first view was moved out of the container, so its release must have brought it back.
    EXPECT_EQ(container.ChildCount(), 2);
    EXPECT_EQ(pool.GetView(), first);
    EXPECT_TRUE(first->IsActiveAndEnabled());

    pool.ResetViews();
    EXPECT_FALSE(first->IsActiveAndEnabled());
    EXPECT_EQ(pool.GetView(), first);
}

TEST_F(ContainersTest, ADictionaryIsAuthoredAndCopiedAsTwoLists) {
    const SceneObject& copy = Spawn("components: [Prices: {byName: {keyData: [a, b, a, c], valueData: [1, 2, 3]}}]");
    // Keys and values pair up by position: the second a replaces 1 with 3, and c, which has no
    // value, is left out.
    EXPECT_THAT(copy.GetComponent<Prices>()->byName, ElementsAre(Pair("a", 3), Pair("b", 2)));
}

TEST(BrxBucketTest, EveryRoundGivesEachElementItsCount) {
    BrxBucket<char> bucket;
    EXPECT_THROW(bucket.PickRandom(), std::logic_error);
    bucket.Add('A', 2);
    bucket.Add('B', 1);
    bucket.Add('C', 0);
    for (int round = 0; round < 10; ++round) {
        const char next = bucket.Peek();
        // Braces evaluate the picks from left to right, so drawn[0] is the first and must match
        // what Peek showed without using it up. Three picks make a round of 2 + 1 + 0.
        const std::string drawn{bucket.PickRandom(), bucket.PickRandom(), bucket.PickRandom()};
        EXPECT_EQ(drawn[0], next);
        EXPECT_THAT(drawn, testing::UnorderedElementsAre('A', 'A', 'B'));
    }
}

TEST(SimpleStateMachineTest, CallsBackBeforeItMoves) {
    SimpleStateMachine<int, char> machine;
    machine.AddState(0);
    machine.AddState(1);
    std::vector<int> seen;
    machine.AddTransitionFromAnyState(1, 'a', [&](int from, int to) { seen = {from, to, machine.currentState}; });

    EXPECT_TRUE(machine.Action('a'));
    // The last 0 shows that the machine had not yet moved when it called back.
    EXPECT_THAT(seen, ElementsAre(0, 1, 0));
    EXPECT_EQ(machine.currentState, 1);
    EXPECT_FALSE(machine.Action('a'));
}

TEST(Vector2iTest, TruncatesTowardsZero) {
    const Vector2i vector{3, -4};
    EXPECT_EQ(vector.Magnitude(), 5);
    EXPECT_EQ((vector * 0.5f).ToString(), "(1,-2)");
    // -4 / 3 is cut to -1, and adding 2 gives 1; rounding down would give 0.
    EXPECT_EQ((vector / 3.0f + 2 * Vector2i::Up).ToString(), "(1,1)");
    EXPECT_EQ(Vector2i::Lerp(Vector2i::Zero, {3, -3}, 0.5f).ToString(), "(1,-1)");
}

}  // namespace
}  // namespace BroltLib::DataStructures
