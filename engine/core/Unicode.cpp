/*
 * Handles UTF-8 text by way of code points: case mapping and trimming decode the whole string,
 * work on `char32_t` values and encode the result again. utf8proc supplies the character data.
 * Because `Decode` replaces broken bytes, the text that comes back can differ from the input even
 * where no case or space was changed.
 */
#include "engine/core/Unicode.h"

#include <utf8proc.h>

#include <algorithm>

namespace Engine::Unicode {
namespace {

constexpr char32_t Replacement = U'\uFFFD';
constexpr int LongestEncoding = 4;

// Maps one code point to exactly one, so their number stays the same, though the length in bytes
// may change.
std::string MapEach(std::string_view text, utf8proc_int32_t (*map)(utf8proc_int32_t)) {
    std::u32string codePoints = Decode(text);
    for (char32_t& c : codePoints) c = static_cast<char32_t>(map(static_cast<utf8proc_int32_t>(c)));
    return Encode(codePoints);
}

/// "ß" has no capital of its own in ordinary writing.
utf8proc_int32_t UpperCase(utf8proc_int32_t c) { return c == U'ß' ? c : utf8proc_toupper(c); }

// Tab, line feed and their neighbours are control characters, not separators, so the category test
// alone would miss them.
bool IsSpace(char32_t c) {
    constexpr char32_t NextLine = 0x85;
    const utf8proc_category_t category = utf8proc_category(static_cast<utf8proc_int32_t>(c));
    return (c >= U'\t' && c <= U'\r') || c == NextLine || category == UTF8PROC_CATEGORY_ZS ||
           category == UTF8PROC_CATEGORY_ZL || category == UTF8PROC_CATEGORY_ZP;
}

}  // namespace

std::u32string Decode(std::string_view text) {
    std::u32string codePoints;
    while (!text.empty()) {
        utf8proc_int32_t c = 0;
        const auto size =
            utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data()), std::ssize(text), &c);
        // A negative size means a malformed sequence. Skipping just one byte keeps the loop moving
        // and saves what follows: 'a', 0xFF, 'b' gives 'a', U+FFFD, 'b'.
        codePoints += size > 0 ? static_cast<char32_t>(c) : Replacement;
        text.remove_prefix(size > 0 ? size : 1);
    }
    return codePoints;
}

std::string Encode(std::u32string_view codePoints) {
    std::string text;
    for (const char32_t c : codePoints) {
        utf8proc_uint8_t bytes[LongestEncoding];
        text.append(bytes, bytes + utf8proc_encode_char(static_cast<utf8proc_int32_t>(c), bytes));
    }
    return text;
}

std::string ToUpper(std::string_view text) { return MapEach(text, UpperCase); }

std::string ToLower(std::string_view text) { return MapEach(text, utf8proc_tolower); }

// "ß" stays as it is in `ToUpper`, so it does not equal "SS".
bool EqualsIgnoringCase(std::string_view a, std::string_view b) { return ToUpper(a) == ToUpper(b); }

std::string Trim(std::string_view text) {
    const std::u32string all = Decode(text);
    const auto first = std::find_if_not(all.begin(), all.end(), IsSpace);
    // The backward search ends at `first`, so text of white space alone gives an empty range.
    // `base()` points just past the last character kept.
    const auto last = std::find_if_not(all.rbegin(), std::make_reverse_iterator(first), IsSpace).base();
    return Encode({first, last});
}

}  // namespace Engine::Unicode
