/*
 * Reads attributes of an SVG's root element and turns the picture into pixels. The attributes are
 * found by a plain text search within the root's opening tag, without parsing the XML, and
 * `RootNumbers` builds on that search. Drawing is left to SDL_image, whose rows are then put in
 * reverse order.
 */
#include "engine/render/internal/Svg.h"

#include <SDL_image.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <memory>
#include <sstream>
#include <stdexcept>

namespace Engine::Svg {

std::optional<std::string> RootAttribute(std::string_view svg, std::string_view name) {
    const std::size_t start = svg.find("<svg");
    if (start == std::string_view::npos) throw std::invalid_argument("not an SVG picture");
    // Without a closing bracket the length becomes huge, and `substr` cuts it to the end of the
    // text.
    const std::string_view root = svg.substr(start, svg.find('>', start) - start);

    const std::string key = std::string(name) + '=';
    for (std::size_t at = root.find(key); at != std::string_view::npos; at = root.find(key, at + 1)) {
        const std::string_view quoted = root.substr(at + key.size());
        // The blank before the name keeps `width` from matching inside `stroke-width`. The value's
        // first character serves as its quote, so single and double quotes both work.
        if (!std::isspace(static_cast<unsigned char>(root[at - 1])) || quoted.empty()) continue;
        return std::string(quoted.substr(1, quoted.find(quoted.front(), 1) - 1));
    }
    return std::nullopt;
}

std::vector<float> RootNumbers(std::string_view svg, std::string_view name) {
    std::istringstream text{RootAttribute(svg, name).value_or("")};
    std::vector<float> numbers;
    // Reading stops at the first thing that is no number: "0 0 24 24" gives four numbers,
    // "0,0,24,24" just the first. A missing attribute gives none.
    for (float number = 0; text >> number;) numbers.push_back(number);
    return numbers;
}

std::vector<Color32> Rasterize(std::string_view svg, int width, int height) {
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> stream{
        SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size())), SDL_RWclose};
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> image{
        IMG_LoadSizedSVG_RW(stream.get(), width, height), SDL_FreeSurface};
    if (!image) throw std::runtime_error(SDL_GetError());

    // Rounding may leave the image a pixel off the size that was asked for.
    std::vector<Color32> pixels(static_cast<std::size_t>(width) * height);
    for (int y = 0; y < std::min(height, image->h); ++y) {
        // The picture's top row goes last: at a height of 4, row 0 lands in row 3. Rows are copied
        // one by one because the image's may be padded to its pitch, and the smaller of both sizes
        // keeps the copy within both buffers.
        std::memcpy(&pixels[static_cast<std::size_t>(height - 1 - y) * width],
                    static_cast<const char*>(image->pixels) + static_cast<std::ptrdiff_t>(y) * image->pitch,
                    std::min(width, image->w) * sizeof(Color32));
    }
    return pixels;
}

}  // namespace Engine::Svg
