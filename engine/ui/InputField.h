#pragma once

#include <string>

#include "engine/ui/Control.h"
#include "engine/ui/Signal.h"

namespace Engine {

class Text;

/// One line of typed text. It takes the keyboard when it is clicked, and keeps it until Escape or its own end.
class InputField final : public Control {
public:
    void Fields(FieldVisitor& field) override;
    void Update() override;
    void LateUpdate() override;
    void OnDisable() override;
    void OnClick() override { SetFocused(true); }

    bool Focused() const;
    void SetFocused(bool value);

    std::string text;
    /// Shows a dot for each character.
    bool masked = false;
    Ref<Text> textComponent;
    /// Optional: active while the field is empty and has no focus.
    Ref<SceneObject> placeholder;
    /// The Return key.
    Signal onSubmit;
};

}  // namespace Engine
