// The sound generator's songs file: what it reads, and how a mistake in it is reported.
#include "../../tools/soundgen_songs.h"

#include <gtest/gtest.h>

#include <string>

namespace soundgen {
namespace {

// One voice and one song, each field given; `song` replaces the song's fields.
std::string songsFile(const std::string& song =
                          R"("name": "tune", "bpm": 120, "root": 60, "minor": true,
      "chords": [0, 5], "barsPerChord": 2, "bars": 4, "bass": "low", "pad": "low",
      "arp": "low", "arpPattern": [0, 3], "arpStepsPerBeat": 2, "kick": "x...x...x...x...",
      "snare": "", "hat": "..x.", "drumGain": 0.45, "seed": 7)",
                      const std::string& voice =
                          R"("wave": "saw", "gain": 0.45, "attack": 0.004, "decay": 0.25,
      "sustain": 0.5, "release": 0.04, "cutoff": 900)") {
    return "{\n  \"voices\": {\"low\": {" + voice + "}},\n  \"songs\": [\n    {" + song +
           "}\n  ]\n}\n";
}

TEST(SongsFile, ASongReadsAsWrittenWithFloatsExactlyAsInCode) {
    const std::vector<Song> songs = readSongs(songsFile(), "songs.json");
    // Stops here on an empty list, since songs[0] below would read past its end.
    ASSERT_EQ(songs.size(), 1u);
    const Song& s = songs[0];
    EXPECT_EQ(s.name, "tune");
    EXPECT_EQ(s.bpm, 120);
    EXPECT_EQ(s.root, 60);
    EXPECT_TRUE(s.minor);
    EXPECT_EQ(s.chords, (std::vector<int>{0, 5}));
    EXPECT_EQ(s.barsPerChord, 2);
    EXPECT_EQ(s.bars, 4);
    EXPECT_EQ(s.arpPattern, (std::vector<int>{0, 3}));
    EXPECT_EQ(s.arpStepsPerBeat, 2);
    EXPECT_EQ(s.kickSteps, "x...x...x...x...");
    EXPECT_EQ(s.snareSteps, "");
    EXPECT_EQ(s.hatSteps, "..x.");
    EXPECT_EQ(s.drumGain, 0.45f);
    EXPECT_EQ(s.seed, 7u);
    // The three parts name the same voice, "low", so each must carry that voice's full set of
    // values.
    for (const Voice* v : {&s.bass, &s.pad, &s.arp}) {
        EXPECT_EQ(v->wave, Wave::Saw);
        EXPECT_EQ(v->gain, 0.45f);  // the float of these digits, not a rounded double
        EXPECT_EQ(v->attack, 0.004);
        EXPECT_EQ(v->decay, 0.25);
        EXPECT_EQ(v->sustain, 0.5);
        EXPECT_EQ(v->release, 0.04);
        EXPECT_EQ(v->cutoff, 900);
        EXPECT_EQ(v->detune, 0);  // left out: none
        EXPECT_EQ(v->vibrato, 0);
    }
}

TEST(SongsFile, AMistakeNamesTheFileThePlaceAndWhatIsWrong) {
    const std::string song = songsFile();
    // Edits a copy, so each case built with it starts again from the good file. Only the first
    // match changes, and `from` must occur in the text: find would otherwise give npos and replace
    // would throw std::out_of_range while the table is being built.
    const auto replaced = [&](const std::string& from, const std::string& to) {
        std::string s = song;
        s.replace(s.find(from), from.size(), to);
        return s;
    };
    struct Case {
        const char* what;
        std::string text;
        std::string message;
    };
    const Case cases[] = {
        {"not closed", song.substr(0, song.size() - 3),
         "songs.json:9:4: the document ends inside an object: a '}' is missing"},
        {"a stray character", replaced("\"bpm\": 120", "\"bpm\": @"),
         "songs.json:5:29: unexpected '@'"},
        {"a string across lines", replaced("\"tune\"", "\"tu\nne\""),
         "songs.json:5:17: a string is not closed"},
        {"more after the end", song + "{}", "songs.json:11:1: more after the end of the document"},
        {"no songs list", "{\"voices\": {}}",
         "songs.json:1:1: the songs file: \"songs\" is missing"},
        {"an unknown field", replaced("\"seed\": 7", "\"seed\": 7, \"tempo\": 3"),
         "songs.json:8:73: songs[0] (\"tune\"): \"tempo\" is not a field it takes"},
        {"a field given twice", replaced("\"seed\": 7", "\"seed\": 7, \"seed\": 8"),
         "songs.json:8:64: \"seed\" is given twice"},
        {"a tempo of nothing", replaced("\"bpm\": 120", "\"bpm\": 0"),
         "songs.json:5:29: songs[0] (\"tune\"), \"bpm\": must be above 0"},
        {"a number that is text", replaced("\"bpm\": 120", "\"bpm\": \"fast\""),
         "songs.json:5:29: songs[0] (\"tune\"), \"bpm\": must be a number"},
        {"a malformed number", replaced("\"bpm\": 120", "\"bpm\": 1-2"),
         "songs.json:5:29: songs[0] (\"tune\"), \"bpm\": \"1-2\" is not a number"},
        {"a fraction of a bar", replaced("\"bars\": 4", "\"bars\": 2.5"),
         "songs.json:6:52: songs[0] (\"tune\"), \"bars\": must be a whole number, not 2.5"},
        {"no chords", replaced("[0, 5]", "[]"),
         "songs.json:6:17: songs[0] (\"tune\"), \"chords\": must not be empty"},
        {"an arpeggio past the chord's four tones", replaced("[0, 3]", "[0, 4]"),
         "songs.json:7:39: songs[0] (\"tune\"), \"arpPattern\"[1]: must be from 0 to 3"},
        {"an unknown voice", replaced("\"pad\": \"low\"", "\"pad\": \"high\""),
         "songs.json:6:77: songs[0] (\"tune\"), \"pad\": there is no voice \"high\" in \"voices\""},
        {"drum steps of another kind", replaced("\"..x.\"", "\"..o.\""),
         "songs.json:8:27: songs[0] (\"tune\"), \"hat\": takes only 'x' (a strike) and '.' (a "
         "rest)"},
        {"more than a bar of steps", replaced("\"..x.\"", "\"x.x.x.x.x.x.x.x.x\""),
         "songs.json:8:27: songs[0] (\"tune\"), \"hat\": holds more than 16 steps"},
        {"an unknown wave", replaced("\"saw\"", "\"noise\""),
         "songs.json:2:30: voice \"low\", \"wave\": \"noise\" is not sine, triangle, square, saw "
         "or marimba"},
        {"a sustain above full", replaced("\"sustain\": 0.5", "\"sustain\": 1.5"),
         "songs.json:3:18: voice \"low\", \"sustain\": must be 0 to 1"},
        {"a decay of no time", replaced("\"decay\": 0.25", "\"decay\": 0"),
         "songs.json:2:77: voice \"low\", \"decay\": must be above 0"},
    };
    for (const Case& c : cases) {
        try {
            readSongs(c.text, "songs.json");
            // Reached only if nothing was thrown. The failure does not end the test, so the later
            // cases still run; an exception of another type would leave the loop.
            ADD_FAILURE() << c.what << ": read without an error";
        } catch (const SongFileError& e) {
            EXPECT_EQ(std::string(e.what()), c.message) << c.what;
        }
    }
}

TEST(SongsFile, TwoSongsOfOneNameAndAFileThatIsNotThereAreRefused) {
    const std::string one = songsFile();
    const std::size_t song = one.find("    {\"name\"");
    const std::size_t end = one.find("}\n  ]");
    std::string two = one;
    two.insert(end + 1, ",\n" + one.substr(song, end + 1 - song));
    try {
        readSongs(two, "twice.json");
        ADD_FAILURE() << "two songs of one name were read";
    } catch (const SongFileError& e) {
        EXPECT_STREQ(e.what(),
                     "twice.json:9:5: songs[1]: the name \"tune\" is taken by an earlier song");
    }
    try {
        // There is no text to point into, so the message carries the path without a line and
        // column.
        readSongFile("/nonexistent/songs.json");
        ADD_FAILURE() << "a missing file was read";
    } catch (const SongFileError& e) {
        EXPECT_STREQ(e.what(), "/nonexistent/songs.json: cannot be read");
    }
}

}  // namespace
}  // namespace soundgen
