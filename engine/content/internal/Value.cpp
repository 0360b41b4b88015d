/*
 * Turns nodes into values by filling in `$` parameters from a scope, and reads them as numbers,
 * texts, lists or records. Substitution happens when a Value is constructed; the parts of a list
 * or record are constructed as they are read, in the scope of the value that holds them. A record
 * laid over another keeps the lower one as `base`: lookups start there and let later entries
 * override. Values point at nodes without owning them, so the nodes must outlive them. `Refuse`
 * ties an error to the node, and `Answering` does so for errors thrown without a place.
 */
#include "engine/content/internal/Value.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "engine/content/internal/Arithmetic.h"
#include "engine/content/internal/Scope.h"

namespace Engine::Content {
namespace {

constexpr std::string_view MergeKey = "<<";

bool IsName(std::string_view text) { return !text.empty() && NameLength(text) == text.size(); }

/// Twelve digits hide the rounding of binary fractions: 0.1 * 3 reads "0.3". Adding 0 takes the sign off a zero.
std::string ToText(double number) { return fmt::format("{:.12g}", number + 0.0); }

// The whole text must be a number: "3m" gives nothing. `from_chars` takes no leading plus, so it
// is cut off first. The range test also turns down "inf" and "nan", which `from_chars` accepts.
std::optional<double> ToNumber(std::string_view text) {
    if (text.starts_with('+')) text.remove_prefix(1);
    double number = 0;
    const auto parsed = std::from_chars(text.data(), text.data() + text.size(), number);
    const bool whole = parsed.ec == std::errc() && parsed.ptr == text.data() + text.size();
    if (whole && std::abs(number) <= std::numeric_limits<float>::max()) return number;
    return std::nullopt;
}

}  // namespace

// An existing key keeps its position in the list, and its old value goes beneath the new one.
void Lay(std::vector<Entry>& entries, Entry top) {
    const auto under = std::ranges::find(entries, top.Name(), &Entry::Name);
    if (under == entries.end()) return entries.push_back(std::move(top));
    under->value = top.value.Over(under->value);
}

Value::Value(const Node& node, std::shared_ptr<const Scope> scope) : node(&node), scope(std::move(scope)) {
    if (node.text.find('$') != std::string::npos) Substitute();
}

// A text that is just `$name` becomes the parameter itself, of whatever kind, even when quoted.
// One with `${` becomes a text, and any other unquoted one is calculated as a formula. `text`
// views the node, not this value, so it survives the assignment to `*this`.
void Value::Substitute() {
    const std::string_view text = node->text;
    if (text.starts_with('$') && IsName(text.substr(1))) {
        *this = Parameter(text.substr(1));
    } else if (text.find("${") != std::string_view::npos) {
        computed = Interpolated();
    } else if (!node->quoted) {
        computed = Calculated(text);
    }
}

Value Value::Parameter(std::string_view path) const {
    // Splitting at the last dot resolves from the left: "a.b.c" finds "a.b" first and then takes
    // its part "c".
    if (const std::size_t dot = path.rfind('.'); dot != std::string_view::npos) {
        const Value whole = Parameter(path.substr(0, dot));
        return Answering([&] { return whole.Part(path.substr(dot + 1)); });
    }
    std::optional<Value> value = scope ? scope->Find(path) : std::nullopt;
    if (!value) Refuse(fmt::format("unknown parameter '{}'", path));
    return *std::move(value);
}

Value Value::Part(std::string_view name) const {
    if (IsScalar()) return *this;  // one number stands for all parts of a vector
    // Null is no list either, and indexing it gives null again.
    if (!IsList()) return (*this)[name];

    const std::vector<Value> items = Items();
    // "g" of a list of three is not in the first set and stands at 1 in the second, so it gives
    // the second item. The size test is needed because `find` would also place "xy" and an empty
    // name at 0.
    for (const std::string_view letters : {"xyzw", "rgba", "0123456789"}) {
        if (name.size() == 1 && letters.find(name) < items.size()) return items[letters.find(name)];
    }
    throw ContentError(fmt::format("a list of {} has no part '{}'", items.size(), name));
}

std::string Value::Calculated(std::string_view formula) const {
    const auto valueOf = [&](std::string_view name) {
        const Value value = Parameter(name);
        if (!value) Refuse(fmt::format("'{}' has no value", name));
        return value.Number();
    };
    // The track's length is not known yet, so `end - $gap` is left for placement with only the offset worked out.
    constexpr std::string_view End = "end ";
    // With a gap of 5, "end - $gap" leaves "- $gap". The 0 in front makes that a complete formula,
    // and the result is "end + -5".
    if (formula.starts_with(End)) return "end + " + Calculated(fmt::format("0 {}", formula.substr(End.size())));
    return ToText(Answering([&] { return Calculate(formula, valueOf); }));
}

std::string Value::Interpolated() const {
    std::string result;
    std::string_view rest = node->text;
    for (std::size_t open; (open = rest.find("${")) != std::string_view::npos;) {
        const std::size_t close = rest.find('}', open);
        if (close == std::string_view::npos) Refuse("'${' lacks its '}'");

        const std::string_view inner = rest.substr(open + 2, close - open - 2);
        result += rest.substr(0, open);
        // What is not a plain name is a formula: "row ${2 * 3}" reads "row 6". A null parameter
        // adds nothing, while a list or record is refused by `Text`.
        if (!IsName(inner)) {
            result += Calculated(inner);
        } else if (const Value value = Parameter(inner)) {
            result += value.Text();
        }
        // The search goes on in the node's own text, so a `${` that came in with a parameter's
        // value is not expanded here.
        rest.remove_prefix(close + 1);
    }
    return result += rest;
}

bool Value::IsYes() const {
    if (!IsScalar()) return *this && (base || !node->items.empty());
    // A text that is no number compares unequal to 0 and so counts as yes, while "0.0" counts as
    // no.
    return !Text().empty() && Text() != "false" && ToNumber(Text()) != 0.0;
}

// The reference may point into this value, so it must not be kept longer than the value.
const std::string& Value::Text() const {
    if (!IsScalar()) Expected("a text");
    return computed ? *computed : node->text;
}

double Value::Number() const {
    const std::optional<double> number = IsScalar() ? ToNumber(Text()) : std::nullopt;
    if (!number) Expected("a number");
    return *number;
}

int Value::Integer() const {
    const double number = Number();
    // This has to come before the cast, which is undefined for numbers that an int cannot hold.
    if (number != std::trunc(number) || std::abs(number) > std::numeric_limits<int>::max()) Expected("a whole number");
    return static_cast<int>(number);
}

bool Value::Switch() const {
    if (!IsScalar() || (Text() != "true" && Text() != "false")) Expected("true or false");
    return Text() == "true";
}

std::vector<Value> Value::Items() const {
    if (!*this) return {};
    if (!IsList()) Expected("a list");

    std::vector<Value> items;
    items.reserve(node->items.size());
    for (const Node& item : node->items) items.emplace_back(item, scope);
    return items;
}

// `[a, [b, ~], c]` gives a, b, c: the null item flattens to no items at all.
std::vector<Value> Value::Flattened() const {
    if (*this && !IsList()) return {*this};

    std::vector<Value> flat;
    for (const Value& item : Items()) std::ranges::move(item.Flattened(), std::back_inserter(flat));
    return flat;
}

std::vector<Entry> Value::Entries() const {
    if (!*this) return {};
    if (!IsRecord()) Expected("a record");

    // Starting from the base keeps its keys first, in their order. Entries are then laid on as
    // written, so `{a: 1, <<: {a: 2}}` gives 2 and the reverse order gives 1. `operator[]` follows
    // the same order and must keep agreeing with this.
    std::vector<Entry> entries = base ? base->Entries() : std::vector<Entry>();
    for (std::size_t i = 0; i < node->items.size(); i += 2) {
        Entry entry{&node->items[i], {node->items[i + 1], scope}};
        if (entry.Name() != MergeKey) {
            Lay(entries, std::move(entry));
            continue;
        }
        for (Entry& merged : entry.value.Entries()) Lay(entries, std::move(merged));
    }
    return entries;
}

Value Value::operator[](std::string_view key) const {
    if (!*this) return {};
    if (!IsRecord()) Expected("a record");

    Value found = base ? (*base)[key] : Value();
    for (std::size_t i = 0; i < node->items.size(); i += 2) {
        const std::string& name = node->items[i].text;
        if (name == key) found = Value(node->items[i + 1], scope).Over(found);
        if (name == MergeKey) found = Value(node->items[i + 1], scope)[key].Over(found);
    }
    return found;
}

Value Value::Over(const Value& under) const {
    // When nothing lies below, a written `~` is kept, because its node still gives errors a place.
    if (!*this) return under.node ? under : *this;

    // A record that names its own origin is another thing altogether, not a change to the one below.
    const bool merges = IsRecord() && under.IsRecord() && !(*this)["use"] && !(*this)["extends"];
    if (!merges) return *this;

    Value laid = *this;
    // If this record already has a base, `under` goes beneath that one. The base is replaced in
    // the copy, so other values that share the old one do not change.
    laid.base = std::make_shared<Value>(base ? base->Over(under) : under);
    return laid;
}

Value Value::Binding(std::string name, double number) const {
    Value constant;
    // The number borrows this record's node to give errors a place; `computed` makes it a scalar
    // whatever the node's kind.
    constant.node = node;
    constant.computed = ToText(number);

    Value bound = *this;
    bound.scope = Scope::Extend(scope, std::move(name), std::move(constant));
    return bound;
}

std::string Value::Fingerprint() const {
    if (!*this) return "~";
    // The length in front keeps neighbours apart: `[ab]` prints as [2'ab] and `[a, b]` as
    // [1'a1'b].
    if (IsScalar()) return fmt::format("{}'{}", Text().size(), Text());

    std::string print;
    if (IsList()) {
        for (const Value& item : Items()) print += item.Fingerprint();
        return '[' + print + ']';
    }
    std::vector<Entry> entries = Entries();
    // Sorting makes the order of keys irrelevant, and skipping nulls makes `{a: ~}` equal to an
    // empty record.
    std::ranges::sort(entries, {}, &Entry::Name);
    for (const Entry& entry : entries) {
        if (entry.value) print += entry.Name() + ':' + entry.value.Fingerprint();
    }
    return '{' + print + '}';
}

void Value::Refuse(const std::string& what) const {
    // Without a node the error has no place, so an enclosing `Answering` can still add its own.
    if (!node) throw ContentError(what);
    node->Refuse(what);
}

void Value::Expected(const std::string& what) const {
    const std::string found = IsScalar()   ? "'" + Text() + "'"
                              : IsList()   ? "a list"
                              : IsRecord() ? "a record"
                                           : "nothing";
    Refuse("expected " + what + ", found " + found);
}

}  // namespace Engine::Content
