#pragma once

#include <memory>
#include <string>

#include "engine/render/MeshRenderer.h"
#include "game/shell/Namespaces.h"
#include "scene/binding/SerializedComponent.h"

namespace BroltGame::Map {

struct CountryComp {
    /// Its level's flag name, in any case; also the id of the text that is shown for it.
    std::string name;
    Ref<MeshRenderer> meshRenderer;
    /// Where the character stands, and from where the flag spreads.
    Ref<Transform> parkPosition;
    /// Taken from the map's list of levels.
    std::shared_ptr<Texture> flagTexture;

    void Fields(FieldVisitor& field);
};

class CountrySerialized final : public SerializedValue<CountryComp> {
public:
    void OnDrawGizmos() override;
};

}  // namespace BroltGame::Map
