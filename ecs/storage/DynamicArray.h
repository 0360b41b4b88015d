#pragma once

#include <utility>

#include "ecs/storage/Bounds.h"

namespace Brolt::Ecs {

/// A growable array that never clears a slot: one past the count keeps its last value, buffers included, for the
/// next `Add`. References into it die when it grows.
template <class T>
class DynamicArray {
public:
    /// Users write the count too: 0 empties the array, one less pops.
    int numberOfItems = 0;

    DynamicArray() = default;
    explicit DynamicArray(int initSize) : capacity(CheckedLength(initSize)), items(new T[capacity]()) {}
    DynamicArray(const DynamicArray& other) : DynamicArray(other.capacity) {
        for (int i = 0; i < capacity; ++i) items[i] = other.items[i];
        numberOfItems = other.numberOfItems;
    }
    DynamicArray(DynamicArray&& other) noexcept { Swap(other); }
    DynamicArray& operator=(DynamicArray other) noexcept {
        Swap(other);
        return *this;
    }
    ~DynamicArray() { delete[] items; }

    int Capacity() const { return capacity; }

    /// Any slot of the capacity, also past the count.
    T& operator[](int i) {
        CheckIndex(i, capacity);
        return items[i];
    }
    const T& operator[](int i) const {
        CheckIndex(i, capacity);
        return items[i];
    }

    /// Appends a slot as it was last left; the caller writes every field.
    T& Add() {
        if (numberOfItems == capacity) Grow();
        T& slot = (*this)[numberOfItems];
        ++numberOfItems;
        return slot;
    }
    T& Push() { return Add(); }

    void RemoveLast() {
        CheckIndex(0, numberOfItems);
        --numberOfItems;
    }
    void Pop() { RemoveLast(); }

    /// Copies the last element into the hole, as every removal here does: the order is not kept.
    void RemoveAtWithSwap(int i) {
        CheckIndex(i, numberOfItems);
        (*this)[i] = (*this)[numberOfItems - 1];
        --numberOfItems;
    }

    template <class Condition>
    void RemoveIfAll(Condition condition) {
        for (int i = 0; i < numberOfItems;) {
            if (condition((*this)[i])) {
                RemoveAtWithSwap(i);
            } else {
                ++i;
            }
        }
    }

    template <class Condition>
    void RemoveIfFirst(Condition condition) {
        for (int i = 0; i < numberOfItems; ++i) {
            if (condition((*this)[i])) return RemoveAtWithSwap(i);
        }
    }

    T* begin() { return items; }
    T* end() { return items + CheckedCount(); }
    const T* begin() const { return items; }
    const T* end() const { return items + CheckedCount(); }

private:
    int CheckedCount() const {
        if (numberOfItems != 0) CheckIndex(numberOfItems - 1, capacity);
        return numberOfItems;
    }

    void Grow() {
        DynamicArray grown(GrownCapacity(capacity));
        for (int i = 0; i < capacity; ++i) grown.items[i] = std::move(items[i]);
        grown.numberOfItems = numberOfItems;
        Swap(grown);
    }

    void Swap(DynamicArray& other) noexcept {
        std::swap(numberOfItems, other.numberOfItems);
        std::swap(capacity, other.capacity);
        std::swap(items, other.items);
    }

    int capacity = 0;
    T* items = nullptr;  // owned; a standard container would be compiled anew for each of the many component types
};

}  // namespace Brolt::Ecs
