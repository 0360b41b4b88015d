#pragma once

#include "engine/scene/Behaviour.h"

namespace Engine {

class RectTransform;

/// A behaviour that works on its object's rectangle.
class UIBehaviour : public Behaviour {
public:
    /// Refuses an object without a rectangle.
    void OnValidate() override;

    /// Throws `std::logic_error` when the object has none.
    RectTransform& GetRectTransform() const;
};

}  // namespace Engine
