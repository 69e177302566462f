#pragma once
// A label (or a button's caption) made of two texts of the chosen language: the text under `key`
// with "{name}" replaced by the text under `nameKey` ("Play as {name}" and "Helix"). It is filled
// like `langtext`, when it starts and whenever the shown language group changes; without the
// texts it keeps what it shows.
#include <string>

#include "platform/core/script.h"

namespace menu {

class TextGroup;

class ComposedText final : public platform::Script {
public:
    std::string key, nameKey;

    void fields(platform::Fields& f) override {
        f("key", key);
        f("nameKey", nameKey);
    }
    void start() override;

    void show(const TextGroup& group);
};

}  // namespace menu
