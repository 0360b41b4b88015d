#pragma once

#include "engine/ui/Control.h"
#include "engine/ui/Signal.h"

namespace Engine {

/// While it is held, it and all below it are drawn a little smaller and darker; its transform stays as it is.
class Button final : public Control {
public:
    void Fields(FieldVisitor& field) override;
    void OnClick() override { onClick.Invoke(); }

    Signal onClick;
    float pressedScale = 0.95f;
};

}  // namespace Engine
