/*
 * Assembles a game for replaying from backends that leave nothing behind, then moves them into it
 * with the recording's seed. Only the seed and language are taken from the recording here; its
 * screen, store values and level come in later through Playback::open.
 */
#include "platform/app/replay/replay_game.h"

#include "platform/audio/null_audio_backend.h"
#include "platform/prefs/memory_prefs_store.h"
#include "platform/services/downloader.h"
#include "platform/services/web_browser.h"

namespace platform::replay {
namespace {

// A replay fetches nothing: every download fails at once.
class NoDownloads final : public Downloader {
public:
    // Ids count up from 1, so 0 is not handed out as a download.
    DownloadId start(const std::string&) override { return ++last_; }
    DownloadStatus poll(DownloadId) const override {
        DownloadStatus s;
        s.state = DownloadState::Failed;
        s.error = "a replay fetches nothing";
        return s;
    }
    void cancel(DownloadId) override {}

private:
    DownloadId last_ = 0;
};

}  // namespace

ReplayGame makeReplayGame(const std::filesystem::path& assets, const Recording& run) {
    game::Backends b;
    b.audio = std::make_unique<NullAudioBackend>();
    b.browser = std::make_unique<RecordingBrowser>();
    b.settings = game::Game::loadSettings(assets, {});
    // The settings are loaded first because the device is given a plain pointer to them; moving
    // `b` later changes their owner, not their address.
    auto* device = game::install(b.device, std::make_unique<HeadlessDevice>(b.settings.get()));
    device->setSystemLanguage(run.language);
    b.store = std::make_unique<MemoryPrefsStore>();
    b.downloader = std::make_unique<NoDownloads>();
    ReplayGame out;
    out.ads = game::install(b.ads, std::make_unique<SimulatedRewardedVideo>());
    out.game = std::make_unique<game::Game>(game::GameSetup{assets, {assets / "audio"}, run.seed},
                                            std::move(b));
    return out;
}

}  // namespace platform::replay
