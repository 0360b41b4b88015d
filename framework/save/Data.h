#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace BroltLib::DataManagement {

/// Values by key, in the order in which they were first stored. A value stays where it is while others are added.
template <class Value>
class Table {
public:
    using ValueType = Value;

    bool Contains(std::string_view key) const { return positions.contains(key); }

    /// The value under `key`; a missing key is first given `initial`.
    Value& GetOrAdd(std::string_view key, Value initial = {}) {
        if (const auto found = positions.find(key); found != positions.end()) return entries[found->second].second;
        positions.emplace(key, entries.size());
        return entries.emplace_back(key, std::move(initial)).second;
    }

    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }

private:
    std::deque<std::pair<std::string, Value>> entries;
    std::map<std::string, std::size_t, std::less<>> positions;
};

/// The save store in memory. The tables are independent: one key may stand in several.
struct Data {
    Table<int> intTable;
    Table<std::int64_t> longTable;
    Table<bool> boolTable;
    Table<std::string> stringTable;
    Table<float> floatTable;
    Table<std::vector<int>> intListTable;
    Table<std::vector<std::string>> stringListTable;
    Table<std::vector<float>> floatListTable;
};

}  // namespace BroltLib::DataManagement
