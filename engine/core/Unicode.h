#pragma once

#include <string>
#include <string_view>

/// UTF-8 text. Case follows no language's special rules: "i" is always "I". A broken byte reads as U+FFFD.
namespace Engine::Unicode {

std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view codePoints);

std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

/// Without the white space at either end, that of any script.
std::string Trim(std::string_view text);

}  // namespace Engine::Unicode
