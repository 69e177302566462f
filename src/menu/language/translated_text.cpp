/*
 * Shows a single translated text on a label or button. TextGroup calls show on each of these
 * scripts when its group comes into view, and start covers a script that begins after that pass.
 */
#include "menu/language/translated_text.h"

#include "menu/language/text_group.h"
#include "platform/core/engine.h"
#include "platform/core/script_registry.h"
#include "platform/core/ui_element.h"

namespace menu {

void TranslatedText::start() {
    if (const auto* texts = shownTexts(engine())) show(*texts);
}

void TranslatedText::show(const TextGroup& group) {
    // A missing key skips setText altogether, which is what keeps the old caption in place.
    if (const std::string* text = group.text(key))
        setText(*text);
    else
        log("no " + group.language + " text for \"" + key + "\"");
}

void TranslatedText::setText(const std::string& text) {
    platform::UiElement* ui = object().ui();
    // The label is tried before the button; with no UI element both tests give null and the log
    // branch runs.
    if (auto* label = ui ? ui->as<platform::Label>() : nullptr) {
        label->text = text;
    } else if (auto* button = ui ? ui->as<platform::Button>() : nullptr) {
        button->label = text;
    } else {
        log(object().name() + " carries no label or button for \"" + key + "\"");
    }
}

}  // namespace menu

DRIFT_SCRIPT_AS(menu, TranslatedText, "langtext");
