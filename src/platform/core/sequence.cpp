/*
 * Runs script coroutines on the game clock. Starting one takes a slot from the scheduler, each
 * wait stores its handle there and pushes a heap entry, and resumeDue pops the due entries and
 * runs the next step. Destroying the coroutine frame gives the slot back through the promise's
 * destructor. Slots are reused, so a heap entry counts only while its generation matches the
 * slot's.
 */
#include "platform/core/sequence.h"

#include <exception>

#include "platform/base/log.h"
#include "platform/core/engine.h"
#include "platform/core/script.h"

namespace platform {

Sequence::promise_type::promise_type(Script& self)
    : owner(&self), scheduler(&self.engine().sequences()) {
    slot = scheduler->add(owner);
}

Sequence::promise_type::~promise_type() {
    if (scheduler) scheduler->remove(slot);
}

void Sequence::promise_type::unhandled_exception() {
    try {
        // Rethrowing recovers the exception's type for the log. Nothing escapes, so the coroutine
        // finishes and its caller carries on.
        throw;
    } catch (const std::exception& e) {
        Log::write("engine", std::string("a sequence stopped on an error: ") + e.what());
    } catch (...) {
        Log::write("engine", "a sequence stopped on an unknown error");
    }
}

void WaitSeconds::await_suspend(coro::coroutine_handle<Sequence::promise_type> h) {
    auto& p = h.promise();
    const double now = p.owner->engine().time().time;
    // A NaN wait also fails this comparison and becomes due now, which keeps NaN out of the heap's
    // ordering.
    const double due = seconds > 0 ? now + static_cast<double>(seconds) : now;
    p.scheduler->schedule(p.slot, h, due);
}

SequenceScheduler::~SequenceScheduler() {
    endAll();
}

uint32_t SequenceScheduler::add(Script* owner) {
    uint32_t slot;
    if (!freeSlots_.empty()) {
        slot = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        slot = static_cast<uint32_t>(slots_.size());
        slots_.emplace_back();
    }
    Slot& s = slots_[slot];
    s.owner = owner;
    s.handle = {};
    s.inUse = true;
    s.running = true;  // the first step runs at once
    s.doomed = false;
    s.ownerIndex = static_cast<uint32_t>(owner->sequenceSlots_.size());
    owner->sequenceSlots_.push_back(slot);
    ++live_;
    return slot;
}

void SequenceScheduler::remove(uint32_t slot) {
    Slot& s = slots_[slot];
    if (!s.inUse) return;
    if (s.owner) {  // swap-remove from the owner's list: scripts may own thousands
        auto& list = s.owner->sequenceSlots_;
        // With the list {4, 7, 9}, removing slot 4 moves 9 to index 0 and sets its ownerIndex to
        // 0, leaving {9, 7}.
        list[s.ownerIndex] = list.back();
        slots_[list[s.ownerIndex]].ownerIndex = s.ownerIndex;
        list.pop_back();
    }
    // The raised generation outdates heap entries that still name this slot: one pushed at
    // generation 4 is skipped once the slot is at 5, even if a new sequence has taken it.
    s = Slot{nullptr, {}, s.generation + 1, 0, false, false, false};
    freeSlots_.push_back(slot);
    --live_;
}

void SequenceScheduler::schedule(uint32_t slot, coro::coroutine_handle<Sequence::promise_type> h,
                                 double due) {
    Slot& s = slots_[slot];
    s.running = false;
    s.handle = h;
    if (s.doomed) {
        h.destroy();  // ended during the step that has just finished
        return;
    }
    heap_.push({due, nextOrder_++, slot, s.generation});
}

void SequenceScheduler::resumeDue(double now) {
    const uint64_t before = nextOrder_;
    while (!heap_.empty()) {
        const Entry e = heap_.top();
        // Waits begun during this pass are due no earlier than now and sort after every older
        // entry due by now, so meeting one means the older ones are all done.
        if (e.due > now || e.order >= before) break;
        heap_.pop();
        Slot& s = slots_[e.slot];
        if (!s.inUse || s.generation != e.generation || !s.handle) continue;
        const Object& o = s.owner->object();
        if (!o.activeInHierarchy()) {
            end(e.slot);
            continue;
        }
        s.running = true;
        auto h = s.handle;
        s.handle = {};
        // The step may start sequences and so reallocate slots_, or finish and free this slot, so
        // s must not be used after this call.
        h.resume();
    }
}

void SequenceScheduler::end(uint32_t slot) {
    Slot& s = slots_[slot];
    if (!s.inUse) return;
    if (s.running) {
        // A coroutine frame cannot be destroyed while it executes, so the next schedule call does
        // it.
        s.doomed = true;
        return;
    }
    auto h = s.handle;
    if (h)
        h.destroy();  // the promise's destructor frees the slot
    else
        remove(slot);
}

void SequenceScheduler::endAllOf(const Script* owner) {
    // Iterates over a copy, because ending a sequence can reorder and shrink the owner's list.
    const auto slots = owner->sequenceSlots_;
    for (uint32_t slot : slots) end(slot);
}

void SequenceScheduler::endAll() {
    for (uint32_t slot = 0; slot < slots_.size(); ++slot) end(slot);
    while (!heap_.empty()) heap_.pop();
}

}  // namespace platform
