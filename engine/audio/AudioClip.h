#pragma once

#include "engine/audio/SoundRecipe.h"
#include "engine/core/Asset.h"

namespace Engine {

/// A sound. It is synthesised only when there is an output to play it on, so its recipe must not change after that.
class AudioClip final : public Asset {
public:
    SoundRecipe recipe;

    void Fields(FieldVisitor& field) override { recipe.Fields(field); }
    void OnLoaded() override { recipe.Check(); }
};

}  // namespace Engine
