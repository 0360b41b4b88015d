#pragma once

#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/FieldVisitor.h"
#include "framework/objects/SceneReference.h"

class LevelListAsset final : public Engine::Asset {
public:
    /// Entry n is the scene of level n.
    std::vector<BroltLib::Utils::SceneReference> levels;

    void Fields(Engine::FieldVisitor& field) override { field("levels", levels); }
};
