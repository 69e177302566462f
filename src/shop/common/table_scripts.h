#pragma once
// Scripts registered from a table: one class serves a family of level-file names, each row of
// the table naming the script it stands for and holding what differs.
#include <array>
#include <cstddef>
#include <memory>

#include "platform/core/script_registry.h"

namespace shop {

// Registers `S`, made from the row, under the name `script` gives each row (none: not placed);
// the index of scripts names the caller's file as the one registering them.
template <class S, class Row, std::size_t N>
bool registerForEachRow(const std::array<Row, N>& rows, const char* Row::*script,
                        const char* file = __builtin_FILE()) {
    for (const Row& row : rows)
        if (row.*script)
            platform::ScriptRegistry::instance().add(
                row.*script, [&row] { return std::make_unique<S>(row); }, {}, file);
    return true;
}

}  // namespace shop
