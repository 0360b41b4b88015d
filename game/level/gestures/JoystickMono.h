#pragma once

#include <array>
#include <string_view>

#include "engine/core/FieldVisitor.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/RectTransform.h"
#include "game/shell/Namespaces.h"

namespace BroltGame {

/// An on-screen joystick: a knob in a round container, which in turn lies in the area that it may move about in.
class JoystickMono final : public Behaviour {
public:
    enum class JoystickType {
        Static,              ///< Stays where it is authored.
        Dynamic,             ///< Appears under the finger.
        DynamicAndFloating,  ///< Also lets itself be dragged along.
    };

    Ref<RectTransform> knobContainerContainer;
    Ref<RectTransform> knobContainer;
    Ref<RectTransform> knob;
    JoystickType joystickType = JoystickType::Static;

    void Fields(FieldVisitor& field) override {
        field.Required("knobContainerContainer", knobContainerContainer);
        field.Required("knobContainer", knobContainer);
        field.Required("knob", knob);
        field("joystickType", joystickType);
    }

    friend constexpr std::array<std::string_view, 3> EnumNames(JoystickType) {
        return {"Static", "Dynamic", "DynamicAndFloating"};
    }
};

}  // namespace BroltGame
