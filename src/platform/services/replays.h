#pragma once
// The runs a front end keeps and shows again: the best run's input, kept when a run sets the best
// score, and shown on request. The front end does the keeping and the showing between frames;
// scripts only ask. A front end that keeps nothing (headless, and a game that is itself a
// replay) has NoReplays.
namespace platform {

class Replays {
public:
    virtual ~Replays() = default;
    // The level visit under way, from its opening to the end of this frame, is the best run now.
    virtual void keepBestRun() = 0;
    virtual bool hasBestRun() const = 0;
    // Shows the best run after this frame; the game stands still until the viewer leaves it.
    virtual void watchBestRun() = 0;
};

class NoReplays final : public Replays {
public:
    void keepBestRun() override {}
    bool hasBestRun() const override { return false; }
    void watchBestRun() override {}
};

}  // namespace platform
