#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/core/FieldVisitor.h"
#include "framework/objects/SceneSingleton.h"
#include "game/shell/Namespaces.h"
#include "game/shell/constants/ResourcesPath.h"

namespace BroltGame {

/// The player's test cohort. No test is running, so everybody is in the default one.
class ABTestManager final : public SceneSingleton<ABTestManager> {
public:
    static inline const auto Policy = SceneSingletonAttribute::KeptFromResources(ResourcesPath::ABTestManager);
    static constexpr std::string_view Default = "Default";

    std::string editorCohort{Default};

    static std::string_view GetCohort() { return Default; }
    static std::array<std::string_view, 1> Values() { return {Default}; }

    void Fields(FieldVisitor& field) override { field("editorCohort", editorCohort); }
};

}  // namespace BroltGame
