/*
 * start() settles the wiring once: it reports bad fields, replaces an unusable warning colour,
 * remembers the colour of each label and writes the prices. After that show() works everything out
 * anew from the line's current offer, once from start() and then at each update, so no change of
 * money or level has to be signalled or undone. Without a line, show() leaves every object as the
 * level set it.
 */
#include "shop/upgrades/upgrade_price_mark.h"

#include <string>

#include "platform/core/script_registry.h"
#include "platform/core/ui_element.h"

namespace shop {
namespace {

// The range test is negated so that a NaN, which fails both comparisons, is refused too.
bool isColour(const std::vector<float>& c) {
    if (c.size() != 3 && c.size() != 4) return false;
    for (float v : c)
        if (!(v >= 0 && v <= 1)) return false;
    return true;
}

}  // namespace

void UpgradePriceMark::fields(platform::Fields& f) {
    f("line", line);
    f("prices", prices);
    f("caption", caption);
    f("cover", cover);
    f("warning", warning);
}

void UpgradePriceMark::start() {
    if (!line) log("no upgrade line to watch: nothing is marked");
    if (prices.size() != UpgradeLine::kTopLevel)
        log("prices takes the " + std::to_string(UpgradeLine::kTopLevel) +
            " price labels of levels 1 to 4, not " + std::to_string(prices.size()));
    if (!isColour(warning)) {
        log("warning takes a colour, 3 or 4 numbers from 0 to 1: the prices warn in soft red");
        warning = {kSoftRed.r, kSoftRed.g, kSoftRed.b};
    }
    // Three or four numbers are certain by now, as the indexing needs; three mean full opacity.
    warningColour_ = {warning[0], warning[1], warning[2], warning.size() == 4 ? warning[3] : 1.0f};
    for (std::size_t i = 0; i < prices.size(); ++i) {
        platform::Label* label = priceLabel(i);
        // An entry without a label still gets a colour, which keeps both lists in step by index.
        ownColours_.push_back(label ? label->color : platform::Color{1, 1, 1, 1});
        // The labels show what the click charges, whatever the level file typed there.
        if (label && line && i < UpgradeLine::kTopLevel)
            label->text = std::to_string(line->priceOf(static_cast<int>(i) + 1));
    }
    show();
}

platform::Label* UpgradePriceMark::priceLabel(std::size_t index) const {
    platform::Object* o = prices[index].get();
    return o && o->ui() ? o->ui()->as<platform::Label>() : nullptr;
}

void UpgradePriceMark::show() {
    if (!line) return;
    const UpgradeLine::Offer offer = line->offer();
    const bool shortOfMoney = offer.price && offer.money < *offer.price;
    // The top level has no next price to dim for, so the cover stays off there even if the offer
    // holds none.
    const bool atTop = offer.level == UpgradeLine::kTopLevel;
    caption.setActive(shortOfMoney);
    // A level the game never writes cannot be bought on either: the button looks unavailable.
    cover.setActive(!atTop && (shortOfMoney || !offer.price));
    // Entry i is the price of level i + 1: at level 2 without the money, entry 2, the price of
    // level 3, warns.
    for (std::size_t i = 0; i < prices.size() && i < ownColours_.size(); ++i)
        if (platform::Label* label = priceLabel(i))
            label->color = shortOfMoney && static_cast<int>(i) == offer.level ? warningColour_
                                                                              : ownColours_[i];
}

}  // namespace shop

DRIFT_SCRIPT_AS(shop, UpgradePriceMark, "pricemark");
