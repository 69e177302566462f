#pragma once
// A panel of a run's opening seconds that offers a stock (coin doublers, rockets): it shows the
// stock on its label, hides its button when the stock is empty (0 or below; the label keeps its
// own text then), and hides itself `destroytime` game seconds after it is first shown, used or
// not, or as soon as the stock is empty: a spent or empty stock has nothing to offer, and its
// greyed panel would only stand in the run's way. The two panels differ in their key and in the
// name of their label's field.
#include <string>

#include "platform/core/script.h"
#include "platform/prefs/prefs.h"

namespace boosters {

class StockPanel : public platform::Script {
public:
    float lifetime = 0;
    platform::ObjectRef button;

    void fields(platform::Fields& f) override {
        f("destroytime", lifetime);
        f("but", button);
        f(labelField_, label_);
    }
    void start() override;
    void update() override;

protected:
    StockPanel(const platform::Prefs::Key& key, std::string labelField)
        : key_(key), labelField_(std::move(labelField)) {}

private:
    platform::Sequence hideLater();

    const platform::Prefs::Key& key_;
    std::string labelField_;
    platform::LabelRef label_;
    int stock_ = 0;
};

}  // namespace boosters
