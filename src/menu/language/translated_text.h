#pragma once
// A label (or a button's caption) in the chosen language: it shows the text under `key` of the
// language group that the level's `language` script keeps active. The shown group fills it when
// the group changes (`textgroup`); a label made later, as part of a copy, takes the text of the
// group shown when it starts. Without a text for the key the label keeps the text it has (the
// level's own, in English) and the log says which text is missing.
#include <string>

#include "platform/core/script.h"

namespace menu {

class TextGroup;

class TranslatedText final : public platform::Script {
public:
    std::string key;

    void fields(platform::Fields& f) override { f("key", key); }
    void start() override;

    void show(const TextGroup& group);

private:
    void setText(const std::string& text);
};

}  // namespace menu
