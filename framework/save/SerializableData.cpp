#include "framework/save/SerializableData.h"

#include <cmath>
#include <concepts>
#include <limits>
#include <nlohmann/json.hpp>

#include "framework/save/SaveFormatError.h"

namespace BroltLib::DataManagement::SerializableData {
namespace {

using Json = nlohmann::ordered_json;

constexpr int MaxDepth = 16;  // our own files nest four deep
constexpr const char* ListMember = "list";

// JSON has no numbers for these floats, so they travel as strings.
constexpr const char* NotANumber = "NaN";
constexpr const char* PositiveInfinity = "Infinity";
constexpr const char* NegativeInfinity = "-Infinity";

/// Visits the tables in the order of the file, with the names of their two members.
void ForEachTable(auto& data, auto visit) {
    visit(data.intTable, "intValues", "intKeys");
    visit(data.boolTable, "boolValues", "boolKeys");
    visit(data.longTable, "longValues", "longKeys");
    visit(data.stringTable, "stringValues", "stringKeys");
    visit(data.floatTable, "floatValues", "floatKeys");
    visit(data.intListTable, "intListValues", "intListKeys");
    visit(data.stringListTable, "stringListValues", "stringListKeys");
    visit(data.floatListTable, "floatListValues", "floatListKeys");
}

template <class Value>
Json Encode(const Value& value) {
    return value;
}

Json Encode(float value) {
    if (std::isnan(value)) return NotANumber;
    if (std::isinf(value)) return value > 0 ? PositiveInfinity : NegativeInfinity;
    return value;
}

template <class Element>
Json Encode(const std::vector<Element>& list) {
    Json elements = Json::array();
    for (const Element& element : list) elements.push_back(Encode(element));
    return Json::object({{ListMember, std::move(elements)}});
}

void Require(bool condition, const char* complaint) {
    if (!condition) throw SaveFormatError(complaint);
}

const Json& ArrayMember(const Json& object, const char* name) {
    static const Json Empty = Json::array();
    Require(object.is_object(), "an object was expected");
    const auto member = object.find(name);
    if (member == object.end()) return Empty;
    Require(member->is_array(), "an array was expected");
    return *member;
}

void Decode(const Json& json, bool& value) { json.get_to(value); }

void Decode(const Json& json, std::string& value) { json.get_to(value); }

template <std::signed_integral Integer>
void Decode(const Json& json, Integer& value) {
    Require(json.is_number_integer(), "an integer was expected");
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
        Require(json.is_number() && std::abs(json.get<double>()) <= Limits::max(), "a float was expected");
        json.get_to(value);
    }
}

template <class Element>
void Decode(const Json& json, std::vector<Element>& list) {
    for (const Json& element : ArrayMember(json, ListMember)) Decode(element, list.emplace_back());
}

Json Parse(std::string_view text) {
    return Json::parse(text, [](int depth, Json::parse_event_t, Json&) {
        Require(depth <= MaxDepth, "the text is nested too deeply");
        return true;
    });
}

}  // namespace

std::string ToJson(const Data& data) {
    Json root = Json::object();
    ForEachTable(data, [&root](const auto& table, const char* valuesName, const char* keysName) {
        root[valuesName] = Json::array();
        root[keysName] = Json::array();
        for (const auto& [key, value] : table) {
            root[valuesName].push_back(Encode(value));
            root[keysName].push_back(key);
        }
    });
    constexpr int NoWhitespace = -1;
    return root.dump(NoWhitespace, ' ', false, Json::error_handler_t::replace);
}

Data FromJson(std::string_view text) try {
    const Json root = Parse(text);
    Data data;
    ForEachTable(data, [&root](auto& table, const char* valuesName, const char* keysName) {
        const Json& values = ArrayMember(root, valuesName);
        const Json& keys = ArrayMember(root, keysName);
        Require(keys.size() >= values.size(), "a table has fewer keys than values");
        for (std::size_t i = 0; i < values.size(); ++i) {
            const auto key = keys[i].get<std::string>();
            Require(!table.Contains(key), "a key stands twice in one table");
            Decode(values[i], table.GetOrAdd(key));
        }
    });
    return data;
} catch (const Json::exception& error) {
    throw SaveFormatError(error.what());
}

}  // namespace BroltLib::DataManagement::SerializableData
