#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "game/shell/Namespaces.h"

namespace Engine {
class SceneObject;
class Texture;
}  // namespace Engine

namespace BroltGame::Character {

/// The catalogue of characters.
class CharacterList final : public Asset {
public:
    struct Character {
        enum class Type { Good, Rare, Epic };
        friend constexpr std::array<std::string_view, 3> EnumNames(Type) { return {"Good", "Rare", "Epic"}; }

        std::string id;
        /// The template that levels, the map and the shop spawn.
        Ref<SceneObject> characterEntity;
        Type type = Type::Good;
        std::shared_ptr<Texture> sprite;

        /// Red warns of a missing picture.
        Color GetSpriteColor() const { return sprite ? Colors::White : Colors::Red; }

        void Fields(FieldVisitor& field);
    };

    std::vector<Character> characters;

    /// The background of an entry's row: alternating greys, tinged with the colour of its tier.
    Color GetColor(int idx) const;

    void Fields(FieldVisitor& field) override;
    void OnLoaded() override;
};

}  // namespace BroltGame::Character
