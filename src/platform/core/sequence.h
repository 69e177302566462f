#pragma once
// Timed sequences: coroutines that run their first step at once and then wait game seconds
// between steps. A sequence belongs to the script whose member function it is; it ends when that
// script's object goes inactive or is destroyed (disabling the script does not end it).
//
//   Sequence ExampleCoroutine() { co_await wait(0.35f); doSomething(); }
//   void start() override { startSequence(ExampleCoroutine()); }
#include <cstdint>

#include "platform/core/coro.h"

namespace platform {

class Script;
class SequenceScheduler;

class Sequence {
public:
    struct promise_type {
        // Member coroutines of scripts receive the script first: that is how the sequence knows its
        // owner before its first step runs. (Only script members can be sequences.)
        template <class S, class... Args>
        explicit promise_type(S& self, Args&&...) : promise_type(static_cast<Script&>(self)) {}
        explicit promise_type(Script& owner);
        ~promise_type();

        Sequence get_return_object() { return {}; }
        coro::suspend_never initial_suspend() noexcept { return {}; }
        coro::suspend_never final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        Script* owner = nullptr;
        SequenceScheduler* scheduler = nullptr;
        uint32_t slot = 0;
    };
};

// What `co_await wait(s)` waits on. Zero or negative seconds resume at the next sequence phase:
// later in this frame when begun before it, in the next frame when begun during it.
struct WaitSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(coro::coroutine_handle<Sequence::promise_type> h);
    void await_resume() const noexcept {}
};

}  // namespace platform
