/*
 * Builds one caption out of two texts of a language group and writes it to the object's label or
 * button. It fills itself on start from the group then shown, and TextGroup calls show again when
 * a group comes into view.
 */
#include "menu/language/composed_text.h"

#include "menu/language/text_group.h"
#include "platform/core/engine.h"
#include "platform/core/script_registry.h"
#include "platform/core/ui_element.h"

namespace menu {

void ComposedText::start() {
    if (const auto* texts = shownTexts(engine())) show(*texts);
}

void ComposedText::show(const TextGroup& group) {
    const std::string* format = group.text(key);
    const std::string* name = group.text(nameKey);
    // Both texts are checked before anything is written, so the caption is never left half made.
    // If both are missing, the log names only `key`.
    if (!format || !name) {
        log("no " + group.language + " text for \"" + (format ? nameKey : key) + "\"");
        return;
    }
    std::string text = *format;
    static constexpr std::string_view kSlot = "{name}";
    // Only the first slot is replaced, and a format without one is shown as it stands.
    if (const auto at = text.find(kSlot); at != std::string::npos)
        text.replace(at, kSlot.size(), *name);
    platform::UiElement* ui = object().ui();
    if (auto* label = ui ? ui->as<platform::Label>() : nullptr)
        label->text = text;
    else if (auto* button = ui ? ui->as<platform::Button>() : nullptr)
        button->label = text;
    else
        log(object().name() + " carries no label or button for \"" + key + "\"");
}

}  // namespace menu

DRIFT_SCRIPT_AS(menu, ComposedText, "composedtext");
