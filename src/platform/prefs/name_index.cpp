/*
 * Maps names to ids in a hash table that stores views of the names, not copies. Lookup and
 * placement both start at the hash's low bits and step forward to a free slot, so they must probe
 * alike. There is no removal, which is why a free slot proves a name absent.
 */
#include "platform/prefs/name_index.h"

#include <cstring>

namespace platform {

namespace {

uint64_t load64(const char* p) {
    uint64_t v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

uint64_t load32(const char* p) {
    uint32_t v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

}  // namespace

// Mixes the name eight bytes at a time (short tails are read as overlapping words), so a typical
// key costs two or three multiplies rather than one per byte.
uint32_t NameIndex::hashOf(std::string_view name) {
    const char* p = name.data();
    const std::size_t n = name.size();
    uint64_t h = 0x9e3779b97f4a7c15ull ^ n;
    const auto mix = [&h](uint64_t word) {
        h = (h ^ word) * 0xbf58476d1ce4e5b9ull;
        h ^= h >> 31;
    };
    if (n >= 8) {
        // Stops short of the last word, which is read from the end: 20 bytes mix words at 0, 8 and
        // 12.
        for (std::size_t at = 0; at + 8 < n; at += 8) mix(load64(p + at));
        mix(load64(p + n - 8));
    } else if (n >= 4) {
        mix(load32(p) << 32 | load32(p + n - 4));
    } else if (n > 0) {
        const auto byte = [p](std::size_t at) {
            return uint64_t{static_cast<unsigned char>(p[at])};
        };
        // Covers one to three bytes completely, repeating some when there are fewer than three.
        mix(byte(0) << 16 | byte(n / 2) << 8 | byte(n - 1));
    }
    return static_cast<uint32_t>(h ^ (h >> 32));
}

std::optional<uint32_t> NameIndex::find(std::string_view name) const {
    if (entries_.empty()) return std::nullopt;
    const uint32_t hash = hashOf(name);
    const std::size_t mask = entries_.size() - 1;
    // Ends because the table is at most half full, so a free slot exists.
    for (std::size_t at = hash & mask;; at = (at + 1) & mask) {
        const Entry& e = entries_[at];
        if (!e.used) return std::nullopt;
        if (e.hash == hash && e.name == name) return e.id;
    }
}

void NameIndex::insert(std::string_view name, uint32_t id) {
    // With 64 slots the 33rd name triggers growth (66 > 64); an empty table grows on the first.
    if ((count_ + 1) * 2 > entries_.size()) grow();
    place({name, hashOf(name), id, true});
    ++count_;
}

void NameIndex::place(const Entry& entry) {
    const std::size_t mask = entries_.size() - 1;
    std::size_t at = entry.hash & mask;
    while (entries_[at].used) at = (at + 1) & mask;
    entries_[at] = entry;
}

void NameIndex::grow() {
    std::vector<Entry> old(entries_.empty() ? 64 : entries_.size() * 2);
    old.swap(entries_);
    // Slots depend on the mask, so entries are placed anew, using their stored hashes.
    for (const Entry& e : old)
        if (e.used) place(e);
}

}  // namespace platform
