#pragma once
// Shows a stock on its label, read afresh every frame: `item` is "coinmult" (coin doublers) or
// "rocket"; a stock below 0 shows as 0. Any other item is refused with a log line and shows
// nothing.
#include <string>

#include "platform/core/script.h"
#include "platform/prefs/prefs.h"

namespace shop {

class StockLabel final : public platform::Script {
public:
    std::string item;
    platform::LabelRef label;

    void fields(platform::Fields& f) override {
        f("item", item);
        f("mon", label);
    }
    void start() override;
    void update() override;

private:
    const platform::Prefs::Key* key_ = nullptr;
    int stock = 0;
};

}  // namespace shop
