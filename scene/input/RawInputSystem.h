#pragma once

#include "ecs/Filter.h"
#include "ecs/System.h"
#include "scene/input/RawInputComp.h"

namespace Brolt::Systems {

/// Makes the "RawInput" entity and keeps it current. It stands before the systems that read it.
class RawInputSystem final : public System {
public:
    void Awake() override;
    void Update() override;

    /// The mouse and the first finger are one pointer; no other finger is followed.
    static bool IsOnUI(int fingerId = Mouse);

private:
    static constexpr int Mouse = -1;
    static constexpr int FirstFinger = 0;

    void Fields(Injector& fill) override { fill(rawInputFilter); }

    static bool CheckOnUI();

    Filter<RawInputComp>* rawInputFilter = nullptr;
};

}  // namespace Brolt::Systems
