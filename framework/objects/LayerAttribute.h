#pragma once

#include <string_view>

namespace Engine {
class FieldVisitor;
}  // namespace Engine

/// Marks a number as the choice of a layer, which content then makes by name.
struct LayerAttribute {
    /// Throws std::invalid_argument for a name that no layer has.
    static void Field(Engine::FieldVisitor& field, std::string_view name, int& layer);
};
