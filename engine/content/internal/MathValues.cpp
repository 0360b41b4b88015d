/*
 * Turns written values into numbers, vectors, rotations, colours and rectangle layouts. The
 * overloads build on each other: rotations, colour lists and the parts of a layout go through the
 * vector overloads, which share one template. Callers set their defaults first and read over them.
 * A layout depends on the order of its steps, since pivot, size and margin follow from the anchors
 * read before them.
 */
#include "engine/content/internal/MathValues.h"

#include <fmt/core.h>

#include <charconv>
#include <cstdint>
#include <map>
#include <set>

namespace Engine::Content {
namespace {

struct Anchors {
    Vector2 min;
    // A preset that gives one point puts both anchors there, so that neither axis stretches.
    Vector2 max = min;
};

// x runs from 0 at the left to 1 at the right, y from 0 at the bottom to 1 at the top.
const std::map<std::string_view, Anchors> AnchorPresets{
    {"top-left", {{0, 1}}},
    {"top", {{0.5f, 1}}},
    {"top-right", {{1, 1}}},
    {"left", {{0, 0.5f}}},
    {"center", {{0.5f, 0.5f}}},
    {"right", {{1, 0.5f}}},
    {"bottom-left", {{0, 0}}},
    {"bottom", {{0.5f, 0}}},
    {"bottom-right", {{1, 0}}},
    {"stretch", {{0, 0}, {1, 1}}},
    {"stretch-x", {{0, 0.5f}, {1, 0.5f}}},
    {"stretch-y", {{0.5f, 0}, {0.5f, 1}}},
    {"stretch-top", {{0, 1}, {1, 1}}},
    {"stretch-bottom", {{0, 0}, {1, 0}}},
    {"stretch-left", {{0, 0}, {0, 1}}},
    {"stretch-right", {{1, 0}, {1, 1}}},
};

template <class Vector>
void ReadVector(const Value& value, Vector& result) {
    if (!value) return;
    // A lone number stands for every component: 2 read as a Vector3 gives 2, 2, 2.
    const std::vector<Value> parts = value.IsScalar() ? std::vector(Vector::length(), value) : value.Items();
    if (std::ssize(parts) != Vector::length()) {
        value.Refuse(fmt::format("expected {} numbers, found {}", Vector::length(), parts.size()));
    }
    for (int i = 0; i < Vector::length(); ++i) result[i] = static_cast<float>(parts[i].Number());
}

// "#0055a4" is completed to "#0055a4ff", which gives red 0, green 85/255, blue 164/255 and alpha
// 1.
Color HexColor(const Value& value) {
    constexpr int Hexadecimal = 16;
    const std::string& text = value.Text();
    const std::string full = text.size() == std::string_view("#rrggbb").size() ? text + "ff" : text;
    const char* end = full.data() + full.size();

    std::uint32_t rgba = 0;
    // The length comes first, since front() needs text that is not empty. Eight digits fit 32
    // bits, and comparing with the end refuses text where the digits stop early, such as
    // "#0055ag".
    const bool wellFormed = full.size() == std::string_view("#rrggbbaa").size() && full.front() == '#' &&
                            std::from_chars(full.data() + 1, end, rgba, Hexadecimal).ptr == end;
    if (!wellFormed) value.Refuse(fmt::format("expected a colour such as \"#0055a4\", found '{}'", text));

    const auto channel = [rgba](int shift) { return static_cast<float>(rgba >> shift & 0xff) / 0xff; };
    return {channel(24), channel(16), channel(8), channel(0)};
}

void ReadAnchors(const Value& preset, RectTransform::Layout& layout) {
    if (!preset) return;
    const auto found = AnchorPresets.find(preset.Text());
    if (found == AnchorPresets.end()) preset.Refuse(fmt::format("unknown anchor '{}'", preset.Text()));
    layout.anchorMin = found->second.min;
    layout.anchorMax = found->second.max;
}

// The four numbers are left, bottom, right and top. With 10 on each side and the pivot at 0.5, a
// stretched axis keeps its position (10 - 20 * 0.5 = 0) and loses 20 in size. With the pivot at 1,
// an axis that does not stretch moves by 10 - 20 = -10.
void ApplyMargin(const Value& value, RectTransform::Layout& layout) {
    Vector4 margin(0);
    Read(value, margin);
    const Vector2 low{margin.x, margin.y};
    const Vector2 total = low + Vector2{margin.z, margin.w};

    // Along an axis that does not stretch, a margin keeps the rectangle off its anchor and leaves its size alone.
    layout.anchoredPosition += low - total * layout.pivot;
    for (const int axis : {0, 1}) {
        if (layout.anchorMin[axis] != layout.anchorMax[axis]) layout.sizeDelta[axis] -= total[axis];
    }
}

}  // namespace

void Read(const Value& value, float& result) {
    if (value) result = static_cast<float>(value.Number());
}

void Read(const Value& value, Vector2& result) { ReadVector(value, result); }

void Read(const Value& value, Vector3& result) { ReadVector(value, result); }

void Read(const Value& value, Vector4& result) { ReadVector(value, result); }

void Read(const Value& value, Quaternion& result) {
    if (!value) return;
    Vector3 degrees;
    Read(value, degrees);
    result = Quaternion::Euler(degrees);
}

// List components are taken as they stand, so that 1, not 255, matches the hex digits ff. A list
// of neither three nor four numbers reaches the last branch, where the Vector4 overload refuses
// it.
void Read(const Value& value, Color& result) {
    if (value.IsScalar()) {
        result = HexColor(value);
    } else if (value.Items().size() == 3) {
        Vector3 rgb;
        Read(value, rgb);
        result = {rgb.x, rgb.y, rgb.z};
    } else if (value) {
        Vector4 rgba;
        Read(value, rgba);
        result = {rgba.x, rgba.y, rgba.z, rgba.w};
    }
}

void Read(const Value& value, RectTransform::Layout& result) {
    static const std::set<std::string_view> Keys{"anchor",   "anchorMin", "anchorMax", "pivot",
                                                 "position", "size",      "margin"};
    // A lone word is an anchor preset; the lookups below then go to an empty value and find
    // nothing.
    const Value rect = value.IsScalar() ? Value() : value;
    for (const Entry& entry : rect.Entries()) {
        if (!Keys.contains(entry.Name())) entry.key->Refuse(fmt::format("a rect has no '{}'", entry.Name()));
    }

    ReadAnchors(value.IsScalar() ? value : rect["anchor"], result);
    Read(rect["anchorMin"], result.anchorMin);
    Read(rect["anchorMax"], result.anchorMax);
    // The pivot follows the anchors unless it is given below: "bottom-right" puts it at (1, 0).
    result.pivot = (result.anchorMin + result.anchorMax) / 2.0f;
    // A stretched axis takes its extent from the anchors, so its size starts at 0: "stretch-top"
    // ends with pivot (0.5, 1) and no extra width.
    for (const int axis : {0, 1}) {
        if (result.anchorMin[axis] == result.anchorMax[axis]) continue;
        result.pivot[axis] = 0.5f;
        result.sizeDelta[axis] = 0;
    }

    Read(rect["pivot"], result.pivot);
    Read(rect["position"], result.anchoredPosition);
    Read(rect["size"], result.sizeDelta);
    // Last, because it uses the final pivot and adjusts the position and size read above.
    ApplyMargin(rect["margin"], result);
}

}  // namespace Engine::Content
