#pragma once
#include <string>

#include "journal.h"
#include "platform/core/script.h"

namespace testkit {

// Shows the phases of its first frame in order. In its first update it destroys `victim` and
// begins a sequence whose second step runs in the same frame's sequence phase; its contact
// handler (its volume overlaps another at the start) runs after that; both journal whether the
// victim is still there ("phase.seq1:victim=yes"), since destroying waits for the end of the frame.
class phaseprobe final : public platform::Script {
public:
    platform::ObjectRef victim;
    std::string journal = kDefaultJournal;

    void fields(platform::Fields& f) override;
    void start() override;
    void update() override;
    void onContact(platform::Object& other) override;

private:
    platform::Sequence ExampleCoroutine();
    void record(const std::string& entry);
    bool updated_ = false;
};

}  // namespace testkit
