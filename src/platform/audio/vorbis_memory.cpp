/*
 * Charges the decoder's allocations on a thread to the innermost open Scope: allocate records each
 * block and its size, release takes it off again, and closing the Scope frees the blocks still
 * recorded. Open scopes form a chain through `outer`, so they must close in reverse order, on the
 * thread that opened them.
 */
#include "platform/audio/vorbis_memory.h"

#include <cstdlib>
#include <unordered_map>

namespace platform::vorbis_memory {
namespace {

struct Tracking {
    Tracking* outer = nullptr;
    std::size_t cap = 0;
    std::size_t used = 0;
    std::unordered_map<void*, std::size_t> blocks;
};

thread_local Tracking* current = nullptr;

}  // namespace

void* allocate(std::size_t bytes) {
    if (!current) return std::malloc(bytes);
    // used never exceeds cap, so this subtraction cannot wrap, whereas used + bytes could.
    if (bytes > current->cap - current->used) return nullptr;
    void* p = std::malloc(bytes);
    if (!p) return nullptr;
    current->blocks.emplace(p, bytes);
    current->used += bytes;
    return p;
}

void release(void* pointer) {
    if (current && pointer) {
        const auto it = current->blocks.find(pointer);
        if (it != current->blocks.end()) {
            current->used -= it->second;
            current->blocks.erase(it);
        }
    }
    std::free(pointer);
}

Scope::Scope(std::size_t capBytes) {
    current = new Tracking{current, capBytes, 0, {}};
}

Scope::~Scope() {
    for (const auto& [pointer, bytes] : current->blocks) std::free(pointer);
    Tracking* outer = current->outer;
    delete current;
    current = outer;
}

}  // namespace platform::vorbis_memory
