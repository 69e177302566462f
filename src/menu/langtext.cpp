/*
 * Keeps one label or button showing the text for `key` in the current language. `start` finds the
 * level's first language script and calls `update`, which compares the shown group with the last
 * one and rewrites the text only on a change.
 */
#include "menu/langtext.h"

#include "menu/language.h"
#include "menu/textgroup.h"
#include "platform/core/engine.h"
#include "platform/core/script_registry.h"
#include "platform/ui/ui_element.h"

namespace menu {

void langtext::start() {
    engine().forEachObject([this](platform::Object& o) {
        // The walk goes on after a hit, so this test keeps the first one found.
        if (languages_) return;
        if (const auto* found = o.script<language>()) {
            languages_ = found;
            languagesObject_ = o.ref();
        }
    });
    if (!languages_) log("no language script in this level: \"" + key + "\" stays as it is");
    update();
}

void langtext::update() {
    if (!languages_ || !languagesObject_) return;
    platform::Object* group = languages_->shownGroup();
    if (!group || group->ref() == shown_) return;
    // Remembered before the lookup, so a missing text is logged once per group change and not on
    // every update.
    shown_ = group->ref();
    const auto* texts = group->script<textgroup>();
    const std::string* text = texts ? texts->text(key) : nullptr;
    if (text)
        show(*text);
    else
        log("no " + (texts ? texts->language : group->name()) + " text for \"" + key + "\"");
}

void langtext::show(const std::string& text) {
    platform::UiElement* ui = object().ui();
    if (auto* label = ui ? ui->as<platform::Label>() : nullptr) {
        label->text = text;
    } else if (auto* button = ui ? ui->as<platform::Button>() : nullptr) {
        button->label = text;
    } else {
        log(object().name() + " carries no label or button for \"" + key + "\"");
    }
}

}  // namespace menu

DRIFT_SCRIPT(menu, langtext);
