#pragma once
// The memory of the Vorbis decoder. On some malformed streams the decoder gives up without
// freeing what it took, and it sizes some blocks from header fields; so while a scope is open on
// a thread, its allocations there are capped and tracked, and whatever it leaves behind is freed
// when the scope closes.
#include <cstddef>

namespace platform::vorbis_memory {

void* allocate(std::size_t bytes);  // nullptr past the scope's cap
void release(void* pointer);

class Scope {
public:
    explicit Scope(std::size_t capBytes);
    ~Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;
};

}  // namespace platform::vorbis_memory
