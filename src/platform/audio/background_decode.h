#pragma once
// Decoding on a thread of its own, so that no frame waits on a long track: the frame polls for
// the result. Destroying it before the end stops the decoder within one chunk (a few ms).
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/audio/audio_decoder.h"

namespace platform {

class BackgroundDecode {
public:
    BackgroundDecode(const std::shared_ptr<const std::vector<std::uint8_t>>& bytes,
                     const std::string& name, DecodeLimits limits);
    ~BackgroundDecode();
    BackgroundDecode(const BackgroundDecode&) = delete;
    BackgroundDecode& operator=(const BackgroundDecode&) = delete;

    // The result once the decoding has ended, else nullopt; handed out once.
    std::optional<DecodedAudio> poll();

private:
    std::atomic<bool> stop_{false};
    std::mutex mutex_;
    std::optional<DecodedAudio> result_;
    std::thread thread_;  // last: starts once everything above exists
};

}  // namespace platform
