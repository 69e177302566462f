/*
 * Keeps preferences in a shared Contents object that outlives any one store, and counts batches
 * and flushes for inspection.
 */
#include "platform/prefs/memory_prefs_store.h"

#include <stdexcept>
#include <utility>

namespace platform {

MemoryPrefsStore::MemoryPrefsStore(std::shared_ptr<Contents> contents)
    : contents_(std::move(contents)) {
    if (!contents_) throw std::invalid_argument("MemoryPrefsStore needs contents to keep");
}

std::vector<PrefsEntry> MemoryPrefsStore::load() {
    return {contents_->saved.begin(), contents_->saved.end()};
}

void MemoryPrefsStore::write(std::vector<PrefsEntry> batch) {
    // Merges before the move below empties the batch; names not in it keep their saved values.
    for (const auto& [name, value] : batch) contents_->saved.insert_or_assign(name, value);
    contents_->lastBatch = std::move(batch);
    ++contents_->batches;
}

void MemoryPrefsStore::flush() {
    ++contents_->flushes;
}

void MemoryPrefsStore::backup() {
    contents_->backup = contents_->saved;
}

}  // namespace platform
