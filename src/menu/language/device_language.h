#pragma once
// On the very first start, takes the menu language from the device's system language. Languages
// the menu offers but the table does not name (Japanese, Italian) stay English until chosen by
// hand; so do the separate simplified and traditional Chinese values.
#include "platform/core/script.h"

namespace menu {

class DeviceLanguage final : public platform::Script {
public:
    int chosen = 0, firstStart = 0;

    void fields(platform::Fields& f) override {
        f("lang", chosen);
        f("firstlang", firstStart);
    }
    void start() override;
};

}  // namespace menu
