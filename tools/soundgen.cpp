// Writes the game's music loops (from the songs file), ambiences and effects as 16-bit WAV files
// into one folder:
//   soundgen SONGS_FILE OUTPUT_DIR
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "soundgen_songs.h"
#include "soundgen_synth.h"

namespace {

// An open that fails leaves the stream in a failed state, where the write does nothing, so the one
// test at the end covers both steps. Binary mode keeps the platform from rewriting bytes that look
// like line ends.
bool writeFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

bool writeSound(const std::filesystem::path& folder, std::string_view name,
                const soundgen::Sound& sound) {
    const auto path = folder / (std::string(name) + ".wav");
    if (!writeFile(path, soundgen::encodeWav(sound))) {
        std::fprintf(stderr, "soundgen: cannot write %s\n", path.c_str());
        return false;
    }
    std::printf("soundgen: %s (%.1f s, %d Hz, %s)\n", path.filename().c_str(),
                static_cast<double>(sound.frames()) / sound.rate, sound.rate,
                sound.channels == 2 ? "stereo" : "mono");
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: soundgen SONGS_FILE OUTPUT_DIR\n");
        return 2;
    }
    // The songs are read and checked before the folder is made, so a mistake in them stops the run
    // with nothing written.
    std::vector<soundgen::Song> songs;
    try {
        songs = soundgen::readSongFile(argv[1]);
    } catch (const soundgen::SongFileError& e) {
        std::fprintf(stderr, "soundgen: %s\n", e.what());
        return 1;
    }
    const std::filesystem::path folder = argv[2];
    std::error_code ec;
    // With an error code passed in, a failure is reported through it instead of thrown; a folder
    // that already exists is not an error.
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        std::fprintf(stderr, "soundgen: cannot create %s: %s\n", folder.c_str(),
                     ec.message().c_str());
        return 1;
    }
    // The call stands left of `&& ok` so that it runs even after an earlier failure: one file that
    // can't be written doesn't keep the others from being made, but the exit code still becomes 1.
    bool ok = true;
    for (const auto& song : songs)
        ok = writeSound(folder, song.name, soundgen::renderSong(song)) && ok;
    for (const auto& ambience : soundgen::ambiences())
        ok = writeSound(folder, ambience.name, soundgen::renderAmbience(ambience)) && ok;
    for (const auto& effect : soundgen::effects())
        ok = writeSound(folder, effect.name, effect.render()) && ok;
    return ok ? 0 : 1;
}
