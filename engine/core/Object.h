#pragma once

#include <cstdint>

namespace Engine {

class Object;

/// Names one object for ever: a slot that is used again gets a new generation. All zero names nothing.
struct ObjectId {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;

    /// Null when the object has been destroyed, or there never was one.
    Object* Find() const;
    /// Throws std::logic_error where `Find` gives null.
    Object& Follow() const;

    bool operator==(const ObjectId&) const = default;
};

/// Anything that a `Ref` can point at.
class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    ObjectId Id() const { return id; }
    /// No other object of the process has or had the same.
    std::uint64_t InstanceId() const { return std::uint64_t{id.generation} << 32 | id.slot; }

protected:
    Object();

    /// Makes every handle test false ahead of the destructor.
    void Expire();

private:
    ObjectId id;
};

/// A member that lets something which is no `Object` own callbacks: they are dropped when it goes.
class Lifetime final : public Object {};

}  // namespace Engine
