#include "menu/language/text_group.h"

#include "menu/language/composed_text.h"
#include "menu/language/language_groups.h"
#include "menu/language/translated_text.h"
#include "platform/core/engine.h"
#include "platform/core/script_registry.h"

namespace menu {

void TextGroup::awake() {
    const auto& assets = engine().services().assets;
    if (assets.empty()) {
        log("no asset folder: the " + language + " texts are not read");
        return;
    }
    auto loaded = platform::text::loadTextTable(assets, language);
    if (!loaded.error.empty()) log(loaded.error);
    texts_ = std::move(loaded.table);
}

void TextGroup::update() {
    // Scripts of an inactive group do not run: a gap in the frames means it was hidden meanwhile.
    const std::uint64_t frame = time().frameCount;
    if (!filled_ || frame > lastFrame_ + 1) fillLevel();
    filled_ = true;
    lastFrame_ = frame;
}

const std::string* TextGroup::text(std::string_view key) const {
    return texts_ ? texts_->find(key) : nullptr;
}

void TextGroup::fillLevel() {
    // The stand-in video screen and the notice shown while saving fails are the front end's,
    // drawn over the level: they take their texts too.
    for (const char* key :
         {"video.title", "video.test", "video.no_reward", "video.close", "notice.save_disk_full",
          "notice.save_read_only", "notice.save_failing"})
        if (const std::string* t = text(key)) engine().setFrontText(key, *t);
    engine().forEachObject([this](platform::Object& o) {
        for (const auto& script : o.scripts())
            if (auto* label = dynamic_cast<TranslatedText*>(script.get()))
                label->show(*this);
            else if (auto* composed = dynamic_cast<ComposedText*>(script.get()))
                composed->show(*this);
    });
}

const TextGroup* shownTexts(const platform::Engine& engine) {
    const LanguageGroups* languages = nullptr;
    engine.forEachObject([&languages](platform::Object& o) {
        if (!languages) languages = o.script<LanguageGroups>();
    });
    platform::Object* group = languages ? languages->shownGroup() : nullptr;
    return group ? group->script<TextGroup>() : nullptr;
}

}  // namespace menu

DRIFT_SCRIPT_AS(menu, TextGroup, "textgroup");
