#pragma once

#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/ContentError.h"
#include "engine/content/internal/Node.h"

namespace Engine::Content {

class Scope;
struct Entry;

/// A node with its parameters filled in. It is a view: the parts of a list or record are worked out as they are read,
/// so using a template copies nothing. Asking for the wrong kind refuses the content at the value's line.
class Value {
public:
    /// A value that was left out.
    Value() = default;
    Value(const Node& node, std::shared_ptr<const Scope> scope = {});

    /// False when left out or `~`.
    explicit operator bool() const { return Kind() != Node::Kind::Null; }
    bool IsScalar() const { return Kind() == Node::Kind::Scalar; }
    bool IsList() const { return Kind() == Node::Kind::List; }
    bool IsRecord() const { return Kind() == Node::Kind::Record; }

    /// False for null, `false`, 0 and an empty text, list or record.
    bool IsYes() const;

    const std::string& Text() const;
    double Number() const;
    int Integer() const;
    bool Switch() const;

    /// Null reads as an empty list or record.
    std::vector<Value> Items() const;
    std::vector<Entry> Entries() const;

    /// The items with inner lists spliced in and nulls dropped. What is no list is its own one item.
    std::vector<Value> Flattened() const;

    /// Works out this one entry only, so the others may use names that are not bound yet.
    Value operator[](std::string_view key) const;

    /// This value laid over another: null lets it through, records merge key by key, all else hides it.
    Value Over(const Value& under) const;

    /// This record with `$name` standing for a number.
    Value Binding(std::string name, double number) const;

    /// Equal for equal values, wherever they were written.
    std::string Fingerprint() const;

    const std::shared_ptr<const Scope>& WrittenIn() const { return scope; }

    [[noreturn]] void Refuse(const std::string& what) const;

    /// Runs `action`, and refuses the content here if it throws.
    template <class Action>
    auto Answering(Action action) const {
        try {
            return action();
        } catch (const ContentError& error) {
            if (error.HasPlace()) throw;
            Refuse(error.what());
        } catch (const std::exception& error) {
            Refuse(error.what());
        }
    }

private:
    Node::Kind Kind() const { return computed ? Node::Kind::Scalar : node ? node->kind : Node::Kind::Null; }
    [[noreturn]] void Expected(const std::string& what) const;

    void Substitute();
    Value Parameter(std::string_view path) const;
    Value Part(std::string_view name) const;
    std::string Calculated(std::string_view formula) const;
    std::string Interpolated() const;

    const Node* node = nullptr;
    std::shared_ptr<const Scope> scope;
    std::optional<std::string> computed;  ///< Stands in for the node's text.
    std::shared_ptr<const Value> base;    ///< The record that this one lies over.
};

struct Entry {
    const Node* key;
    Value value;

    const std::string& Name() const { return key->text; }
};

/// Adds an entry, or lays its value over that of the entry with the same key.
void Lay(std::vector<Entry>& entries, Entry top);

}  // namespace Engine::Content
