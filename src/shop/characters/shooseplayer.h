#pragma once
// In a run level: shows the chosen character's model ("selectplayer" 1 to 13) when the level
// starts and stores the character's speed factor in "changespeed". The level holds all thirteen
// models hidden. An index no character has shows the first character, the sheep, and writes
// nothing, so a run never goes on with an invisible runner.
#include <array>

#include "platform/core/script.h"

namespace shop {

class shooseplayer final : public platform::Script {
public:
    static constexpr int kCharacters = 13;

    int selectplayer = 0;
    float changespeed = 0;
    platform::ObjectRef sheep, smile, helix, rabbit, bird, bear, threeeyes, skelet, penguin, golem,
        chest, casper, robot;

    void fields(platform::Fields& f) override {
        f("selectplayer", selectplayer);
        f("changespeed", changespeed);
        f("sheep", sheep);
        f("smile", smile);
        f("helix", helix);
        f("rabbit", rabbit);
        f("bird", bird);
        f("bear", bear);
        f("threeeyes", threeeyes);
        f("skelet", skelet);
        f("penguin", penguin);
        f("golem", golem);
        f("chest", chest);
        f("casper", casper);
        f("robot", robot);
    }
    void start() override;

private:
    std::array<const platform::ObjectRef*, kCharacters> models() const;
};

}  // namespace shop
