#pragma once

#include <functional>
#include <vector>

#include "engine/core/Ref.h"

namespace Engine {

/// Calls its listeners in the order in which they were added. Each is dropped when its owner goes.
class Signal {
public:
    /// Never 0.
    using ListenerId = int;

    ListenerId AddListener(Ref<Object> owner, std::function<void()> action);
    /// May be called by a listener. An unknown id is ignored.
    void RemoveListener(ListenerId id);
    void Invoke();

private:
    struct Listener {
        ListenerId id;
        Ref<Object> owner;
        std::function<void()> action;
    };

    std::vector<Listener> listeners;
    ListenerId lastId = 0;
};

}  // namespace Engine
