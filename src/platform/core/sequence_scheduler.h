#pragma once
// Keeps every suspended sequence in a heap ordered by due game time, so that thousands of waiting
// sequences cost nothing until they are due.
#include <cstdint>
#include <queue>
#include <vector>

#include "platform/core/sequence.h"

namespace platform {

class SequenceScheduler {
public:
    ~SequenceScheduler();

    uint32_t add(Script* owner);  // a new sequence's slot
    void remove(uint32_t slot);   // the sequence finished on its own
    void schedule(uint32_t slot, coro::coroutine_handle<Sequence::promise_type> h, double due);
    // Resumes, earliest due first, every sequence that was waiting before this call and whose
    // due time is at most `now`.
    void resumeDue(double now);
    // Ends every sequence of `owner` (its object went inactive or is being destroyed).
    void endAllOf(const Script* owner);
    void endAll();
    std::size_t live() const { return live_; }
    std::size_t waiting() const { return heap_.size(); }

private:
    struct Slot {
        Script* owner = nullptr;
        coro::coroutine_handle<Sequence::promise_type> handle{};
        uint32_t generation = 0;
        uint32_t ownerIndex = 0;  // where this slot sits in its owner's list
        bool inUse = false;
        bool running = false;  // inside a step: must not be destroyed under its own feet
        bool doomed = false;   // ended while running: destroyed at its next wait
    };
    struct Entry {
        double due;
        uint64_t order;
        uint32_t slot;
        uint32_t generation;
        bool operator>(const Entry& o) const {
            return due != o.due ? due > o.due : order > o.order;
        }
    };

    friend struct WaitSeconds;
    friend struct Sequence::promise_type;
    void end(uint32_t slot);

    std::vector<Slot> slots_;
    std::vector<uint32_t> freeSlots_;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<Entry>> heap_;
    uint64_t nextOrder_ = 0;
    std::size_t live_ = 0;
};

}  // namespace platform
