#include "menu/language/textgroup.h"

#include "menu/language/composedtext.h"
#include "menu/language/langtext.h"
#include "menu/language/language.h"
#include "platform/core/engine.h"
#include "platform/core/script_registry.h"

namespace menu {

void textgroup::awake() {
    const auto& assets = engine().services().assets;
    if (assets.empty()) {
        log("no asset folder: the " + language + " texts are not read");
        return;
    }
    auto loaded = platform::text::loadTextTable(assets, language);
    if (!loaded.error.empty()) log(loaded.error);
    texts_ = std::move(loaded.table);
}

void textgroup::update() {
    // Scripts of an inactive group do not run: a gap in the frames means it was hidden meanwhile.
    const std::uint64_t frame = time().frameCount;
    if (!filled_ || frame > lastFrame_ + 1) fillLevel();
    filled_ = true;
    lastFrame_ = frame;
}

const std::string* textgroup::text(std::string_view key) const {
    return texts_ ? texts_->find(key) : nullptr;
}

void textgroup::fillLevel() {
    // The stand-in video screen and the notice shown while saving fails are the front end's,
    // drawn over the level: they take their texts too.
    for (const char* key :
         {"video.title", "video.test", "video.no_reward", "video.close", "notice.save_disk_full",
          "notice.save_read_only", "notice.save_failing"})
        if (const std::string* t = text(key)) engine().setFrontText(key, *t);
    engine().forEachObject([this](platform::Object& o) {
        for (const auto& script : o.scripts())
            if (auto* label = dynamic_cast<langtext*>(script.get()))
                label->show(*this);
            else if (auto* composed = dynamic_cast<composedtext*>(script.get()))
                composed->show(*this);
    });
}

const textgroup* shownTexts(const platform::Engine& engine) {
    const language* languages = nullptr;
    engine.forEachObject([&languages](platform::Object& o) {
        if (!languages) languages = o.script<language>();
    });
    platform::Object* group = languages ? languages->shownGroup() : nullptr;
    return group ? group->script<textgroup>() : nullptr;
}

}  // namespace menu

DRIFT_SCRIPT(menu, textgroup);
