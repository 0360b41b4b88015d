/*
 * Holds the length arithmetic of the growable containers and the throwing half of their index
 * check.
 */
#include "ecs/storage/Bounds.h"

#include <limits>
#include <stdexcept>
#include <string>

namespace Brolt::Ecs {

void ThrowIndexOutOfRange(int index, int length) {
    throw std::out_of_range("Index " + std::to_string(index) + " is out of range; the length is " +
                            std::to_string(length));
}

int CheckedLength(long long length) {
    if (length < 0 || length > std::numeric_limits<int>::max()) {
        throw std::length_error(std::to_string(length) + " is not a valid array length");
    }
    return static_cast<int>(length);
}

// `2LL` doubles in 64 bits, so a capacity of 2^30 gives 2^31, which `CheckedLength` refuses, and
// not an overflowed int.
int GrownCapacity(int capacity) { return capacity == 0 ? 1 : CheckedLength(2LL * capacity); }

}  // namespace Brolt::Ecs
