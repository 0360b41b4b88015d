/*
 * Moves a stamp's head in step with the flag and holds the rules that the stations share. Measure
 * has to run first, since Follow and ReturnIfPast move the head between the places it stores.
 */
#include "game/level/stamps/Stamping.h"

#include <utility>

#include "game/level/carriers/PlayerComp.h"
#include "game/level/movement/InputLockComp.h"
#include "game/shell/feedback/SoundManager.h"
#include "game/shell/feedback/VibrationManager.h"
#include "scene/tween/TweenExtensions.h"

namespace BroltGame::Stamping {

void Head::Measure(const Transform& station) const {
    constexpr float AboveFlag = 1.3f;

    upPos = transform.Position();
    // Only the height changes, so the head moves straight up and down; it is counted from the
    // station, not from the head.
    downPos = {upPos.x, station.Position().y + Constants::FlagHeight + AboveFlag, upPos.z};
}

bool Head::Follow(const Units& units, int unit) const {
    const float halfUnit = units.unitLength / 2;
    const float intoUnit = units.flag.DistanceFromStart(transform.Position()) - units.StartOf(unit);
    // The absolute value makes the head rise as it sank. With units of 2, it is fully down at 1
    // into unit 0. The caller then goes on to unit 1, where the same spot is -1, so the head stays
    // down without a jump and is up again at 0.
    transform.SetPosition(Lerp(upPos, downPos, Easing::SmoothStart2Stop2(Clamp01(std::abs(intoUnit) / halfUnit))));
    return intoUnit > halfUnit;
}

bool Head::ReturnIfPast(const Units& units, int unit, World& world) const {
    constexpr float Duration = 0.25f;

    if (units.StartOf(unit) < units.flag.length) return false;
    TweenExtensions::Tween(transform.GetSceneObject(), world)
        .MoveTo(Duration, upPos, Easing::SmoothStop2)
        .UnbindEntity()
        .Start();
    return true;
}

void DrawIn(Entity station, float lane) {
    const Entity player = FindPlayer(station.GetComponent<TriggerEnteredEventComp>());
    // Something other than the player may have entered; the station is disarmed even then.
    if (!player.IsNull()) InputLockComp::Lock(player, lane);
    station.RemoveComponent<TriggerComp>();
}

bool Passed(const std::vector<float>& similarities, int unit) {
    // The bounds test guards the index: with two similarities, unit 2 fails without a read.
    return std::cmp_less(unit, similarities.size()) &&
           similarities[unit] >= Constants::MinComparisonPercentageNormalized;
}

void Thump() {
    SoundManager::Instance()->stamp.Play();
    VibrationManager::Instance()->PlayStamp();
}

}  // namespace BroltGame::Stamping
