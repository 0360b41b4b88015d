#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "ecs/storage/Bounds.h"

namespace Brolt::Ecs {

/// A table from small non-negative keys to values, kept as one flat array.
/// A key beyond the array or removed reads `emptyValue`; one inside it that was never set reads `T()`.
template <class T>
class UniqueIdDic {
public:
    UniqueIdDic(T emptyValue, int initSize) : values(CheckedLength(initSize)), emptyValue(std::move(emptyValue)) {}

    int Length() const { return static_cast<int>(values.size()); }

    /// The slot to store through; lengthens the table to exactly `key` + 1 if need be.
    T& Set(int key) {
        if (key >= Length()) Lengthen(CheckedLength(key + 1LL));
        CheckIndex(key, Length());
        return values[key];
    }

    void Remove(int key) {
        CheckIndex(key, Length());
        values[key] = emptyValue;
    }

    const T& Get(int key) const {
        if (key >= Length()) return emptyValue;
        CheckIndex(key, Length());
        return values[key];
    }

private:
    /// Keys tend to arrive in rising order, so the storage runs ahead of the length.
    void Lengthen(std::size_t length) {
        if (length > values.capacity()) values.reserve(2 * length);
        values.resize(length);
    }

    std::vector<T> values;
    T emptyValue;
};

}  // namespace Brolt::Ecs
