/*
 * Wraps a text in a fixed header, a length of variable size and one closing byte, and takes it out
 * again. Read walks the same parts in the same order and throws at the first that does not fit, so
 * both functions must change together.
 */
#include "framework/save/RecordStream.h"

#include <cstdint>

#include "framework/save/SaveFormatError.h"

namespace BroltLib::DataManagement::RecordStream {
namespace {

using namespace std::string_view_literals;

// The `sv` suffix keeps the zero bytes; without it the view would end at the first of them and be
// empty.
constexpr std::string_view Header =
    "\x00"                 // header record
    "\x01\x00\x00\x00"     // root object id
    "\xFF\xFF\xFF\xFF"     // header id
    "\x01\x00\x00\x00"     // major version
    "\x00\x00\x00\x00"     // minor version
    "\x06"                 // string object record
    "\x01\x00\x00\x00"sv;  // object id
constexpr char MessageEnd = '\x0B';

// The length is written in groups of seven bits, lowest first.
constexpr int GroupBits = 7;
// Five groups carry 35 bits, which covers any 32-bit length.
constexpr int MaxGroups = 5;
constexpr unsigned GroupMask = 0x7F;
constexpr unsigned MoreGroups = 0x80;

std::uint64_t TakeLength(std::string_view& bytes) {
    std::uint64_t length = 0;
    for (int group = 0; group < MaxGroups && !bytes.empty(); ++group) {
        const auto byte = static_cast<unsigned char>(bytes.front());
        bytes.remove_prefix(1);
        length |= std::uint64_t{byte & GroupMask} << (group * GroupBits);
        if (!(byte & MoreGroups)) return length;
    }
    throw SaveFormatError("the text's length is damaged");
}

}  // namespace

std::string Write(std::string_view text) {
    std::string bytes(Header);
    std::size_t length = text.size();
    // A length of 300 becomes AC 02: the low seven bits, 2C, with the mark that more follows, then
    // 300 >> 7 = 2.
    for (; length > GroupMask; length >>= GroupBits) bytes += static_cast<char>((length & GroupMask) | MoreGroups);
    bytes += static_cast<char>(length);
    bytes += text;
    bytes += MessageEnd;
    return bytes;
}

std::string_view Read(std::string_view bytes) {
    if (!bytes.starts_with(Header)) throw SaveFormatError("the header is wrong");
    bytes.remove_prefix(Header.size());

    const std::uint64_t length = TakeLength(bytes);
    if (length >= bytes.size()) throw SaveFormatError("the file is cut short");
    if (length + 1 != bytes.size() || bytes.back() != MessageEnd) throw SaveFormatError("the ending is wrong");
    // A view into the caller's bytes, valid only as long as they are.
    return bytes.substr(0, length);
}

}  // namespace BroltLib::DataManagement::RecordStream
