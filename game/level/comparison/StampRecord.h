#pragma once

#include <memory>
#include <vector>

#include "game/level/shared/LevelSettings.h"

namespace BroltGame {

/// The stamps that the flag has been given, and what it costs to have missed one of the mandatory ones.
class StampRecord {
public:
    void Add(std::shared_ptr<Texture> stamp) { stampedTextures.push_back(std::move(stamp)); }

    /// All or nothing; 0 in a level without mandatory stamps.
    float CalculateStampPenalty(const LevelSettings& settings) const;

    // Other stamps and repeats in between do no harm.
    float StampPenalty(const std::vector<std::shared_ptr<Texture>>& mandatory) const;
    float StampPenaltyIgnoreOrder(const std::vector<std::shared_ptr<Texture>>& mandatory) const;

private:
    std::vector<std::shared_ptr<Texture>> stampedTextures;
};

}  // namespace BroltGame
