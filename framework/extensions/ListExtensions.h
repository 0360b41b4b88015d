/*
 * Copies a list, and reads or removes its last element with an exception when there is none.
 */
#pragma once

#include <stdexcept>
#include <vector>

namespace BroltLib::ListExtensions {

template <class T>
std::vector<T> BrxCopy(const std::vector<T>& list) {
    return list;
}

// A const list yields a const reference, a mutable one a reference to write through.
template <class List>
auto& BrxLast(List& list) {
    if (list.empty()) throw std::out_of_range("An empty list has no last element");
    return list.back();
}

template <class T>
void BrxRemoveLast(std::vector<T>& list) {
    if (list.empty()) throw std::out_of_range("An empty list has no last element to remove");
    list.pop_back();
}

}  // namespace BroltLib::ListExtensions
