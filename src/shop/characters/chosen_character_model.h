#pragma once
// In a run level: shows the chosen character's model ("selectplayer" 1 to 13) when the level
// starts and stores the character's speed factor in "changespeed". The level holds all thirteen
// models hidden. An index no character has shows the first character, the sheep, and writes
// nothing, so a run never goes on with an invisible runner.
#include <array>

#include "platform/core/script.h"

namespace shop {

class ChosenCharacterModel final : public platform::Script {
public:
    static constexpr int kCharacters = 13;

    int character = 0;
    float speedFactor = 0;
    platform::ObjectRef sheep, smile, helix, rabbit, bird, bear, threeeyes, skeleton, penguin,
        golem, chest, casper, robot;

    void fields(platform::Fields& f) override {
        f("selectplayer", character);
        f("changespeed", speedFactor);
        f("sheep", sheep);
        f("smile", smile);
        f("helix", helix);
        f("rabbit", rabbit);
        f("bird", bird);
        f("bear", bear);
        f("threeeyes", threeeyes);
        f("skelet", skeleton);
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
