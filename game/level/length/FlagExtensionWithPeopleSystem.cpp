/*
 * Adds pieces that bring their own carriers at the start of the player's flag. Awake readies the
 * waiting carriers and numbers the player's own by side. Update then marks touched pieces as
 * collected, walks the numbered carriers to their places and slides the pieces in. The two side
 * counters only grow, and a carrier's place follows from how many joined its side later, so
 * newcomers take the front and the others move back.
 */
#include "game/level/length/FlagExtensionWithPeopleSystem.h"

#include "ecs/DTime.h"
#include "engine/animation/Animator.h"
#include "framework/extensions/TransformExtensions.h"
#include "game/level/carriers/Carriers.h"
#include "game/level/carriers/CharacterSystem.h"
#include "game/shell/feedback/VibrationManager.h"
#include "scene/binding/EntityExtensions.h"

namespace BroltGame::Systems {
namespace {

/// The animator layer on which a carrier stands still.
constexpr int IdleLayer = 1;

/// `behind` counts the carriers who have joined that side since.
Vector3 PlaceInRow(bool left, int behind, bool hanging) {
    constexpr float Side = 3.5f;
    constexpr float Front = -1.11f;
    constexpr float Spacing = 2.5f;

    const float x = left ? -Side : Side;
    const float gap = Spacing * static_cast<float>(behind);
    // With two later arrivals on the left, the place is (-3.5, 0, -6.11) in the row and (-3.5, 10,
    // 0) when hanging.
    return hanging ? Vector3{x, 2 * gap, 0} : Vector3{x, 0, Front - gap};
}

}  // namespace

void FlagExtensionWithPeopleSystem::Awake() {
    active = !flagExtensionWithPeopleFilter->IsEmpty();
    resizer = FlagResizer(*templateReferences);
    for (int i : *flagExtensionWithPeopleFilter) Prepare(flagExtensionWithPeopleFilter->Get1(i));

    if (playerFilter->IsEmpty()) return;
    for (const Entity carrier : playerFilter->Get1(0).characterEntities) GivePlaceInRow(carrier);
}

void FlagExtensionWithPeopleSystem::Prepare(FlagExtensionWithPeopleComp& extension) {
    for (Entity& carrier : extension.characterEntities) {
        if (extension.characterEntityTemplate) {
            // Read before the replacement, which gives another entity. The loop variable is a
            // reference, so the new entity also lands in the list that Recruit reads.
            const Vector3 scale = EntityExtensions::GetTransform(carrier).LocalScale();
            carrier = Carriers::Replace(*world, carrier, *extension.characterEntityTemplate);
            EntityExtensions::GetTransform(carrier).SetLocalScale(scale);
            CharacterSystem::StartCarrying(carrier);
        }
        // Full weight holds the carrier still until KeepRows fades it out, which starts once the
        // carrier has a number.
        carrier.GetComponent<AnimatorComp>().animator->SetLayerWeight(IdleLayer, 1);
    }
}

void FlagExtensionWithPeopleSystem::GivePlaceInRow(Entity carrier) {
    // A carrier at exactly 0 counts as right. The position is relative to the current parent, so
    // Recruit has to call this before it moves the carrier under the player.
    const bool left = EntityExtensions::GetTransform(carrier).LocalPosition().x < 0;
    carrier.AddComponent<CharacterOrderInfoComp>() = {left, left ? leftIdx++ : rightIdx++};
}

void FlagExtensionWithPeopleSystem::Update() {
    constexpr float SlideDuration = 0.25f;

    for (int i : *triggeredExtensionFilter) {
        Entity extension = triggeredExtensionFilter->GetEntity(i);
        extension.AddComponent<CollectedComp>() = {triggeredExtensionFilter->Get2(i).transform->Position(),
                                                   Timer(SlideDuration)};
        extension.RemoveComponent<TriggerComp>();
    }
    // Comes before the check for a player, so that the carriers still move to their hanging places
    // after the jump has taken PlayerComp away.
    KeepRows();

    if (playerFilter->IsEmpty()) return;  // from the finish jump on
    for (int i : *collectedExtensionFilter) {
        // Each slide sets the local z of the same flag start, so two at once would overwrite each
        // other. A slide that ends lets the next begin in the same frame.
        if (!SlideIn(i)) break;  // one at a time
    }
}

void FlagExtensionWithPeopleSystem::KeepRows() {
    constexpr float SetOffSpeed = 5;
    constexpr float WalkSpeed = 10;

    for (int i : *characterFilter) {
        Animator& animator = *characterFilter->Get4(i).animator;
        // At 5 per second, the full weight of 1 is gone after 0.2 seconds.
        animator.SetLayerWeight(IdleLayer,
                                MoveTowards(animator.LayerWeight(IdleLayer), 0, SetOffSpeed * DTime::deltaTime));

        const CharacterOrderInfoComp& order = characterFilter->Get2(i);
        // With three carriers on a side, number 0 has two behind it in this count and number 2 has
        // none.
        const int behind = (order.left ? leftIdx : rightIdx) - 1 - order.idx;
        TransformExtensions::BrxMoveTowardsLocal(*characterFilter->Get3(i).transform,
                                                 PlaceInRow(order.left, behind, levelState->jumped),
                                                 WalkSpeed * DTime::deltaTime);
    }
}

void FlagExtensionWithPeopleSystem::Recruit(const FlagExtensionWithPeopleComp& extension) {
    for (const Entity carrier : extension.characterEntities) {
        if (carrier.HasComponent<CharacterOrderInfoComp>()) continue;  // a frame without time repeats the first
        GivePlaceInRow(carrier);
        EntityExtensions::GetTransform(carrier).SetParent(playerFilter->Get2(0).transform);
        playerFilter->Get1(0).characterEntities.push_back(carrier);
    }
}

bool FlagExtensionWithPeopleSystem::SlideIn(int row) {
    const FlagExtensionWithPeopleComp& extension = collectedExtensionFilter->Get1(row);
    CollectedComp& slide = collectedExtensionFilter->Get2(row);
    const Transform& player = *playerFilter->Get2(0).transform;
    FakeFlagComp& flag = playerFilter->Get3(0);
    if (slide.timer.TimePassed() == 0) Recruit(extension);

    if (!slide.timer.Update(DTime::deltaTime)) {
        // The flag draws back in the first half, to make room.
        const float t = slide.timer.NormalizedTime();
        // Worked out again in each frame, because the player may move during the slide.
        const Vector3 place = player.Position() - player.Forward() * extension.length;
        collectedExtensionFilter->Get3(row).transform->SetPosition(Lerp(slide.startPos, place, t));
        // For a length of 4, the start is at -2 after a quarter of the slide and stays at -4 from
        // the half on.
        TransformExtensions::BrxSetLocalZ(*flag.startTransform, -extension.length * Clamp01(2 * t));
        return false;
    }

    // The shift is undone in the same frame in which the flag gains the length that the gap was
    // kept for.
    TransformExtensions::BrxSetLocalZ(*flag.startTransform, 0);
    resizer.ExtendAtStart(flag, playerFilter->Get4(0), extension.length, extension.texture);
    VibrationManager::Instance()->PlayFlagReceived();
    // Destroyed last, because the extension and the slide are references to this entity's
    // components.
    collectedExtensionFilter->GetEntity(row).Destroy();
    return true;
}

}  // namespace BroltGame::Systems
