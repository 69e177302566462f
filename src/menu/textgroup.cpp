/*
 * Reads the text table for `language` when the script awakes and answers lookups from it. With no
 * asset folder or no loaded table, text() returns nullptr, so a caller needs its own fallback.
 */
#include "menu/textgroup.h"

#include "platform/core/engine.h"
#include "platform/core/script_registry.h"

namespace menu {

void textgroup::awake() {
    const auto& assets = engine().services().assets;
    if (assets.empty()) {
        log("no asset folder: the " + language + " texts are not read");
        return;
    }
    auto loaded = loadTextTable(assets, language);
    if (!loaded.error.empty()) log(loaded.error);
    texts_ = std::move(loaded.table);
}

const std::string* textgroup::text(std::string_view key) const {
    return texts_ ? texts_->find(key) : nullptr;
}

}  // namespace menu

DRIFT_SCRIPT(menu, textgroup);
