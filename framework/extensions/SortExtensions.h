#pragma once

#include <algorithm>
#include <functional>
#include <iterator>
#include <stdexcept>
#include <type_traits>
#include <vector>

namespace BroltLib {

/// Makes a standard "less" of a comparison that answers with a negative number, zero or a positive number.
template <class T>
class ComparisonComparer {
public:
    using Comparison = std::function<int(const T&, const T&)>;

    explicit ComparisonComparer(Comparison comparison) : comparison(std::move(comparison)) {}

    int Compare(const T& x, const T& y) const { return comparison(x, y); }

    /// Throws std::invalid_argument for a comparison that puts each of two elements first, which no sort survives.
    bool operator()(const T& x, const T& y) const {
        if (Compare(x, y) >= 0) return false;
        if (Compare(y, x) <= 0) throw std::invalid_argument("The comparison puts each of two elements first");
        return true;
    }

private:
    Comparison comparison;
};

namespace SortExtensions {

/// Equal elements keep their order.
template <class T>
void Sort(std::vector<T>& list, typename ComparisonComparer<T>::Comparison comparison) {
    std::stable_sort(list.begin(), list.end(), ComparisonComparer<T>(std::move(comparison)));
}

template <class T>
void Sort(std::vector<T>& list) {
    std::stable_sort(list.begin(), list.end());
}

/// A sorted copy of any sequence.
template <class Sequence, class T = typename Sequence::value_type>
std::vector<T> OrderBy(const Sequence& sequence, typename ComparisonComparer<T>::Comparison comparison) {
    std::vector<T> ordered(std::begin(sequence), std::end(sequence));
    Sort(ordered, std::move(comparison));
    return ordered;
}

}  // namespace SortExtensions
}  // namespace BroltLib
