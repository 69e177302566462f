#pragma once
// A label (or a button's caption) in the chosen language: it shows the text under `key` of the
// language group that the level's `language` script keeps active, and follows a change of group
// in the same or the next frame. While no group is active, or the active one has no text for the
// key, the label keeps the text it has (the level's own, in English).
#include <string>

#include "platform/core/script.h"

namespace menu {

class language;

class langtext final : public platform::Script {
public:
    std::string key;

    void fields(platform::Fields& f) override { f("key", key); }
    void start() override;
    void update() override;

private:
    void show(const std::string& text);

    const language* languages_ = nullptr;  // the level's, found when this starts
    platform::ObjectRef languagesObject_;  // tells whether it is still there
    platform::ObjectRef shown_;            // the group whose text is shown
};

}  // namespace menu
