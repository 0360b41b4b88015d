/*
 * Draws text in the scene from a mesh that is kept between frames and rebuilt only when the layout
 * or the colour changes.
 */
#include "engine/ui/WorldText.h"

#include "engine/core/FieldVisitor.h"
#include "engine/scene/Transform.h"
#include "engine/ui/internal/CanvasMesh.h"
#include "engine/ui/internal/TextLayout.h"

namespace Engine {

WorldText::WorldText() : layout(std::make_unique<TextLayout>()), mesh(std::make_unique<CanvasMesh>()) {}
WorldText::~WorldText() = default;

void WorldText::Fields(FieldVisitor& field) {
    field("text", text);
    field("color", color);
    style.Fields(field);
    field("size", size);
    field("sortingOrder", sortingOrder);
}

void WorldText::CollectDraws(const Camera&, DrawList& draws) {
    // Set stands first so that it runs on each call; after the || a changed colour would skip it.
    // Colour is compared apart because the layout is not given it. A size of {4, 2} puts the box's
    // corner at {-2, -1}, centred on the object.
    if (layout->Set(text, style, {size * -0.5f, size}) || color != paintedColor) {
        paintedColor = color;
        mesh->Begin();
        layout->Paint(color, *mesh);
        mesh->End();
    }
    mesh->AddDraws(GetTransform().LocalToWorld(), draws, sortingOrder);
}

}  // namespace Engine
