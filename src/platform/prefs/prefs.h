#pragma once
// The game's preferences: case-sensitive text keys, each holding one int or one float. Reads and
// writes are memory operations, made from the main thread only; an attached PrefsStore makes them
// last.
//
// Reads are exact for the type written. A read of the other type converts: an int reads as the
// nearest 32-bit float (ints above 2^24 may round); a float reads as an int toward zero
// (2.9 -> 2, -2.9 -> -2), NaN reads as 0, and floats beyond the int range read as INT32_MIN or
// INT32_MAX. A write of either type replaces the key's value and type.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/prefs/name_index.h"
#include "platform/prefs/prefs_store.h"
#include "platform/prefs/prefs_value.h"

namespace platform {

class Prefs {
public:
    // A handle to an interned key name: reads and writes through it index a flat table. Safe to
    // construct at static-initialisation time and from any thread; copies are free.
    class Key {
    public:
        explicit Key(std::string_view name);
        std::string_view name() const { return name_; }
        uint32_t id() const { return id_; }
        // Every name interned so far in this process: the game's own keys among them.
        static std::vector<std::string> internedNames();
        friend bool operator==(const Key& a, const Key& b) { return a.id_ == b.id_; }

    private:
        std::string_view name_;  // points into the intern table, which is never freed
        uint32_t id_;
    };

    Prefs();
    ~Prefs();  // hands the last changes to the store, which saves them before it closes
    Prefs(const Prefs&) = delete;
    Prefs& operator=(const Prefs&) = delete;

    // The fallback is returned while the key has never been written.
    int getInt(Key k, int fallback) const {
        const Slot* slot = slotOf(k);
        return slot ? slot->value.asInt() : fallback;
    }
    float getFloat(Key k, float fallback) const {
        const Slot* slot = slotOf(k);
        return slot ? slot->value.asFloat() : fallback;
    }
    void setInt(Key k, int v) { write(k, PrefValue::ofInt(v)); }
    void setFloat(Key k, float v) { write(k, PrefValue::ofFloat(v)); }

    int getInt(std::string_view k, int fallback) const;
    float getFloat(std::string_view k, float fallback) const;
    void setInt(std::string_view k, int v);
    void setFloat(std::string_view k, float v);

    std::optional<PrefValue> find(std::string_view k) const;  // nullopt: never written
    std::vector<PrefsEntry> all() const;                      // sorted by key name

    // Loads everything the store holds. Values written before this call are newer: they are kept
    // and handed to the store. A store attached earlier is closed first, after saving.
    void attach(std::unique_ptr<PrefsStore> store);
    // Once per frame: hands the values changed since the last tick to the store; never waits on
    // disk.
    void tick();
    // Blocks until everything written so far is durable (level loads, exit, focus loss).
    void flush();
    // Takes the backup copy an unreadable store is recovered from (at each level load).
    void backup();
    // Whether saving fails now (a full disk, a read-only folder): for a notice to the player.
    SaveProblem saveProblem() const { return store_ ? store_->saveProblem() : SaveProblem::None; }

private:
    struct Slot {
        PrefValue value;
        std::string_view name;
        bool written = false;
        bool dirty = false;  // changed since the last tick
    };

    // Reads and writes through a Key are inline: they run many times in every frame.
    const Slot* slotOf(Key k) const {
        return k.id() < slots_.size() && slots_[k.id()].written ? &slots_[k.id()] : nullptr;
    }
    void write(Key k, PrefValue v) {
        if (k.id() < slots_.size() && slots_[k.id()].written) {
            slots_[k.id()].value = v;
            markDirty(slots_[k.id()], k.id());
        } else {
            writeFirst(k, v);
        }
    }
    void markDirty(Slot& slot, uint32_t id) {
        if (slot.dirty) return;
        slot.dirty = true;
        dirty_.push_back(id);
    }
    const Slot* slotOf(std::string_view k) const;
    void write(std::string_view k, PrefValue v);
    void writeFirst(Key k, PrefValue v);
    Slot& assign(Key k, PrefValue v);  // sets the value without marking it changed

    std::vector<Slot> slots_;      // indexed by key id
    std::vector<uint32_t> dirty_;  // ids of the slots changed since the last tick
    NameIndex written_;            // names of the written slots, for access by text
    std::unique_ptr<PrefsStore> store_;
};

}  // namespace platform
