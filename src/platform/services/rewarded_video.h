#pragma once
// The rewarded-video advertising service as the game's scripts use it. Callbacks reach listeners
// only from update(), which the engine calls between frames, so a script never sees a callback in
// the middle of its own call to show().
#include <optional>
#include <string>
#include <string_view>

namespace platform {

enum class AdResult { Finished, Skipped, Failed };

std::string_view adResultName(AdResult result);
// "Finished", "Skipped" or "Failed"; nothing for any other text.
std::optional<AdResult> parseAdResult(std::string_view name);

// The service's game identifier is a seven-digit number written as text.
bool isValidGameId(std::string_view gameId);

class RewardedVideoListener {
public:
    virtual ~RewardedVideoListener() = default;
    virtual void onAdReady(const std::string& /*placement*/) {}
    virtual void onAdStarted(const std::string& /*placement*/) {}
    virtual void onAdFinished(const std::string& /*placement*/, AdResult /*result*/) {}
    virtual void onAdError(const std::string& /*message*/) {}
};

class RewardedVideo {
public:
    virtual ~RewardedVideo() = default;
    virtual void initialize(const std::string& gameId, bool testMode) = 0;
    virtual bool isInitialized() const = 0;
    virtual bool isReady(const std::string& placement = {}) const = 0;  // empty = default placement
    virtual void show(const std::string& placement = {}) = 0;
    virtual void addListener(RewardedVideoListener* listener) = 0;
    virtual void removeListener(RewardedVideoListener* listener) = 0;  // safe during a callback
    virtual void update(double realDt) = 0;  // once per frame, between frames
    // A video covers the whole screen while it shows: the level stands still under it.
    virtual bool isShowing() const = 0;
};

}  // namespace platform
