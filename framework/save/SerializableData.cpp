/*
 * Turns the store into JSON text and back, in two steps each way: between Data and parallel arrays
 * of values and keys, and between those arrays and the text. `Columns` ties each table to its two
 * arrays and their member names, and all four conversions walk it, so a new table needs an entry
 * there as well as its fields in both structs. Overloads of Encode and Decode deal with the
 * element types. Damage found in the text or the arrays leaves as SaveFormatError, on which
 * SaveFile::Read moves the file aside.
 */
#include "framework/save/SerializableData.h"

#include <algorithm>
#include <cmath>
#include <concepts>
#include <limits>
#include <nlohmann/json.hpp>
#include <tuple>
#include <type_traits>

#include "framework/save/SaveFormatError.h"

namespace BroltLib::DataManagement {
namespace {

using Json = nlohmann::ordered_json;

// The four are the root object, a table's array, a list's object and the array inside it.
constexpr int MaxDepth = 16;  // our own files nest four deep
constexpr const char* ListMember = "list";

// JSON has no numbers for these floats, so they travel as strings.
constexpr const char* NotANumber = "NaN";
constexpr const char* PositiveInfinity = "Infinity";
constexpr const char* NegativeInfinity = "-Infinity";

/// One table of the store and the two members that carry it in the file.
template <class Value, class Stored>
struct Column {
    // Pointers to members, not to data: one constant Column serves any Data and any
    // SerializableData.
    Table<Value> Data::*table;
    std::vector<Stored> SerializableData::*values;
    std::vector<std::string> SerializableData::*keys;
    const char* valuesName;
    const char* keysName;
};

template <class Value, class Stored>
Column(Table<Value> Data::*, std::vector<Stored> SerializableData::*, std::vector<std::string> SerializableData::*,
       const char*, const char*) -> Column<Value, Stored>;

using Form = SerializableData;

/// In the order of the file.
constexpr std::tuple Columns{
    Column{&Data::intTable, &Form::intValues, &Form::intKeys, "intValues", "intKeys"},
    Column{&Data::boolTable, &Form::boolValues, &Form::boolKeys, "boolValues", "boolKeys"},
    Column{&Data::longTable, &Form::longValues, &Form::longKeys, "longValues", "longKeys"},
    Column{&Data::stringTable, &Form::stringValues, &Form::stringKeys, "stringValues", "stringKeys"},
    Column{&Data::floatTable, &Form::floatValues, &Form::floatKeys, "floatValues", "floatKeys"},
    Column{&Data::intListTable, &Form::intListValues, &Form::intListKeys, "intListValues", "intListKeys"},
    Column{&Data::stringListTable, &Form::stringListValues, &Form::stringListKeys, "stringListValues",
           "stringListKeys"},
    Column{&Data::floatListTable, &Form::floatListValues, &Form::floatListKeys, "floatListValues", "floatListKeys"},
};

// The fold over the comma operator visits the columns strictly from left to right, which fixes the
// order of the members in the text.
void ForEachColumn(auto visit) {
    std::apply([&visit](const auto&... column) { (visit(column), ...); }, Columns);
}

/// `IntList`, `StringList` or `FloatList`.
template <class T>
concept ListWrapper = requires(T wrapper) {
    wrapper.list;
};

// `Stored` differs from `Value` only for the lists, where the braces put the vector into the
// wrapper's `list`.
template <class Stored, class Value>
Stored Wrap(const Value& value) {
    if constexpr (std::is_same_v<Stored, Value>) {
        return value;
    } else {
        return Stored{value};
    }
}

template <class Value, class Stored>
Value Unwrap(const Stored& stored) {
    if constexpr (std::is_same_v<Stored, Value>) {
        return stored;
    } else {
        return stored.list;
    }
}

template <class Value>
Json Encode(const Value& value) {
    return value;
}

// Preferred to the template above for a float, since a plain function wins over an equally good
// template. List elements come through here too.
Json Encode(float value) {
    if (std::isnan(value)) return NotANumber;
    if (std::isinf(value)) return value > 0 ? PositiveInfinity : NegativeInfinity;
    // The number is widened to double, so 0.1f is written as 0.10000000149011612; narrowing that
    // on reading gives the same float again.
    return value;
}

template <ListWrapper Wrapper>
Json Encode(const Wrapper& wrapper) {
    Json elements = Json::array();
    for (const auto& element : wrapper.list) elements.push_back(Encode(element));
    return Json::object({{ListMember, std::move(elements)}});
}

void Require(bool condition, const char* complaint) {
    if (!condition) throw SaveFormatError(complaint);
}

const Json& ArrayMember(const Json& object, const char* name) {
    // Static because a reference to it is returned. A missing member thus reads as an empty array,
    // while a member of another type is an error.
    static const Json Empty = Json::array();
    Require(object.is_object(), "an object was expected");
    const auto member = object.find(name);
    if (member == object.end()) return Empty;
    Require(member->is_array(), "an array was expected");
    return *member;
}

// A value of the wrong type makes get_to throw the library's own exception, which Read turns into
// SaveFormatError.
void Decode(const Json& json, bool& value) { json.get_to(value); }

void Decode(const Json& json, std::string& value) { json.get_to(value); }

template <std::signed_integral Integer>
void Decode(const Json& json, Integer& value) {
    // Without this, get_to would quietly cut 1.5 down to 1.
    Require(json.is_number_integer(), "an integer was expected");
    // The parser holds non-negative integers as unsigned, and one above the signed 64-bit range
    // would wrap if fetched as signed. For an int, 2147483647 passes and 2147483648 is refused.
    Require(json.is_number_unsigned() ? std::in_range<Integer>(json.get<std::uint64_t>())
                                      : std::in_range<Integer>(json.get<std::int64_t>()),
            "an integer is out of range");
    json.get_to(value);
}

void Decode(const Json& json, float& value) {
    using Limits = std::numeric_limits<float>;
    if (json == NotANumber) {
        value = Limits::quiet_NaN();
    } else if (json == PositiveInfinity) {
        value = Limits::infinity();
    } else if (json == NegativeInfinity) {
        value = -Limits::infinity();
    } else {
        // Less than half a step above the largest float still rounds to it: "3.4028235E+38" is a little above.
        constexpr double Largest = Limits::max();
        constexpr double RoundsToInfinity = Largest + 0x1p103;  // the step there is 2^104; a tie goes to infinity
        Require(json.is_number(), "a float was expected");
        const double number = json.get<double>();
        Require(std::abs(number) < RoundsToInfinity, "a float was expected");
        // Converting a double beyond the largest float is undefined, so the sliver that the check
        // above lets through is first brought back to the limit.
        value = static_cast<float>(std::clamp(number, -Largest, Largest));
    }
}

// Declared ahead because DecodeArray calls it for tables of lists, and its definition calls
// DecodeArray in turn.
template <ListWrapper Wrapper>
void Decode(const Json& json, Wrapper& wrapper);

template <class Element>
void DecodeArray(const Json& array, std::vector<Element>& into) {
    for (const Json& json : array) {
        // Decoded into a local first, since a vector<bool> has no bool& to offer for an element in
        // place.
        Element element{};
        Decode(json, element);
        into.push_back(std::move(element));
    }
}

template <ListWrapper Wrapper>
void Decode(const Json& json, Wrapper& wrapper) {
    DecodeArray(ArrayMember(json, ListMember), wrapper.list);
}

Json Parse(std::string_view text) {
    // The callback runs during parsing, so text that is nested too deeply is refused before the
    // rest of it is built. Returning true keeps the value just read.
    return Json::parse(text, [](int depth, Json::parse_event_t, Json&) {
        Require(depth <= MaxDepth, "the text is nested too deeply");
        return true;
    });
}

}  // namespace

SerializableData SerializableData::Of(const Data& data) {
    SerializableData form;
    ForEachColumn([&](const auto& column) {
        using Stored = typename std::remove_reference_t<decltype(form.*column.values)>::value_type;
        for (const auto& [key, value] : data.*column.table) {
            (form.*column.values).push_back(Wrap<Stored>(value));
            (form.*column.keys).push_back(key);
        }
    });
    return form;
}

Data SerializableData::ToData() const {
    Data data;
    ForEachColumn([&](const auto& column) {
        using Value = typename std::remove_cvref_t<decltype(data.*column.table)>::ValueType;
        const auto& values = this->*column.values;
        const auto& keys = this->*column.keys;
        // Keeps `keys[i]` in range in the loop below, which runs over the values.
        Require(keys.size() >= values.size(), "a table has fewer keys than values");
        for (std::size_t i = 0; i < values.size(); ++i) {
            // GetOrAdd would otherwise keep the first value and drop the second without a word.
            Require(!(data.*column.table).Contains(keys[i]), "a key stands twice in one table");
            (data.*column.table).GetOrAdd(keys[i], Unwrap<Value>(values[i]));
        }
    });
    return data;
}

std::string SerializableData::Write() const {
    Json root = Json::object();
    ForEachColumn([&](const auto& column) {
        // An ordered_json object keeps its members in a vector, so adding the keys below may move
        // this array; `values` must not be used after that.
        Json& values = root[column.valuesName] = Json::array();
        for (const auto& value : this->*column.values) values.push_back(Encode(value));
        root[column.keysName] = this->*column.keys;
    });
    constexpr int NoWhitespace = -1;
    // Bytes that are not valid UTF-8 become the replacement character; the default handler would
    // throw and the whole save would fail for one bad string.
    return root.dump(NoWhitespace, ' ', false, Json::error_handler_t::replace);
}

// The try block spans the whole function, so it covers the library's errors from parsing and from
// decoding alike. A SaveFormatError thrown by Require passes through as it is.
SerializableData SerializableData::Read(std::string_view text) try {
    const Json root = Parse(text);
    SerializableData form;
    ForEachColumn([&](const auto& column) {
        DecodeArray(ArrayMember(root, column.valuesName), form.*column.values);
        DecodeArray(ArrayMember(root, column.keysName), form.*column.keys);
    });
    return form;
} catch (const Json::exception& error) {
    throw SaveFormatError(error.what());
}

}  // namespace BroltLib::DataManagement
