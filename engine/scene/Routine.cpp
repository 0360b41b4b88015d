/*
 * Runs coroutines in steps: co_await only stores a wait or an inner routine in the promise, and
 * Advance resumes the body once that is over.
 */
#include "engine/scene/Routine.h"

#include <utility>

#include "engine/core/Time.h"

namespace Engine {

Wait NextFrame() { return Seconds(0); }

Wait Seconds(float duration) {
    return {[frame = Time::FrameCount(), end = Time::Elapsed() + duration] {
        // The frame test makes even a zero duration last until a later frame.
        return Time::FrameCount() > frame && Time::Elapsed() >= end;
    }};
}

std::suspend_always Routine::promise_type::await_transform(Wait next) {
    wait = std::move(next);
    return {};
}

std::suspend_always Routine::promise_type::await_transform(Routine next) {
    inner = std::make_unique<Routine>(std::move(next));
    return {};
}

Routine::Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}

Routine& Routine::operator=(Routine&& other) noexcept {
    std::swap(handle, other.handle);
    return *this;
}

Routine::~Routine() {
    if (handle) handle.destroy();
}

bool Routine::Advance() {
    promise_type& promise = handle.promise();
    while (!handle.done()) {
        // What the inner routine throws leaves from here, without resuming the outer one.
        if (promise.inner && !promise.inner->Advance()) return false;
        if (promise.wait.isOver && !promise.wait.isOver()) return false;
        // Cleared before resuming, because the body stores its next wait during resume.
        promise.inner.reset();
        promise.wait = {};
        handle.resume();
    }
    if (promise.failure) std::rethrow_exception(std::exchange(promise.failure, {}));
    return true;
}

}  // namespace Engine
