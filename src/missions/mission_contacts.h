#pragma once
// Counts contacts towards the missions: on the runner (`counts` "floor") the floor blocks it
// touches, the same contacts that score them; on the runner's pick-up volume (`counts`
// "boosters") the magnet, shield and turbo boosters it takes, the same contacts that start them.
#include <string>

#include "platform/core/script.h"

namespace missions {

class MissionContacts final : public platform::Script {
public:
    std::string counts;

    void fields(platform::Fields& f) override { f("counts", counts); }
    void start() override;
    void onContact(platform::Object& other) override;

private:
    bool floors_ = false;
};

}  // namespace missions
