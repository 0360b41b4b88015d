/*
 * Hashes bytes with MD5 and turns the library's lower-case hexadecimal digits into upper case.
 */
#include "engine/core/Md5.h"

#include <md5.h>

#include "engine/core/Unicode.h"

namespace Engine {

std::string Md5Hex(std::string_view bytes) {
    char digits[MD5_DIGEST_STRING_LENGTH];
    return Unicode::ToUpper(MD5Data(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), digits));
}

}  // namespace Engine
