/*
 * Loads the list of moves that steer a run from YAML, checks it, and can vary it at random.
 */
#include "tools/playtest/Route.h"

#include <algorithm>

#include "engine/content/ContentError.h"
#include "engine/content/Resources.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Files.h"
#include "engine/math/Random.h"
#include "game/level/shared/Constants.h"

namespace Playtest {

using namespace Engine;

void Route::Move::Fields(FieldVisitor& field) {
    field.Required("at", at);
    field.Required("lane", lane);
}

void Route::Fields(FieldVisitor& field) { field("moves", moves); }

void Route::OnLoaded() {
    // Equal positions pass; only a step backwards is refused.
    if (!std::ranges::is_sorted(moves, {}, &Move::at)) throw std::invalid_argument("the moves are not in order");
}

Route Route::FromFile(const std::string& path) {
    const std::optional<std::string> text = path.ends_with(".yaml") ? Files::Read(path) : std::nullopt;
    if (!text) throw ContentError("there is no YAML file of a route at " + path);
    // The path doubles as the resource's name, so the text has to be defined under it before Load
    // can find it.
    Resources::Define(path, *text);
    return *Resources::Load<Route>(path);
}

Route Route::Winning(const std::string& scene) { return FromFile(PROJECT_DIR "/tests/routes/" + scene + ".yaml"); }

Route Route::Jittered(int seed) const {
    constexpr float WidestMiss = 0.75f;
    constexpr float LongestDelay = 0.15f;  // seconds

    Random random(seed);
    Route played = *this;
    for (Move& move : played.moves) {
        move.lane += random.Range(-WidestMiss, WidestMiss);
        // The speed turns seconds into distance: at a speed of 10, a move comes up to 1.5 late,
        // but never early.
        move.at += random.Range(0.0f, LongestDelay) * BroltGame::Constants::PlayerSpeed;
    }
    return played;
}

}  // namespace Playtest
