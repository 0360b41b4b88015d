#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace Engine {

class GlObject;

/// One pixel as it is stored. Its colour is not multiplied by its alpha.
struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    static Color32 From(Color color);
    Color ToColor() const;
    bool operator==(const Color32&) const = default;
};

enum class WrapMode { Clamp, Repeat };

/// A picture or sprite. Row 0 is the bottom one, at v = 0.
///
/// An SVG file is drawn at its own width and height when its pixels are first needed. Its root element may carry
/// `data-border="24"` (or "left bottom right top") and `data-wrap="repeat"`.
class Texture : public Asset {
public:
    Texture();
    /// Transparent, and without mipmaps.
    Texture(int width, int height);
    ~Texture() override;

    void Read(std::string_view svg) override;

    int Width() const { return width; }
    int Height() const { return height; }
    Vector2 Size() const { return {width, height}; }

    /// Row after row. A render texture has none: see `Graphics::ReadPixels`.
    const std::vector<Color32>& Pixels() const;
    Color GetPixel(int x, int y) const;

    // Changes reach the device with the next drawing; only the changed rows are sent.
    void SetPixels(std::span<const Color32> values) { SetPixels(0, 0, width, height, values); }
    void SetPixels(int x, int y, int blockWidth, int blockHeight, std::span<const Color32> values);

    void SavePng(const std::string& path) const;

    /// The textures that were read from SVG and are still so.
    static std::vector<const Texture*> AllPictures();
    bool IsPicture() const { return !svg.empty(); }

    /// For the renderer: binds the device's copy, brought up to date, to the current texture unit.
    virtual void Bind() const;

    /// The pixels at the left, bottom, right and top that a sliced image does not stretch.
    Vector4 border;
    /// Set it before the first drawing.
    WrapMode wrapMode = WrapMode::Clamp;

protected:
    int width = 0;
    int height = 0;

private:
    void Upload() const;

    std::string svg;
    mutable std::vector<Color32> pixels;
    mutable std::unique_ptr<GlObject> onDevice;
    mutable int firstChangedRow = 0;
    mutable int endChangedRow = 0;
};

}  // namespace Engine
