/*
 * Gives the parameters of a file their values for one use of it. A name is looked up among the
 * arguments, then in the file's `params`, then in the outer scope if the scope extends another.
 * The chain of callers serves a different end: it shows which files are being unfolded.
 */
#include "engine/content/internal/Scope.h"

namespace Engine::Content {
namespace {

// Reads the record as written, so keys merged in through "<<" are not seen.
const Node* FindRaw(const Node* record, std::string_view key) {
    if (!record || record->kind != Node::Kind::Record) return nullptr;
    for (std::size_t i = 0; i < record->items.size(); i += 2) {
        if (record->items[i].text == key) return &record->items[i + 1];
    }
    return nullptr;
}

const Node* DefaultOf(const Node* file, std::string_view parameter) {
    return FindRaw(FindRaw(file, "params"), parameter);
}

}  // namespace

Value Scope::Open(const Node& file) { return Open(file, Value()); }

Value Scope::Open(const Node& file, const Value& user) {
    // Following where uses were written, not how objects nest, lets a panel be passed a panel as its content.
    for (const Scope* use = user.WrittenIn().get(); use; use = use->caller.get()) {
        if (use->file == &file) user.Refuse(*file.file + " includes itself");
    }

    const auto scope = std::make_shared<Scope>();
    scope->file = &file;
    scope->caller = user.WrittenIn();
    for (Entry& entry : user.Entries()) {
        // An argument without a value is dropped, which lets the default apply.
        if (entry.value && Declares(file, entry.Name())) scope->arguments[entry.Name()] = std::move(entry.value);
    }
    return {file, scope};
}

// A parameter listed with an empty default still counts as declared.
bool Scope::Declares(const Node& file, std::string_view parameter) { return DefaultOf(&file, parameter) != nullptr; }

std::shared_ptr<const Scope> Scope::Extend(const std::shared_ptr<const Scope>& outer, std::string name, Value value) {
    const auto scope = std::make_shared<Scope>();
    scope->arguments[std::move(name)] = std::move(value);
    scope->outer = outer;
    // Keeps the chain unbroken, so that Open still sees the files beyond a binding such as
    // `index`.
    scope->caller = outer;
    return scope;
}

std::optional<Value> Scope::Find(std::string_view name) const {
    if (const auto given = arguments.find(name); given != arguments.end()) return given->second;

    const Node* fallback = DefaultOf(file, name);
    if (!fallback) return outer ? outer->Find(name) : std::nullopt;

    // Making the value below can look up further names. If a's default needs b and b's needs a,
    // the second visit to a fails here instead of recursing without end.
    if (!defaultsBeingRead.insert(fallback).second) {
        fallback->Refuse("the default of '" + std::string(name) + "' depends on itself");
    }
    Value value(*fallback, shared_from_this());
    defaultsBeingRead.erase(fallback);
    return value;
}

}  // namespace Engine::Content
