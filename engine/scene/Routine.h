#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>

namespace Engine {

/// What a routine can wait for: it goes on in the first frame in which `isOver` is true.
struct Wait {
    std::function<bool()> isOver;
};

Wait NextFrame();
/// Of game time, and at least until the next frame.
Wait Seconds(float duration);

/// A timed sequence, run by `Behaviour::StartCoroutine`. It can `co_await` a `Wait` or another routine.
///
/// Its parameters outlive the call that made it: take them by value.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }
        std::suspend_always await_transform(Wait next);
        std::suspend_always await_transform(Routine next);

        Wait wait;
        std::unique_ptr<Routine> inner;
        std::exception_ptr failure;
    };

    Routine(Routine&& other) noexcept;
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

    /// Runs on if its wait is over, and tells whether it has ended. Passes on what it throws.
    bool Advance();

private:
    explicit Routine(std::coroutine_handle<promise_type> handle) : handle(handle) {}

    std::coroutine_handle<promise_type> handle;
};

}  // namespace Engine
