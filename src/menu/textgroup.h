#pragma once
// One language's group of a level (the objects `language` switches): it holds that language's
// texts, read from assets/text/<language>.json when the level is built. The `langtext` labels of
// the level show the texts of whichever group is active.
#include <memory>
#include <string>
#include <string_view>

#include "menu/text_table.h"
#include "platform/core/script.h"

namespace menu {

class textgroup final : public platform::Script {
public:
    std::string language;  // the text file's name: "en", "ru", "de", "zh", "fr", "es", "ja", "it"

    void fields(platform::Fields& f) override { f("language", language); }
    void awake() override;

    // nullptr when this language has no text for `key`.
    const std::string* text(std::string_view key) const;

private:
    std::shared_ptr<const TextTable> texts_;
};

}  // namespace menu
