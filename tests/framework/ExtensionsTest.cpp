/*
 * Checks the helpers for transforms, scene objects and lists. The transform test carries one child
 * through a chain of world and local changes, so each expected value depends on the calls before
 * it. The hierarchy test likewise goes on using one tree until its children are destroyed.
 */
#include "engine/ui/Button.h"
#include "framework/extensions/CameraExtensions.h"
#include "framework/extensions/CanvasExtensions.h"
#include "framework/extensions/ListExtensions.h"
#include "framework/extensions/SortExtensions.h"
#include "framework/objects/BroltMono.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Poses.h"

namespace BroltLib {
namespace {

using namespace SceneObjectExtensions;
using namespace TransformExtensions;
using testing::ElementsAre;
using Testing::IsAt;
using Testing::IsTurned;

using ExtensionsTest = Testing::EngineTest;

TEST_F(ExtensionsTest, WorldAndLocalFormsDifferUnderAParent) {
    Spawn("{position: [10, 0, 0], scale: 2, children: [{name: Child, position: [1, 2, 3], scale: 5}]}");
    Transform& child = Named("Child").GetTransform();

    BrxSetLocalZ(child, 1);
    BrxSetXY(child, 4, 6);
    // Local z 1 under a scale of 2 is world z 2, while x and y were set in the world.
    EXPECT_THAT(child.Position(), IsAt(Vector3{4, 6, 2}));
    // A negative step moves away from the target, here from z 2 to 1. The local step after it goes
    // from (-3, 3, 0.5) to (-3, 2, 0.5), which in the world is y 6 to 4.
    BrxMoveTowards(child, {4, 6, 9}, -1);
    BrxMoveTowardsLocal(child, {-3, 0, 0.5f}, 1);
    EXPECT_THAT(child.Position(), IsAt(Vector3{4, 4, 1}));
    BrxRotateTowards(child, Quaternion::Euler(0, 90, 0), 30);
    EXPECT_THAT(child.Rotation(), IsTurned(Quaternion::Euler(0, 30, 0)));

    BrxReset(child);
    // The reset puts the child at the world's origin, not its parent's, but sets its local scale
    // to 1, so the parent's 2 remains.
    EXPECT_THAT(child.Position(), IsAt(Vector3{}));
    EXPECT_THAT(child.LossyScale(), IsAt(Vector3{2, 2, 2}));
}

TEST_F(ExtensionsTest, NamesAreSoughtDepthFirstAndBehavioursBreadthFirst) {
    SceneObject& root = Spawn("children: [{name: A, children: [{name: Twin, tag: deep}]}, {name: Twin, tag: shallow}]");
    EXPECT_EQ(BrxGetChildByName(root.GetTransform(), "Twin")->GetSceneObject().tag, "deep");

    root.AddComponent<CharacterMono>();
    BrxIterateHierarchyDepthFirst(root.GetTransform(), [](SceneObject& object) {
        BrxAddComponentOnce<CharacterMono>(object);
        BrxAddComponentOnce<CharacterMono>(object);
    });
    std::vector<std::string> tags;
    for (const auto& found : BrxGetComponentsInChildOnly<CharacterMono>(root))
        tags.push_back(found->GetSceneObject().tag);
    // The root has the component too and is left out. One entry for each child shows that the
    // repeated adding had no effect.
    EXPECT_THAT(tags, ElementsAre("", "shallow", "deep"));

    BrxSetLayerApplyToChildren(root, 3);
    EXPECT_EQ(Named("Twin").layer, 3);
    BrxDestroyChildrenImmediate(root.GetTransform());
    EXPECT_EQ(root.GetTransform().ChildCount(), 0);
    EXPECT_THROW(BrxRectTransform(root), std::invalid_argument);
}

TEST(ListExtensionsTest, SortingIsStableRefusesNoOrderAndAnEmptyListHasNoLast) {
    const std::vector<std::string> words{"ccc", "b", "aaa", "a"};
    const auto byLength = [](const std::string& a, const std::string& b) {
        // std::ssize is signed, so a shorter first word gives a negative number instead of
        // wrapping round.
        return static_cast<int>(std::ssize(a) - std::ssize(b));
    };
    std::vector<std::string> sorted = SortExtensions::OrderBy(words, byLength);
    EXPECT_THAT(sorted, ElementsAre("b", "a", "ccc", "aaa"));

    // By this rule two words would each come before the other. Such a comparison is undefined
    // behaviour in std::sort, so Sort has to notice it and throw.
    const auto alwaysFirst = [](const std::string&, const std::string&) { return -1; };
    EXPECT_THROW(SortExtensions::Sort(sorted, alwaysFirst), std::invalid_argument);

    sorted.clear();
    EXPECT_THROW(ListExtensions::BrxLast(sorted), std::out_of_range);
}

}  // namespace
}  // namespace BroltLib
