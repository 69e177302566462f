#pragma once
#include <string>

#include "journal.h"
#include "platform/core/script.h"

namespace testkit {

// Journals the handlers the engine calls on it ("ID.start", "ID.contact:Gate", ...) and counts
// them in the store ("ID.starts", "ID.updates", "ID.contacts", "ID.clicks", "ID.dragX").
class recorder final : public platform::Script {
public:
    std::string id = "recorder";
    std::string journal = kDefaultJournal;
    // Which handlers to journal, among: awake start update contact click pointer drag.
    std::string events = "start update contact click pointer drag";
    int updates = 1;  // how many of the first updates to journal

    void fields(platform::Fields& f) override;
    void awake() override;
    void start() override;
    void update() override;
    void onContact(platform::Object& other) override;
    void onClick() override;
    void onDrag() override;
    void onPointerDown() override;
    void onPointerUp() override;
    void onPointerEnter() override;
    void onPointerExit() override;

private:
    bool records(const std::string& event) const;
    void record(const std::string& event, const std::string& entry);
    void count(const std::string& what);

    int updated_ = 0;
};

}  // namespace testkit
