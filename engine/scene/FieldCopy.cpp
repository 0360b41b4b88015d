/*
 * Copies authored fields without knowing the behaviours' types. The original's Fields call records
 * its values on a tape, and the copy's Fields call reads them back in the same order. References
 * to objects within the copied set are redirected on the way, using a map that is filled before
 * the first copy.
 */
#include "engine/scene/FieldCopy.h"

#include <unordered_map>
#include <variant>

#include "engine/core/FieldVisitor.h"
#include "engine/scene/Behaviour.h"

namespace Engine {
namespace {

/// Records the fields of one behaviour, then plays them back into another of the same type.
class FieldTape final : public FieldVisitor {
public:
    void Remap(const Object& original, const Object& copy) { copies.emplace(original.Id().slot, copy.Id()); }

    void Copy(Behaviour& from, Behaviour& to) {
        tape.clear();
        recording = true;
        from.Fields(*this);

        next = 0;
        recording = false;
        to.Fields(*this);
    }

private:
    using Entry = std::variant<bool, int, float, double, std::size_t, std::string, Vector2, Vector3, Vector4,
                               Quaternion, Color, ObjectId, std::shared_ptr<Asset>, std::vector<std::string>>;

    // Both passes must visit the same types in the same order: at() throws when the tape runs out,
    // and std::get when the type differs.
    template <class T>
    T& Transfer(T& value) {
        if (recording) {
            tape.emplace_back(std::in_place_type<T>, value);
        } else {
            value = std::get<T>(std::move(tape.at(next++)));
        }
        return value;
    }

    // During playback this returns the original's size, not the copy's. With 3 elements in the
    // original and none in the copy it returns 3, in step with the elements on the tape.
    std::size_t ListSize(std::size_t current) override { return Transfer(current); }
    std::vector<std::string> Keys(std::vector<std::string> current) override { return Transfer(current); }
    void Value(bool& value) override { Transfer(value); }
    void Value(int& value) override { Transfer(value); }
    void Value(float& value) override { Transfer(value); }
    void Value(double& value) override { Transfer(value); }
    void Value(std::string& value) override { Transfer(value); }
    void Value(Vector2& value) override { Transfer(value); }
    void Value(Vector3& value) override { Transfer(value); }
    void Value(Vector4& value) override { Transfer(value); }
    void Value(Quaternion& value) override { Transfer(value); }
    void Value(Color& value) override { Transfer(value); }
    void Choice(int& value, std::span<const std::string_view>) override { Transfer(value); }
    void Shared(std::shared_ptr<Asset>& asset, const std::type_info&) override { Transfer(asset); }

    void Reference(ObjectId& id, const std::type_info&, TypeTest) override {
        Transfer(id);
        // The map is keyed by slot alone, so an id that finds no object is left as it is and not
        // matched by its slot.
        if (recording || !id.Find()) return;
        if (const auto copy = copies.find(id.slot); copy != copies.end()) id = copy->second;
    }

    std::unordered_map<std::uint32_t, ObjectId> copies;  // by the original's slot
    std::vector<Entry> tape;
    std::size_t next = 0;
    bool recording = false;
};

}  // namespace

void CopyFields(const std::vector<std::pair<Object*, Object*>>& originalsAndCopies) {
    FieldTape tape;
    // Every pair is registered first, so that a reference to an object later in the list is
    // redirected too.
    for (const auto& [original, copy] : originalsAndCopies) tape.Remap(*original, *copy);
    for (const auto& [original, copy] : originalsAndCopies) {
        if (auto* behaviour = dynamic_cast<Behaviour*>(original)) tape.Copy(*behaviour, static_cast<Behaviour&>(*copy));
    }
}

}  // namespace Engine
