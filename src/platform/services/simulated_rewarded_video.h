#pragma once
// The built-in rewarded-video provider. It simulates an ad network: after initialise its
// placements become ready a moment later (real time), a shown video is a full-screen overlay that
// counts down and then finishes, and the overlay's close button ends it early as Skipped. After a
// video its placement loads again and is ready once more after the same moment.
//
// Showing a placement that is not ready (or before initialise, or while another video plays) is
// refused: listeners get onAdError with the reason and then onAdFinished(placement, Failed), so a
// refused show never reads as a watched video.
//
// Initialise is taken once: the first call with a valid seven-digit game id starts the service;
// later calls are ignored (a log line says so when they ask for something else).
//
// Scenario control: setAllReady(true) makes every placement ready at once, before initialise too,
// and again straight after each video; setAllReady(false) takes the network away (nothing is
// ready until setAllReady(true)). Everything a call here causes is delivered by the next update().
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services/rewarded_video.h"

namespace platform {

// The video now on screen, for the window's overlay.
struct ShowingVideo {
    std::string placement;
    double secondsLeft = 0;
    bool testMode = false;
};

class SimulatedRewardedVideo final : public RewardedVideo {
public:
    static constexpr std::string_view kDefaultPlacement = "defaultVideo";
    static constexpr double kDefaultReadyDelay = 0.5;
    static constexpr double kDefaultVideoLength = 5;

    SimulatedRewardedVideo();

    // The placements this provider serves, the default one last.
    static const std::vector<std::string>& placements();

    void setReadyDelay(double seconds);
    void setVideoLength(double seconds);

    void initialize(const std::string& gameId, bool testMode) override;
    bool isInitialized() const override { return initialized_; }
    bool isReady(const std::string& placement = {}) const override;
    void show(const std::string& placement = {}) override;
    void addListener(RewardedVideoListener* listener) override;
    void removeListener(RewardedVideoListener* listener) override;
    void update(double realDt) override;

    void closeEarly();  // the overlay's close button
    void setAllReady(bool ready);
    // Ends the video now showing with `result`; without one it logs a line and does nothing.
    void finishShowing(AdResult result);
    std::optional<ShowingVideo> showing() const { return showing_; }
    bool isShowing() const override { return showing_.has_value(); }

    const std::string& gameId() const { return gameId_; }
    bool testMode() const { return testMode_; }

private:
    enum class Network { Simulated, AlwaysReady, Offline };
    struct Placement {
        std::string name;
        bool ready = false;
        std::optional<double> readyIn;  // seconds until loaded, while loading
    };
    struct Event {
        enum class Kind { Ready, Started, Finished, Error } kind;
        std::string text;  // the placement, or the error message
        AdResult result = AdResult::Failed;
    };
    struct ListenerEntry {
        RewardedVideoListener* listener;
        std::uint64_t serial;  // tells a removed listener from a new one at the same address
    };

    const Placement* find(const std::string& name) const;
    Placement* find(const std::string& name);
    std::string resolve(const std::string& placement) const;
    std::optional<std::string> showRefusal(const std::string& name) const;
    void startLoading(Placement& placement);
    void markReady(Placement& placement);
    void advanceLoading(double seconds);
    void advanceVideo(double seconds);
    void endVideo(AdResult result);
    void deliver(const Event& event);
    bool isListening(const ListenerEntry& entry) const;

    double readyDelay_ = kDefaultReadyDelay;
    double videoLength_ = kDefaultVideoLength;
    Network network_ = Network::Simulated;
    bool initialized_ = false;
    std::string gameId_;
    bool testMode_ = false;
    std::vector<Placement> placements_;
    std::optional<ShowingVideo> showing_;
    std::deque<Event> pending_;
    std::vector<ListenerEntry> listeners_;
    std::uint64_t nextSerial_ = 1;
};

}  // namespace platform
