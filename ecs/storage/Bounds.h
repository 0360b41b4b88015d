#pragma once

namespace Brolt::Ecs {

[[noreturn]] void ThrowIndexOutOfRange(int index, int length);

/// Throws std::out_of_range unless 0 <= index < length.
inline void CheckIndex(int index, int length) {
    if (index < 0 || index >= length) ThrowIndexOutOfRange(index, length);
}

/// Returns `length`; throws std::length_error if it is negative or more than an int can count.
int CheckedLength(long long length);

/// The capacity that follows a full one: its double, and at least 1.
int GrownCapacity(int capacity);

}  // namespace Brolt::Ecs
