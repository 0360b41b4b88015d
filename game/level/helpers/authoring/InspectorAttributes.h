/*
 * Plain structs that carry the texts and sizes for an inspector's decorations, with a common empty
 * base.
 */
#pragma once

#include <string>

/// A decoration that an inspector draws with a field. It changes nothing in the game.
struct PropertyAttribute {};

struct CustomLabelAndValueAttribute : PropertyAttribute {
    std::string Name;
    bool Separator = false;
};

struct CustomLabelAttribute : PropertyAttribute {
    std::string Name;
};

struct ExplanationTextAttribute : PropertyAttribute {
    std::string Text;
};

struct LargeHeaderAttribute : PropertyAttribute {
    std::string subHeader;
    std::string header;
};

struct SubHeaderAttribute : PropertyAttribute {
    std::string header;
};

struct WarningMessageAttribute : PropertyAttribute {
    std::string message;
};

struct ReadOnlyAttribute : PropertyAttribute {};

struct SeparatorAttribute : PropertyAttribute {};

struct SpacerAttribute : PropertyAttribute {
    float Size = 0;
};

struct MediumSpacerAttribute : SpacerAttribute {
    static constexpr float SIZE = 20;

    // SpacerAttribute is an aggregate whose base comes first, so the empty braces stand for
    // PropertyAttribute and SIZE lands in Size. Without them the 20 would be taken for the base.
    constexpr MediumSpacerAttribute() : SpacerAttribute{{}, SIZE} {}
};
