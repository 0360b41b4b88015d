#pragma once

#include "engine/ui/UIBehaviour.h"

namespace Engine {

/// Takes the clicks on its rectangle and on the raycast targets below its object, while it is enabled.
///
/// A click is a press and a release on the same control; it is dropped when the pointer is dragged in between. Clicks
/// are reported ahead of the frame's updates.
class Control : public UIBehaviour {
public:
    virtual void OnClick() = 0;
};

}  // namespace Engine
