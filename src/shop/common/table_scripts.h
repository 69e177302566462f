#pragma once
// Scripts registered from a table: one class serves a family of level-file names, each row of
// the table naming the script it stands for and holding what differs.
#include <array>
#include <cstddef>
#include <memory>

#include "platform/core/script_registry.h"

namespace shop {

// Registers `S`, made from the row, under the name `script` gives each row (none: not placed).
template <class S, class Row, std::size_t N>
bool registerForEachRow(const std::array<Row, N>& rows, const char* Row::*script) {
    for (const Row& row : rows)
        if (row.*script)
            platform::ScriptRegistry::instance().add(row.*script,
                                                     [&row] { return std::make_unique<S>(row); });
    return true;
}

}  // namespace shop
