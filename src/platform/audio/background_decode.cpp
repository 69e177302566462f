#include "platform/audio/background_decode.h"

#include <utility>

namespace platform {

BackgroundDecode::BackgroundDecode(std::shared_ptr<const std::vector<std::uint8_t>> bytes,
                                   std::string name, DecodeLimits limits) {
    limits.stop = &stop_;
    thread_ = std::thread([this, bytes = std::move(bytes), name = std::move(name), limits] {
        DecodedAudio decoded = decodeAudio(*bytes, name, limits);
        std::lock_guard lock(mutex_);
        result_ = std::move(decoded);
    });
}

BackgroundDecode::~BackgroundDecode() {
    stop_ = true;
    thread_.join();
}

std::optional<DecodedAudio> BackgroundDecode::poll() {
    std::lock_guard lock(mutex_);
    return std::exchange(result_, std::nullopt);
}

}  // namespace platform
