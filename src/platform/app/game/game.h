#pragma once
// The game as every front end runs it: the engine with its save store, services and levels. A
// front end builds one Game with the backends of its platform (docs/front-ends.md) and then only
// feeds it frames, input and the screen size; nothing is swapped in afterwards.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "platform/audio/audio.h"
#include "platform/audio/audio_backend.h"
#include "platform/core/engine.h"
#include "platform/prefs/prefs_store.h"
#include "platform/services/device.h"
#include "platform/services/downloader.h"
#include "platform/services/replays.h"
#include "platform/services/rewarded_video.h"
#include "platform/services/settings.h"
#include "platform/services/web_browser.h"

namespace platform::levelfile {
class FileLevelSource;
}

namespace platform::game {

// Level files are numbered with two digits (levels/NN-name.json).
inline constexpr int kMaxLevelIndex = 99;

// What the platform provides. Every part is required; the game owns them all from construction
// on. A front end that needs a part's own type later (the window's video overlay, a scenario's
// network switch) keeps the pointer it made: it stays valid as long as the Game.
struct Backends {
    std::unique_ptr<AudioBackend> audio;     // the sound output (NullAudioBackend: silence)
    std::unique_ptr<WebBrowser> browser;     // opens the web addresses the game links to
    std::unique_ptr<Settings> settings;      // game-wide settings (see loadSettings)
    std::unique_ptr<Device> device;          // vibration, language, quality; made on `settings`
    std::unique_ptr<PrefsStore> store;       // where the save store keeps its values
    std::unique_ptr<Downloader> downloader;  // web downloads
    std::unique_ptr<RewardedVideo> ads;      // rewarded videos
    std::unique_ptr<Replays> replays;        // the kept best run; optional (none: NoReplays)
};

// Puts a part the front end made into its slot and gives it back with its own type.
template <class Part, class Slot>
Part* install(std::unique_ptr<Slot>& slot, std::unique_ptr<Part> part) {
    Part* kept = part.get();
    slot = std::move(part);
    return kept;
}

struct GameSetup {
    std::filesystem::path assetsDir;                  // levels, templates, texts, textures
    std::vector<std::filesystem::path> soundFolders;  // where clips are looked for, in order
    std::uint64_t seed = 1;                           // the engine's random numbers
};

class Game {
public:
    // Throws std::invalid_argument when a backend is missing.
    Game(const GameSetup& setup, Backends backends);
    ~Game();  // everything the game wrote is on disk when this returns
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // The shipped settings under the player's own (<saveDir>/settings.json; an empty saveDir
    // keeps them in memory).
    static std::unique_ptr<Settings> loadSettings(const std::filesystem::path& assetsDir,
                                                  const std::filesystem::path& saveDir);

    // One frame of `realDt` seconds: the services' callbacks first (between frames), then the
    // engine's frame (none while a video covers the screen), then the store's persistence tick.
    void frame(double realDt);
    // Quiet while the front end is away (minimised, hidden tab); the game's own master volume
    // is kept.
    void setSilenced(bool silenced);

    Engine& engine() { return *engine_; }
    Audio& audio() { return *audio_; }
    Device& device() { return *backends_.device; }
    RewardedVideo& ads() { return *backends_.ads; }
    WebBrowser& browser() { return *backends_.browser; }
    Replays& replays() { return *backends_.replays; }
    Settings& settings() { return *backends_.settings; }
    platform::levelfile::FileLevelSource& levels() { return *levels_; }
    const std::filesystem::path& assetsDir() const { return assetsDir_; }

private:
    std::filesystem::path assetsDir_;
    // Declared first, so destroyed last: the engine's scripts leave the services' listener lists
    // and the sound's sources as they go.
    Backends backends_;
    std::unique_ptr<Audio> audio_;
    std::unique_ptr<platform::levelfile::FileLevelSource> levels_;
    std::unique_ptr<Engine> engine_;
};

}  // namespace platform::game
