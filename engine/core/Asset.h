#pragma once

#include <string>
#include <string_view>

namespace Engine {

class FieldVisitor;

/// A shared value that can come from the content folder; held by `std::shared_ptr`.
class Asset {
public:
    virtual ~Asset() = default;

    /// Lists the values of an asset that is written in YAML.
    virtual void Fields(FieldVisitor&) {}
    /// Takes the text of a file in any other format; throws to refuse it.
    virtual void Read(std::string_view /*text*/) {}
    /// Runs once after either; throws to refuse the values.
    virtual void OnLoaded() {}

    /// The name under which it was loaded.
    std::string name;

protected:
    Asset() = default;
    Asset(const Asset&) = default;
    Asset& operator=(const Asset&) = default;
};

}  // namespace Engine
