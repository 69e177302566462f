#include "platform/audio/background_decode.h"

#include <system_error>
#include <utility>

namespace platform {

BackgroundDecode::BackgroundDecode(const std::shared_ptr<const std::vector<std::uint8_t>>& bytes,
                                   const std::string& name, DecodeLimits limits) {
    limits.stop = &stop_;
    try {
        thread_ = std::thread([this, bytes, name, limits] {
            DecodedAudio decoded = decodeAudio(*bytes, name, limits);
            std::lock_guard lock(mutex_);
            result_ = std::move(decoded);
        });
    } catch (const std::system_error&) {
        // Where no thread can be made (the browser build has none), the track is decoded at once.
        result_ = decodeAudio(*bytes, name, limits);
    }
}

BackgroundDecode::~BackgroundDecode() {
    stop_ = true;
    if (thread_.joinable()) thread_.join();
}

std::optional<DecodedAudio> BackgroundDecode::poll() {
    std::lock_guard lock(mutex_);
    return std::exchange(result_, std::nullopt);
}

}  // namespace platform
