/*
 * Keeps the chain of points behind a flag's start: ResizePositions sets how many there are, and
 * one of the follow functions moves them. The spring pulls the points towards their rest places
 * and then hands over to the rope. The trail must have points before either of these two runs,
 * since the rope's at(0) throws on an empty one.
 */
#include "game/level/flag/FlagTrail.h"

#include <utility>

#include "engine/scene/Transform.h"

namespace BroltGame::FlagTrail {
namespace {

Vector3 RestPosition(const FakeFlagComp& flag, std::size_t index) {
    const Transform& start = *flag.startTransform;
    return start.Position() - start.Forward() * (PointStepLength * static_cast<float>(index));
}

}  // namespace

void ResizePositions(FakeFlagComp& flag) {
    std::vector<Vector3>& trail = flag.pointPositions;
    // A length of 3.2 is 6.4 steps, rounded up to 7, plus 2, which makes 9 points. A trail with
    // more loses them at its tail.
    const std::size_t wanted = static_cast<std::size_t>(CeilToInt(flag.length / PointStepLength)) + 2;
    if (trail.size() >= wanted) return trail.resize(wanted);

    Vector3 from = flag.startTransform->Position();
    Vector3 direction = -flag.startTransform->Forward();
    if (!trail.empty()) {
        direction = Normalized(trail.back() - (trail.size() > 1 ? trail[trail.size() - 2] : from));
        from = trail.back();
    }
    // Each place is measured from `from`, a copy, so it stays valid when push_back moves the
    // vector's storage.
    for (int k = 1; trail.size() < wanted; ++k) {
        trail.push_back(from + direction * (PointStepLength * static_cast<float>(k)));
    }
}

void FollowRigidly(FakeFlagComp& flag) {
    for (std::size_t i = 0; i < flag.pointPositions.size(); ++i) flag.pointPositions[i] = RestPosition(flag, i);
}

void FollowAsSpring(FakeFlagComp& flag, float deltaTime) {
    constexpr float SpeedAtStart = 10;
    constexpr float SpeedAtEnd = 5;

    std::vector<Vector3>& trail = flag.pointPositions;
    for (std::size_t i = 1; i < trail.size(); ++i) {
        // With 9 points, point 1 moves at 9.375 and the last at 5. A trail of one point never gets
        // here, so the division is never by zero.
        const float speed =
            Lerp(SpeedAtStart, SpeedAtEnd, static_cast<float>(i) / static_cast<float>(trail.size() - 1));
        trail[i] = MoveTowards(trail[i], RestPosition(flag, i), speed * deltaTime);
    }
    FollowAsRope(flag);
}

void FollowAsRope(FakeFlagComp& flag) {
    // Each point hangs from where the one before it was, so a turn travels down the flag by one point a frame.
    std::vector<Vector3>& trail = flag.pointPositions;
    Vector3 anchor = trail.at(0) = flag.startTransform->Position();
    for (std::size_t i = 1; i < trail.size(); ++i) {
        // Points at 0, -0.5 and -1 whose start moves to 0.2: point 1 goes to -0.3, but point 2
        // still hangs from the old -0.5 and stays at -1 until the next frame.
        anchor = std::exchange(trail[i], anchor + Normalized(trail[i] - anchor) * PointStepLength);
    }
}

}  // namespace BroltGame::FlagTrail
