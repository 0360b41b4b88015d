/*
 * Keeps integer settings in a sorted map in memory and copies them to a text file. `Load` empties
 * the map and refills it line by line through `TryAdd`, `GetInt` looks at the map alone, and
 * `SetInt` changes the map and then rewrites the whole file from it. So `Load` has to come before
 * the first `SetInt`, or the file is replaced without the entries it held.
 */
#include "engine/core/Preferences.h"

#include <fmt/core.h>

#include <charconv>
#include <map>
#include <sstream>
#include <stdexcept>
#include <system_error>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Unicode.h"

namespace Engine::Preferences {
namespace {

constexpr std::string_view FileName = "preferences.txt";

// `std::less<>` lets `find` compare a `string_view` key without building a string.
std::map<std::string, int, std::less<>> values;

// Splits at the first '=', so " speed = 3 " gives "speed" and 3. "speed=3x" fails because parsing
// stops before the end, "=3" for its empty key, and a number too big for an int by its error code.
// A repeated key keeps its last value.
bool TryAdd(const std::string& line) {
    const std::size_t equals = line.find('=');
    if (equals == std::string::npos) return false;

    const std::string key = Unicode::Trim(line.substr(0, equals));
    const std::string digits = Unicode::Trim(line.substr(equals + 1));
    const char* end = digits.data() + digits.size();
    int value = 0;
    const auto parsed = std::from_chars(digits.data(), end, value);
    if (key.empty() || parsed.ec != std::errc() || parsed.ptr != end) return false;

    values[key] = value;
    return true;
}

std::string ReadText() {
    try {
        return Files::Read(Files::DataPath(FileName)).value_or("");
    } catch (const std::system_error& error) {
        Log::Warning(fmt::format("{}; the default preferences are used", error.what()));
        return "";
    }
}

}  // namespace

int GetInt(std::string_view key, int missing) {
    const auto found = values.find(key);
    return found == values.end() ? missing : found->second;
}

void SetInt(std::string_view key, int value) {
    // Either character in a key would make the written line split elsewhere when it is read back.
    if (key.empty() || key.find_first_of("=\n") != std::string_view::npos) {
        throw std::invalid_argument(fmt::format("'{}' cannot be a preference's key", key));
    }
    values[std::string(key)] = value;

    std::string text;
    for (const auto& [name, number] : values) text += fmt::format("{}={}\n", name, number);
    Files::Replace(Files::DataPath(FileName), text);
}

void Load() {
    values.clear();
    std::istringstream text(ReadText());
    // Blank and skipped lines count too, so the warning gives the line's true place in the file.
    int number = 1;
    for (std::string line; std::getline(text, line); ++number) {
        if (Unicode::Trim(line).empty() || TryAdd(line)) continue;
        Log::Warning(fmt::format("{}:{}: expected key=integer; the line is skipped", FileName, number));
    }
}

}  // namespace Engine::Preferences
