/*
 * Small string helpers for upper case and for splitting.
 */
#include "game/shell/localization/TextUtils.h"

#include "engine/core/Unicode.h"

namespace BroltGame::Localization::TextUtils {

std::string ToUpperEng(std::string_view s) { return Engine::Unicode::ToUpper(s); }

std::vector<std::string> Split(std::string_view text, char separator) {
    // The first piece exists from the start, so back() is always valid. "a,,b" gives "a", "" and
    // "b".
    std::vector<std::string> pieces(1);
    for (const char character : text) {
        if (character == separator) {
            pieces.emplace_back();
        } else {
            pieces.back() += character;
        }
    }
    return pieces;
}

}  // namespace BroltGame::Localization::TextUtils
