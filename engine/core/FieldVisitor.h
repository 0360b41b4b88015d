#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"

namespace Engine {

/// An ordered mapping, for a field whose keys the author chooses.
template <class T>
using Named = std::vector<std::pair<std::string, T>>;

/// Walks the authored fields of a type, to load or to copy them.
///
/// A field is a number, bool, string, vector, quaternion, colour, `Ref`, shared asset, a record with a `Fields` of its
/// own, a `std::vector` or `Named` of these, or an enum. An enum is declared together with a function
/// `EnumNames(TheEnum)` that gives an array of its names as `std::string_view`, indexed by value.
class FieldVisitor {
public:
    template <class T>
    void operator()(std::string_view name, T& value) {
        if (!EnterField(name)) return;
        Visit(value);
        Leave();
    }

    /// A field without which the content is refused.
    template <class T>
    void Required(std::string_view name, T& value) {
        Require(name);
        (*this)(name, value);
    }

protected:
    /// Tests whether an object is of a reference's type.
    using TypeTest = bool (*)(const Object&);

    ~FieldVisitor() = default;

    /// False leaves the field as it is. Each successful `Enter...` is followed by a `Leave`.
    virtual bool EnterField(std::string_view /*name*/) { return true; }
    virtual void EnterElement(std::size_t /*index*/) {}
    virtual void Leave() {}
    virtual void Require(std::string_view /*name*/) {}
    virtual void BeginRecord() {}
    virtual void EndRecord() {}
    /// Gives the size that a list is to have.
    virtual std::size_t ListSize(std::size_t current) = 0;
    /// Gives the keys that a mapping is to have; each is then entered as a field.
    virtual std::vector<std::string> Keys(std::vector<std::string> current) = 0;

    virtual void Value(bool& value) = 0;
    virtual void Value(int& value) = 0;
    virtual void Value(float& value) = 0;
    virtual void Value(double& value) = 0;
    virtual void Value(std::string& value) = 0;
    virtual void Value(Vector2& value) = 0;
    virtual void Value(Vector3& value) = 0;
    virtual void Value(Vector4& value) = 0;
    virtual void Value(Quaternion& value) = 0;
    virtual void Value(Color& value) = 0;
    virtual void Choice(int& value, std::span<const std::string_view> names) = 0;
    /// Must leave `id` null or naming an object that passes `fits`.
    virtual void Reference(ObjectId& id, const std::type_info& type, TypeTest fits) = 0;
    /// Must leave `asset` null or of the given type.
    virtual void Shared(std::shared_ptr<Asset>& asset, const std::type_info& type) = 0;

private:
    template <class T>
    void Visit(T& value) {
        if constexpr (std::is_enum_v<T>) {
            auto number = static_cast<int>(value);
            const auto names = EnumNames(value);
            Choice(number, names);
            value = static_cast<T>(number);
        } else if constexpr (requires { value.Fields(*this); }) {
            BeginRecord();
            value.Fields(*this);
            EndRecord();
        } else {
            Value(value);
        }
    }

    template <class T>
    void Visit(Ref<T>& reference) {
        ObjectId id = reference.Id();
        Reference(id, typeid(T), [](const Object& object) { return dynamic_cast<const T*>(&object) != nullptr; });
        reference = static_cast<T*>(id.Find());
    }

    template <class T>
    void Visit(std::shared_ptr<T>& shared) {
        std::shared_ptr<Asset> asset = shared;
        Shared(asset, typeid(T));
        shared = std::static_pointer_cast<T>(asset);
    }

    template <class T>
    void Visit(std::vector<T>& list) {
        list.resize(ListSize(list.size()));
        for (std::size_t i = 0; i < list.size(); ++i) {
            EnterElement(i);
            Visit(list[i]);
            Leave();
        }
    }

    template <class T>
    void Visit(Named<T>& mapping) {
        std::vector<std::string> keys;
        for (const auto& entry : mapping) keys.push_back(entry.first);
        keys = Keys(std::move(keys));

        mapping.resize(keys.size());
        for (std::size_t i = 0; i < keys.size(); ++i) {
            mapping[i].first = keys[i];
            (*this)(keys[i], mapping[i].second);
        }
    }
};

}  // namespace Engine
