#include "engine/ui/Image.h"

#include "engine/core/FieldVisitor.h"
#include "engine/render/Texture.h"
#include "engine/ui/internal/CanvasMesh.h"

namespace Engine {
namespace {

Rect FitInto(const Rect& area, Vector2 shape) {
    const Vector2 size = shape * std::min(area.size.x / shape.x, area.size.y / shape.y);
    return {area.Center() - size * 0.5f, size};
}

/// The four cuts along one axis of a sliced image, as shares of the box and of the sprite.
struct Cuts {
    std::array<float, 4> box;
    std::array<float, 4> sprite;

    /// Leaves out what lies beyond this share of the box.
    void EndAt(float share) {
        for (std::size_t i = box.size() - 1; i > 0 && box[i] > share; --i) {
            const float span = box[i] - box[i - 1];
            sprite[i] = Lerp(sprite[i - 1], sprite[i], span > 0 ? (share - box[i - 1]) / span : 0);
            box[i] = share;
        }
    }
};

}  // namespace

void Image::Fields(FieldVisitor& field) {
    Graphic::Fields(field);
    field("sprite", sprite);
    field("preserveAspect", preserveAspect);
    field("borderScale", borderScale);
    field("fillAmount", fillAmount);
    field("fillMethod", fillMethod);
    field("fillClockwise", fillClockwise);
}

void Image::Paint(const Rect& area, CanvasMesh& mesh) {
    const Rect box = sprite && preserveAspect ? FitInto(area, sprite->Size()) : area;
    if (!(fillAmount > 0 && box.size.x > 0 && box.size.y > 0)) return;

    const float share = Clamp01(fillAmount);
    if (fillMethod == FillMethod::Radial) return PaintSector(box, share, mesh);
    PaintSlices(box, fillMethod == FillMethod::Horizontal ? Vector2{share, 1} : Vector2{1, share}, mesh);
}

void Image::PaintSlices(const Rect& box, Vector2 shownShare, CanvasMesh& mesh) const {
    const Vector2 spriteSize = sprite ? sprite->Size() : Vector2{1, 1};
    const Vector2 low = sprite ? Vector2{sprite->border.x, sprite->border.y} : Vector2{};
    const Vector2 high = sprite ? Vector2{sprite->border.z, sprite->border.w} : Vector2{};

    // In a box that is too small for them, the corners shrink evenly.
    float scale = borderScale;
    for (int axis = 0; axis < 2; ++axis) {
        const float borders = low[axis] + high[axis];
        if (borders * scale > box.size[axis]) scale = box.size[axis] / borders;
    }

    std::array<Cuts, 2> cuts;
    for (int axis = 0; axis < 2; ++axis) {
        cuts[axis] = {{0, low[axis] * scale / box.size[axis], 1 - high[axis] * scale / box.size[axis], 1},
                      {0, low[axis] / spriteSize[axis], 1 - high[axis] / spriteSize[axis], 1}};
        cuts[axis].EndAt(shownShare[axis]);
    }

    // Neighbours get the very same corners, so that no seam opens between them.
    const auto corner = [&](int x, int y) {
        return CanvasMesh::Corner{box.position + box.size * Vector2{cuts[0].box[x], cuts[1].box[y]},
                                  {cuts[0].sprite[x], cuts[1].sprite[y]}};
    };
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            if (cuts[0].box[x + 1] <= cuts[0].box[x] || cuts[1].box[y + 1] <= cuts[1].box[y]) continue;
            mesh.AddPolygon({corner(x, y), corner(x, y + 1), corner(x + 1, y + 1), corner(x + 1, y)},
                            {color, sprite.get()});
        }
    }
}

void Image::PaintSector(const Rect& box, float share, CanvasMesh& mesh) const {
    constexpr float Eighth = 0.125f;  // each wedge ends at a corner of the box or in the middle of a side

    const auto corner = [&](Vector2 uv) { return CanvasMesh::Corner{box.position + box.size * uv, uv}; };
    const auto onRim = [&](float turns) {
        const float angle = 2 * Pi * (fillClockwise ? turns : -turns);
        const Vector2 direction{std::sin(angle), std::cos(angle)};
        return corner(0.5f + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y)));
    };
    for (float from = 0; from < share; from += Eighth) {
        mesh.AddPolygon({corner({0.5f, 0.5f}), onRim(from), onRim(std::min(from + Eighth, share))},
                        {color, sprite.get()});
    }
}

}  // namespace Engine
