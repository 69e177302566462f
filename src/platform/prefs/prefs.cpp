#include "platform/prefs/prefs.h"

#include <algorithm>
#include <deque>
#include <mutex>
#include <unordered_map>

namespace platform {
namespace {

static_assert(sizeof(int) == sizeof(int32_t), "Prefs ints are 32-bit");

// Process-wide name -> id table. Reached through a function so that keys defined in headers can be
// made during static initialisation, and never freed so that they stay valid during exit.
struct KeyTable {
    std::mutex mutex;
    std::deque<std::string> names;  // a deque never moves its elements, so views stay valid
    std::unordered_map<std::string_view, uint32_t> ids;
};

KeyTable& keyTable() {
    static KeyTable* table = new KeyTable;
    return *table;
}

}  // namespace

Prefs::Key::Key(std::string_view name) {
    KeyTable& table = keyTable();
    std::lock_guard lock(table.mutex);
    if (auto found = table.ids.find(name); found != table.ids.end()) {
        name_ = found->first;
        id_ = found->second;
        return;
    }
    name_ = table.names.emplace_back(name);
    id_ = static_cast<uint32_t>(table.names.size() - 1);
    table.ids.emplace(name_, id_);
}

std::vector<std::string> Prefs::Key::internedNames() {
    KeyTable& table = keyTable();
    std::lock_guard lock(table.mutex);
    return {table.names.begin(), table.names.end()};
}

Prefs::Prefs() = default;

Prefs::~Prefs() {
    tick();
}

const Prefs::Slot* Prefs::slotOf(std::string_view k) const {
    const auto id = written_.find(k);
    return id ? &slots_[*id] : nullptr;
}

int Prefs::getInt(std::string_view k, int fallback) const {
    const Slot* slot = slotOf(k);
    return slot ? slot->value.asInt() : fallback;
}

float Prefs::getFloat(std::string_view k, float fallback) const {
    const Slot* slot = slotOf(k);
    return slot ? slot->value.asFloat() : fallback;
}

void Prefs::setInt(std::string_view k, int v) {
    write(k, PrefValue::ofInt(v));
}

void Prefs::setFloat(std::string_view k, float v) {
    write(k, PrefValue::ofFloat(v));
}

// Only a key's first write interns its name; later writes by text find it in this Prefs' index.
void Prefs::write(std::string_view k, PrefValue v) {
    if (const auto id = written_.find(k)) {
        Slot& slot = slots_[*id];
        slot.value = v;
        markDirty(slot, *id);
    } else {
        writeFirst(Key(k), v);
    }
}

void Prefs::writeFirst(Key k, PrefValue v) {
    markDirty(assign(k, v), k.id());
}

Prefs::Slot& Prefs::assign(Key k, PrefValue v) {
    if (k.id() >= slots_.size()) slots_.resize(k.id() + 1);
    Slot& slot = slots_[k.id()];
    if (!slot.written) {
        slot.written = true;
        slot.name = k.name();
        written_.insert(k.name(), k.id());
    }
    slot.value = v;
    return slot;
}

std::optional<PrefValue> Prefs::find(std::string_view k) const {
    const Slot* slot = slotOf(k);
    if (!slot) return std::nullopt;
    return slot->value;
}

std::vector<PrefsEntry> Prefs::all() const {
    std::vector<PrefsEntry> entries;
    for (const Slot& slot : slots_)
        if (slot.written) entries.emplace_back(std::string(slot.name), slot.value);
    std::sort(entries.begin(), entries.end(),
              [](const PrefsEntry& a, const PrefsEntry& b) { return a.first < b.first; });
    return entries;
}

void Prefs::attach(std::unique_ptr<PrefsStore> store) {
    tick();
    store_ = std::move(store);
    if (!store_) return;
    // Everything already in memory is newer than the store: hand all of it over.
    for (uint32_t id = 0; id < slots_.size(); ++id)
        if (slots_[id].written) markDirty(slots_[id], id);
    for (const auto& [name, value] : store_->load()) {
        const Key key(name);
        if (!slotOf(key)) assign(key, value);
    }
}

void Prefs::tick() {
    if (!store_ || dirty_.empty()) return;
    std::vector<PrefsEntry> batch;
    batch.reserve(dirty_.size());
    for (uint32_t id : dirty_) {
        Slot& slot = slots_[id];
        slot.dirty = false;
        batch.emplace_back(std::string(slot.name), slot.value);
    }
    dirty_.clear();
    store_->write(std::move(batch));
}

void Prefs::flush() {
    tick();
    if (store_) store_->flush();
}

void Prefs::backup() {
    tick();
    if (store_) store_->backup();
}

}  // namespace platform
