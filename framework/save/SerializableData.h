#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "framework/save/Data.h"

namespace BroltLib::DataManagement {

/// The store's JSON form: for each table an array of its values and a parallel array of its keys, in the order of
/// the members below, which is also their order in the text.
struct SerializableData {
    // A list value travels as an object of its own.
    struct IntList {
        std::vector<int> list;
    };
    struct StringList {
        std::vector<std::string> list;
    };
    struct FloatList {
        std::vector<float> list;
    };

    std::vector<int> intValues;
    std::vector<std::string> intKeys;
    std::vector<bool> boolValues;
    std::vector<std::string> boolKeys;
    std::vector<std::int64_t> longValues;
    std::vector<std::string> longKeys;
    std::vector<std::string> stringValues;
    std::vector<std::string> stringKeys;
    std::vector<float> floatValues;
    std::vector<std::string> floatKeys;
    std::vector<IntList> intListValues;
    std::vector<std::string> intListKeys;
    std::vector<StringList> stringListValues;
    std::vector<std::string> stringListKeys;
    std::vector<FloatList> floatListValues;
    std::vector<std::string> floatListKeys;

    /// Every table in its key order.
    static SerializableData Of(const Data& data);
    /// Throws SaveFormatError when a table has fewer keys than values, or a key twice; surplus keys are ignored.
    Data ToData() const;

    /// Without any whitespace.
    std::string Write() const;
    /// Members that the text lacks stay empty. Throws SaveFormatError for anything else that is amiss.
    static SerializableData Read(std::string_view text);

    static std::string ToJson(const Data& data) { return Of(data).Write(); }
    static Data FromJson(std::string_view text) { return Read(text).ToData(); }
};

}  // namespace BroltLib::DataManagement
