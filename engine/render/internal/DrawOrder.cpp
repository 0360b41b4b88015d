/*
 * Turns a list of draws into sorted selections for the passes. The constructor first cleans the
 * list and fills in bounds, which the culling then relies on. Each selection gives a draw a key,
 * or none to leave it out, and Select() sorts the keys and returns pointers into the list, which
 * must therefore outlive them unchanged.
 */
#include "engine/render/internal/DrawOrder.h"

#include <algorithm>
#include <cstdint>
#include <glm/common.hpp>
#include <optional>
#include <tuple>

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Transform.h"

namespace Engine {
namespace {

/// The draws to which `keyOf` gives a key, stably sorted by it.
template <class KeyOf>
DrawOrder::Draws Select(const DrawList& draws, KeyOf keyOf) {
    using Key = typename std::invoke_result_t<KeyOf, Draw>::value_type;
    std::vector<std::pair<Key, const Draw*>> keyed;
    for (const Draw& draw : draws) {
        if (const std::optional<Key> key = keyOf(draw)) keyed.emplace_back(*key, &draw);
    }
    // Equal keys fall back on the draws' addresses, which rise along the vector, so they keep the
    // list's order although the sort itself is not stable.
    std::ranges::sort(keyed);

    DrawOrder::Draws selected;
    selected.reserve(keyed.size());
    for (const auto& entry : keyed) selected.push_back(entry.second);
    return selected;
}

template <class T>
std::optional<T> KeyIf(bool wanted, T key) {
    return wanted ? std::optional{key} : std::nullopt;
}

// Addresses serve only to bring equal materials and meshes together; their order means nothing.
auto BatchKey(const Draw& draw) {
    return std::tuple{reinterpret_cast<std::uintptr_t>(draw.material), reinterpret_cast<std::uintptr_t>(draw.mesh)};
}

bool IsOpaque(const Draw& draw) { return draw.material->blend == BlendMode::Opaque; }

}  // namespace

DrawOrder::DrawOrder(DrawList& draws) : draws(draws) {
    std::erase_if(draws,
                  [](const Draw& draw) { return !draw.mesh || !draw.material || draw.mesh->Vertices().empty(); });
    for (Draw& draw : draws) {
        // Bounds that a draw brought along are kept.
        if (!draw.bounds) draw.bounds = draw.mesh->GetBounds().Transformed(draw.matrix);
    }
}

DrawOrder::Draws DrawOrder::Opaque(const Camera& camera) const {
    const Frustum frustum = camera.FrustumPlanes();
    const Vector3 eye = camera.GetTransform().Position();
    return Select(draws, [&](const Draw& draw) {
        const Vector3 nearest = glm::clamp(eye, draw.bounds->Min(), draw.bounds->Max());
        // Shells grow in powers of two of the squared distance, so that draws within one can be
        // batched. A nearest point 3 away gives ilogb(10) = 3, one 10 away gives ilogb(101) = 6,
        // and an eye inside the bounds gives 0.
        const int shell = std::ilogb(1 + SqrMagnitude(nearest - eye));
        return KeyIf(IsOpaque(draw) && Intersects(frustum, *draw.bounds),
                     std::tuple{draw.sortingOrder, shell, BatchKey(draw)});
    });
}

DrawOrder::Draws DrawOrder::Blended(const Camera& camera) const {
    const Frustum frustum = camera.FrustumPlanes();
    const Plane lens{camera.GetTransform().Forward(), camera.GetTransform().Position()};
    return Select(draws, [&](const Draw& draw) {
        const float depth = lens.SignedDistance(draw.sortingPoint.value_or(draw.bounds->center));
        // The negated depth puts the farthest first, as blending needs. A NaN is left out, since
        // it would break the ordering that the sort relies on.
        return KeyIf(!IsOpaque(draw) && !std::isnan(depth) && Intersects(frustum, *draw.bounds),
                     std::tuple{draw.sortingOrder, -depth});
    });
}

DrawOrder::Draws DrawOrder::ShadowCasters(const Frustum& light) const {
    return Select(draws, [&](const Draw& draw) {
        return KeyIf(draw.castShadows && IsOpaque(draw) && Intersects(light, *draw.bounds), BatchKey(draw));
    });
}

DrawOrder::Draws DrawOrder::BySortingOrder() const {
    return Select(draws, [](const Draw& draw) { return std::optional{draw.sortingOrder}; });
}

}  // namespace Engine
