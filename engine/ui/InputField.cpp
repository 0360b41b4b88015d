/*
 * Edits a UTF-8 string from the keyboard in Update and copies it to the text component in
 * LateUpdate, so anything else written to that component is replaced each frame. One file-wide
 * reference holds the focus, so a field that gains it takes it from the former one without a call.
 */
#include "engine/ui/InputField.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/Unicode.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"

namespace Engine {
namespace {

Ref<InputField> focus;

}  // namespace

void InputField::Fields(FieldVisitor& field) {
    field("text", text);
    field("masked", masked);
    field.Required("textComponent", textComponent);
    field("placeholder", placeholder);
}

void InputField::Update() {
    if (!Focused()) return;

    if (Input::KeyDown(Key::Backspace) && !text.empty()) {
        // Decoding first removes a whole code point; dropping the last byte would break a
        // character such as "é", which takes two.
        std::u32string characters = Unicode::Decode(text);
        characters.pop_back();
        text = Unicode::Encode(characters);
    }
    text += Input::TypedText();

    if (Input::KeyDown(Key::Escape)) SetFocused(false);
    if (Input::KeyDown(Key::Return)) onSubmit.Invoke();
}

void InputField::LateUpdate() {
    textComponent->text = masked ? Unicode::Encode(std::u32string(Unicode::Decode(text).size(), U'•')) : text;
    if (Focused()) textComponent->text += '|';
    if (placeholder) placeholder->SetActive(text.empty() && !Focused());
}

void InputField::OnDisable() { SetFocused(false); }

bool InputField::Focused() const { return focus.Id() == Id(); }

void InputField::SetFocused(bool value) {
    // Without this return, disabling an unfocused field would clear the focus of another and end
    // its text entry.
    if (value == Focused()) return;
    focus = value ? this : nullptr;
    Input::SetTextEntry(value);
}

}  // namespace Engine
