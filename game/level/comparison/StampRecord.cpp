/*
 * Decides whether the stamps collected so far satisfy the level. The mandatory list is stripped of
 * repeats, then matched in order or in any order as the settings say, and Report turns the outcome
 * into a penalty.
 */
#include "game/level/comparison/StampRecord.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/level/stamps/StampComp.h"

namespace BroltGame {
namespace {

using Textures = std::vector<std::shared_ptr<Texture>>;

bool Contains(const Textures& textures, const std::shared_ptr<Texture>& texture) {
    // Compares pointers, so two textures with equal pixels are still different stamps.
    return std::ranges::find(textures, texture) != textures.end();
}

// Logs 1 for a match and 0 for a miss; a miss costs a flat 0.25, however many stamps are lacking.
float Report(const std::string& label, bool matched) {
    constexpr float Penalty = 0.25f;
    Log::Info(label + (matched ? "1" : "0"));
    return matched ? 0 : Penalty;
}

}  // namespace

float StampRecord::CalculateStampPenalty(const LevelSettings& settings) const {
    if (settings.mandatoryStamps.empty()) return 0;

    Textures mandatory;
    for (const Ref<StampSerialized>& stamp : settings.mandatoryStamps) {
        // Keeps the first of each stamp, so A, B, A asks for A, B.
        if (!Contains(mandatory, stamp->stampComp.sprite)) mandatory.push_back(stamp->stampComp.sprite);
    }
    return settings.stampPenaltyIgnoreOrder ? StampPenaltyIgnoreOrder(mandatory) : StampPenalty(mandatory);
}

float StampRecord::StampPenalty(const Textures& mandatory) const {
    auto next = mandatory.begin();
    for (const auto& stamped : stampedTextures) {
        // Moves on only when the awaited stamp turns up. For A, B the stamps A, C, B pass, but B,
        // A stop with B still awaited.
        if (next != mandatory.end() && stamped == *next) ++next;
    }
    return Report("Stamp Match Percentage", next == mandatory.end());
}

float StampRecord::StampPenaltyIgnoreOrder(const Textures& mandatory) const {
    const bool all =
        std::ranges::all_of(mandatory, [this](const auto& stamp) { return Contains(stampedTextures, stamp); });
    return Report("Stamp Ignore Order Match Percentage", all);
}

}  // namespace BroltGame
