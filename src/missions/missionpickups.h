#pragma once
// Counts the boosters the runner takes towards the missions: the contacts of the runner's pick-up
// volume with a magnet, a shield or a turbo booster, the same contacts that start them.
#include "platform/core/script.h"

namespace missions {

class missionpickups final : public platform::Script {
public:
    void onContact(platform::Object& other) override;
};

}  // namespace missions
