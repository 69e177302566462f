/*
 * Puts one text of a language group on the object's label or button. start pulls it from the group
 * shown at that moment, while textgroup pushes it through show when a group comes into view; both
 * end in setText.
 */
#include "menu/language/langtext.h"

#include "menu/language/textgroup.h"
#include "platform/core/engine.h"
#include "platform/core/script_registry.h"
#include "platform/core/ui_element.h"

namespace menu {

void langtext::start() {
    if (const auto* texts = shownTexts(engine())) show(*texts);
}

void langtext::show(const textgroup& group) {
    if (const std::string* text = group.text(key))
        setText(*text);
    else
        log("no " + group.language + " text for \"" + key + "\"");
}

void langtext::setText(const std::string& text) {
    platform::UiElement* ui = object().ui();
    // An object without a UI element gives null in both tests and ends in the log branch.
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
