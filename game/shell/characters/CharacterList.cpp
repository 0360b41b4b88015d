/*
 * Reads the character catalogue from its fields, rejects repeated ids once it has loaded, and
 * picks the row colours for its entries.
 */
#include "game/shell/characters/CharacterList.h"

#include <set>
#include <stdexcept>

#include "engine/core/FieldVisitor.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"

namespace BroltGame::Character {

void CharacterList::Character::Fields(FieldVisitor& field) {
    field.Required("id", id);
    field.Required("characterEntity", characterEntity);
    field("type", type);
    field("sprite", sprite);
}

Color CharacterList::GetColor(int idx) const {
    // In the order of Type, whose value is the index. Entry 3 of tier Rare starts at grey 0.31 and
    // moves a fifth of the way to green.
    constexpr std::array TierColors{Colors::Yellow, Colors::Green, Colors::Blue};
    constexpr float Tinge = 0.2f;
    const float grey = idx % 2 == 0 ? 0.21f : 0.31f;
    return Lerp(Color{grey, grey, grey}, TierColors.at(static_cast<int>(characters.at(idx).type)), Tinge);
}

void CharacterList::Fields(FieldVisitor& field) { field("characters", characters); }

void CharacterList::OnLoaded() {
    std::set<std::string_view> ids;
    for (const Character& character : characters) {
        // CharacterManager keys a map by id and would silently keep only the first of two.
        if (!ids.insert(character.id).second) throw std::invalid_argument("two characters have the id " + character.id);
    }
}

}  // namespace BroltGame::Character
