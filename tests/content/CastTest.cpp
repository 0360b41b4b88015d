/*
 * Checks the characters and the runner's animation in the loaded content. One test walks the
 * character list and compares asset addresses and triangle counts. The other steps the engine
 * frame by frame and measures where a hand is.
 */
#include <set>

#include "engine/animation/Animator.h"
#include "engine/content/Resources.h"
#include "engine/render/Mesh.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/Scene.h"
#include "game/GameTypes.h"
#include "game/shell/characters/CharacterList.h"
#include "tests/support/EngineTest.h"

namespace BroltGame {
namespace {

class CastTest : public Testing::EngineTest {
    void RegisterTypes(ContentTypes& types) override { RegisterGameTypes(types); }
};

TEST_F(CastTest, EachCharacterHasItsOwnModelAndPortraitWithinTheBudget) {
    constexpr std::size_t MaxTriangles = 1900;

    // Holds meshes and sprites together by address, so a model or portrait used twice fails at its
    // second insert.
    std::set<const void*> seen;
    for (const auto& character : Resources::Load<Character::CharacterList>("CharacterList")->characters) {
        SCOPED_TRACE(character.id);
        const auto& mesh = character.characterEntity->GetComponent<SkinnedMeshRenderer>()->mesh;
        // Three indices make a triangle, so the limit of 1900 allows 5700 indices.
        EXPECT_LE(mesh->Triangles().size() / 3, MaxTriangles);
        EXPECT_TRUE(seen.insert(mesh.get()).second);
        EXPECT_TRUE(character.sprite && seen.insert(character.sprite.get()).second);
    }
}

TEST_F(CastTest, TheInnerHandStaysOnThePoleFromCarryThroughFlightAndBack) {
    constexpr Vector3 HandOnForearm{0, -0.48f, 0};
    constexpr float HandRadius = 0.22f;
    // Each pair is the state to play and the state expected after 90 frames. The runner is kept
    // between pairs, so each starts where the last one ended.
    const std::pair<std::string, std::string> legs[] = {
        {"Carry_Female", "Carry_Female"}, {"Jump", "Fall"}, {"FallToRun", "Carry_Female"}};

    for (const auto& [side, x] : {std::pair{"_L", -0.95f}, std::pair{"_R", 0.95f}}) {
        Animator& animator = *Scene::Instantiate(*Resources::LoadTemplate("Runner")).GetComponent<Animator>();
        const Ref<Transform> forearm = animator.FindBone(std::string("Forearm") + side);
        for (const auto& [played, reached] : legs) {
            animator.Play(Animator::StringToHash(played + side));
            for (int frame = 0; frame < 90; ++frame) {
                Step();
                // The hand's point is fixed to the forearm and taken to world space; in each frame
                // it must be less than 0.11 from the pole.
                ASSERT_LT(Distance(forearm->TransformPoint(HandOnForearm), Vector3{x, 2.5f, 0.6f}), HandRadius / 2)
                    << played << side << ", frame " << frame;
            }
            EXPECT_TRUE(animator.CurrentState(0).IsName(reached + side));
        }
    }
}

}  // namespace
}  // namespace BroltGame
