/*
 * Turns a country's name into a repeatable number: the text is split into UTF-16 code units, which
 * feed two running hashes by turns, and the two are mixed into one result.
 */
#include "game/screens/map/RoadSeed.h"

#include <array>
#include <cstdint>
#include <string>

#include "engine/core/Unicode.h"

namespace BroltGame::Map {
namespace {

std::u16string ToUtf16(std::string_view text) {
    constexpr char32_t FirstPaired = 0x10000;
    constexpr char32_t HighSurrogate = 0xd800;
    constexpr char32_t LowSurrogate = 0xdc00;
    constexpr char32_t PerSurrogate = 0x400;

    std::u16string units;
    for (const char32_t point : Engine::Unicode::Decode(text)) {
        if (point < FirstPaired) {
            units += static_cast<char16_t>(point);
        } else {
            // A point past 0xffff takes two units: 0x1f600 less 0x10000 is 0xf600, which gives
            // 0xd83d and then 0xde00.
            units += static_cast<char16_t>(HighSurrogate + (point - FirstPaired) / PerSurrogate);
            units += static_cast<char16_t>(LowSurrogate + (point - FirstPaired) % PerSurrogate);
        }
    }
    return units;
}

}  // namespace

int RoadSeed(std::string_view countryName) {
    constexpr std::uint32_t Start = 5381;
    constexpr std::uint32_t Step = 33;
    constexpr std::uint32_t OddWeight = 1566083941;

    const std::u16string units = ToUtf16(countryName);
    std::array hashes{Start, Start};  // of the even and of the odd positions
    // Unsigned arithmetic wraps on overflow, which the hash relies on; the result may be negative
    // as an int.
    for (std::size_t i = 0; i < units.size(); ++i) hashes[i % 2] = (hashes[i % 2] * Step) ^ units[i];
    return static_cast<int>(hashes[0] + hashes[1] * OddWeight);
}

}  // namespace BroltGame::Map
