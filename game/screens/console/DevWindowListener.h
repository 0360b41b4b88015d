#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Behaviour.h"
#include "game/shell/Namespaces.h"

namespace BroltGame::DeveloperWindow {

/// Opens the console after a secret sequence of taps on the left and right of the screen's upper half.
class DevWindowListener final : public Behaviour {
public:
    static constexpr int left = 0;
    static constexpr int right = 1;

    std::vector<int> sequence;

    void Fields(FieldVisitor& field) override;
    void OnValidate() override;
    void Update() override;

private:
    std::size_t matchedTaps = 0;
    Ref<SceneObject> devWindow;
};

}  // namespace BroltGame::DeveloperWindow
