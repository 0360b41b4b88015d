#pragma once

#include <string>
#include <vector>

#include "engine/core/Asset.h"

namespace Playtest {

/// Lanes by distance. In a file:
///
///     moves:
///       - {at: 60, lane: -6}
struct Route final : Engine::Asset {
    struct Move {
        float at = 0;    ///< Where the finger moves, measured along the track as the level's objects are.
        float lane = 0;  ///< The runner covers nine tenths of the way there in the next 6 units.

        void Fields(Engine::FieldVisitor& field);
    };

    std::vector<Move> moves;

    void Fields(Engine::FieldVisitor& field) override;
    void OnLoaded() override;

    // These need a `Playthrough`, and throw `ContentError` for a file that is missing or bad.
    static Route FromFile(const std::string& path);
    /// From tests/routes/.
    static Route Winning(const std::string& scene);

    /// As a person plays it: each lane is missed a little, and each move comes a little late.
    Route Jittered(int seed) const;
};

}  // namespace Playtest
