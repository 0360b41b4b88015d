#pragma once

#include "engine/scene/SceneObject.h"
#include "game/shell/Namespaces.h"
#include "game/shell/creative/CreativeHelper.h"

namespace BroltGame::UI {

/// Hides its object outside the creative mode, where its buttons would do nothing.
class CreativeOnlyMono final : public Behaviour {
public:
    void Start() override { GetSceneObject().SetActive(CreativeHelper::CreativeMode()); }
};

}  // namespace BroltGame::UI
