#pragma once
// Key name -> key id, for the keys one Prefs holds. Open addressing with linear probing over a
// power-of-two table kept at most half full, so a lookup is one hash and usually one comparison.
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace platform {

class NameIndex {
public:
    std::optional<uint32_t> find(std::string_view name) const;
    // Adds a name that is not in the index yet. The text must outlive the index (interned names).
    void insert(std::string_view name, uint32_t id);

private:
    struct Entry {
        std::string_view name;
        uint32_t hash = 0;
        uint32_t id = 0;
        bool used = false;
    };

    static uint32_t hashOf(std::string_view name);
    void place(const Entry& entry);
    void grow();

    std::vector<Entry> entries_;
    std::size_t count_ = 0;
};

}  // namespace platform
