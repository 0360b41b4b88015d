/*
 * Paints one quad that maps the whole texture, uv 0 to 1, onto the given area, multiplied by the
 * graphic's colour.
 */
#include "engine/ui/RawImage.h"

#include "engine/core/FieldVisitor.h"
#include "engine/render/Texture.h"
#include "engine/ui/internal/CanvasMesh.h"

namespace Engine {

void RawImage::Fields(FieldVisitor& field) {
    Graphic::Fields(field);
    field("texture", texture);
}

void RawImage::Paint(const Rect& area, CanvasMesh& mesh) {
    mesh.AddQuad(area, {{0, 0}, {1, 1}}, {color, texture.get()});
}

}  // namespace Engine
