#pragma once
#include "platform/core/script.h"

namespace events {

// The enemy waves of a run: from game second 120 four waves of 40, 50, 60 and 60 game seconds,
// each switching its spawner on, with 20 seconds between them. During a wave the game runs at
// time scale 1.15 and the effect flag "emiss" is 1.
class EnemyWaves final : public platform::Script {
public:
    platform::ObjectRef wave1, wave2, wave3, wave4;

    void fields(platform::Fields& f) override;
    void start() override;

private:
    platform::Sequence waves();
    // The first wave switches its spawner before the effect flag; the others after it.
    void waveOn(platform::ObjectRef& spawner, bool spawnerFirst);
    void waveOff(platform::ObjectRef& spawner, bool spawnerFirst);
    void writeEmiss(int value);
    void writeSpeed(float value);

    int effectFlag = 0;
    float speed = 0;
};

}  // namespace events
