#pragma once
// One language's group of a level (the objects `language` switches): it holds that language's
// texts, read from assets/text/<language>.json when the level is built, and whenever the group
// becomes the shown one it fills every `langtext` label of the level with them, hidden ones
// included, so that a panel opened later already shows the right language.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/script.h"
#include "platform/text/text_table.h"

namespace menu {

class TextGroup final : public platform::Script {
public:
    std::string language;  // the text file's name: "en", "ru", "de", "zh", "fr", "es", "ja", "it"

    void fields(platform::Fields& f) override { f("language", language); }
    void awake() override;
    void update() override;

    // nullptr when this language has no text for `key`.
    const std::string* text(std::string_view key) const;

private:
    void fillLevel();

    std::shared_ptr<const platform::text::TextTable> texts_;
    bool filled_ = false;
    std::uint64_t lastFrame_ = 0;  // the last frame in which this group was shown
};

// The texts of the language group the level's `language` script shows now, or nullptr while none
// is shown (or the level has no `language`).
const TextGroup* shownTexts(const platform::Engine& engine);

}  // namespace menu
