/*
 * Turns JSON text into checked Song values in two stages. Reader parses the text into a tree of
 * Values, each carrying the line and column where it began, and SongsBuilder then walks the tree,
 * checks fields and ranges, and fills the structs the synthesiser renders from. Numbers stay as
 * text in the tree, because only the builder knows whether a field is a float, a double or a whole
 * number. The builder reads the voices before the songs, since each song copies its instruments by
 * name. Its errors go back through the Reader, which knows the file's name, so the Reader must
 * outlive it.
 */
#pragma once
// The songs file (assets/sound/songs.json): the instruments by name and each music loop's key,
// tempo, chords, arpeggio and drum steps. A small JSON reader of its own keeps the sound generator
// one file that any host compiler builds (the browser build compiles it for the host). Every
// mistake stops the reading with the file, the line and column, and where in the songs it is.
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <initializer_list>
#include <map>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "soundgen_synth.h"

namespace soundgen {

// The message is complete when thrown, with the file and, for a mistake in the text, the place, so
// a catcher needs only to print what().
class SongFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace songfile {

// One node of the parsed tree; `kind` tells which of the other fields mean anything. In an object
// keys[i] names items[i], so the two vectors must grow together.
struct Value {
    enum class Kind { Null, Bool, Number, String, Array, Object };
    Kind kind = Kind::Null;
    bool boolean = false;
    std::string text;          // a string's characters, or a number as written (read exactly later)
    std::vector<Value> items;  // an array's values, or an object's in file order
    std::vector<std::string> keys;  // an object's member names, beside its values
    // Where the value's first character stands, counted from 1, kept so that checks made long
    // after parsing can still point at it.
    int line = 1, column = 1;

    // Searches in file order and returns null for a missing name. The pointer leads into `items`,
    // so it holds only while this Value lives and is not added to.
    const Value* member(std::string_view key) const {
        for (std::size_t i = 0; i < keys.size(); ++i)
            if (keys[i] == key) return &items[i];
        return nullptr;
    }
};

// A recursive descent parser over one string. object(), array() and string() are entered on their
// opening character and leave the position just past the closing one, which is what lets them call
// each other through value().
class Reader {
public:
    Reader(std::string text, std::string file) : text_(std::move(text)), file_(std::move(file)) {}

    // Space after the top value is fine, anything else is an error: "{} {}" fails at column 4.
    Value document() {
        Value v = value();
        skipSpace();
        if (at_ < text_.size()) fail("more after the end of the document");
        return v;
    }

    // Reports the current position; failAt() serves places remembered from earlier.
    [[noreturn]] void fail(const std::string& what) const { failAt(line_, column_, what); }
    [[noreturn]] void failAt(int line, int column, const std::string& what) const {
        throw SongFileError(file_ + ":" + std::to_string(line) + ":" + std::to_string(column) +
                            ": " + what);
    }

private:
    // Nested values recurse on the call stack, so the depth is bounded. A plain value counts as a
    // level too: a number inside 31 lists is read, inside 32 it is refused.
    static constexpr int kDeepest = 32;

    Value value() {
        skipSpace();
        if (++depth_ > kDeepest) fail("nested too deeply");
        Value v;
        // Taken after the spaces are skipped, so errors point at the value itself and not at the
        // gap before it.
        v.line = line_;
        v.column = column_;
        if (at_ >= text_.size()) fail("the document ends where a value should be");
        const char c = text_[at_];
        // The first character picks the kind, and the three words are tried last. A null needs no
        // assignment, since a new Value already has that kind.
        if (c == '{')
            object(v);
        else if (c == '[')
            array(v);
        else if (c == '"')
            v.kind = Value::Kind::String, v.text = string();
        else if (c == '-' || (c >= '0' && c <= '9'))
            v.kind = Value::Kind::Number, v.text = number();
        else if (word("true"))
            v.kind = Value::Kind::Bool, v.boolean = true;
        else if (word("false"))
            v.kind = Value::Kind::Bool;
        else if (!word("null"))
            fail(std::string("unexpected '") + c + "'");
        // Only a value that was read steps back out; a failure throws and ends the whole reading,
        // so the count need not be restored there.
        --depth_;
        return v;
    }

    void object(Value& v) {
        v.kind = Value::Kind::Object;
        advance();
        if (peekAfterSpace() == '}') return advance();
        // After a comma the loop insists on another name, so a trailing comma as in {"a": 1,} is
        // an error.
        for (;;) {
            skipSpace();
            if (peek() != '"') fail("expected a member name in double quotes");
            // The name's place is saved first because string() moves past it, and a duplicate
            // should be reported where it begins.
            const int line = line_, column = column_;
            std::string key = string();
            if (v.member(key)) failAt(line, column, "\"" + key + "\" is given twice");
            expect(':');
            // Name and value are added in turn, which keeps their indexes matched for member().
            v.keys.push_back(std::move(key));
            v.items.push_back(value());
            if (peekAfterSpace() == '}') return advance();
            // Tested before the comma so that a cut-off document gets this message instead of
            // "expected ','".
            if (at_ >= text_.size()) fail("the document ends inside an object: a '}' is missing");
            expect(',');
        }
    }

    void array(Value& v) {
        v.kind = Value::Kind::Array;
        advance();
        if (peekAfterSpace() == ']') return advance();
        // After a comma value() must find something, so [1,] fails on the ']'.
        for (;;) {
            v.items.push_back(value());
            if (peekAfterSpace() == ']') return advance();
            if (at_ >= text_.size()) fail("the document ends inside a list: a ']' is missing");
            expect(',');
        }
    }

    std::string string() {
        advance();  // the opening quote
        std::string out;
        for (;;) {
            // A raw line break ends the attempt, so a forgotten quote is reported on its own line
            // instead of swallowing the rest of the file. A break inside a string has to be
            // written \n.
            if (at_ >= text_.size() || peek() == '\n') fail("a string is not closed");
            const char c = peek();
            advance();
            if (c == '"') return out;
            if (c != '\\') {
                out += c;
                continue;
            }
            // At the end of the text the zero character stands in; it is in neither list below, so
            // it ends in the error.
            const char escaped = at_ < text_.size() ? peek() : '\0';
            const std::string_view plain = "\"\\/", named = "bfnrt", meant = "\b\f\n\r\t";
            if (plain.find(escaped) != std::string_view::npos)
                out += escaped;
            else if (const auto i = named.find(escaped); i != std::string_view::npos)
                out += meant[i];
            else
                fail("an escape the songs file does not take (\\\" \\\\ \\/ \\b \\f \\n \\r \\t)");
            advance();
        }
    }

    // Collects any run of characters that can occur in a number without checking their order.
    // "1-2" passes here and is refused when the builder converts it and finds text left over.
    std::string number() {
        const std::size_t from = at_;
        while (at_ < text_.size() &&
               std::string_view("+-.eE0123456789").find(peek()) != std::string_view::npos)
            advance();
        return text_.substr(from, at_ - from);
    }

    // Moves the position only on a match, so value() can try one word after another. It looks at
    // no character beyond the word: "truex" is read as true, and the x then fails as an unexpected
    // character.
    bool word(std::string_view w) {
        if (text_.compare(at_, w.size(), w) != 0) return false;
        for (std::size_t i = 0; i < w.size(); ++i) advance();
        return true;
    }

    void expect(char c) {
        if (peekAfterSpace() != c) fail(std::string("expected '") + c + "'");
        advance();
    }

    // Gives the zero character at the end of the text, so callers can compare the result without
    // testing for the end first.
    char peekAfterSpace() {
        skipSpace();
        return at_ < text_.size() ? peek() : '\0';
    }
    char peek() const { return text_[at_]; }
    // The one place that moves the position, which keeps line and column in step with it; it must
    // not be called at the end of the text. Columns count bytes, so a character of two UTF-8 bytes
    // moves the column by two.
    void advance() {
        if (text_[at_++] == '\n') {
            ++line_;
            column_ = 1;
        } else {
            ++column_;
        }
    }
    void skipSpace() {
        while (at_ < text_.size() &&
               std::string_view(" \t\r\n").find(peek()) != std::string_view::npos)
            advance();
    }

    std::string text_, file_;
    std::size_t at_ = 0;
    int line_ = 1, column_ = 1, depth_ = 0;
};

// Reads the songs out of a parsed document, each mistake named by its place.
class SongsBuilder {
public:
    // Keeps a reference, not a copy, and uses it for reporting errors.
    explicit SongsBuilder(const Reader& reader) : reader_(reader) {}

    std::vector<Song> songs(const Value& root) {
        requireKind(root, Value::Kind::Object, "the songs file", "an object");
        only(root, "the songs file", {"voices", "songs"});
        const Value& voiceTable = need(root, "voices", "the songs file");
        requireKind(voiceTable, Value::Kind::Object, "\"voices\"", "an object of named voices");
        // Has to come before the songs, whose voice names are looked up in this table.
        for (std::size_t i = 0; i < voiceTable.keys.size(); ++i)
            voices_[voiceTable.keys[i]] = voice(voiceTable.items[i], voiceTable.keys[i]);
        const Value& list = need(root, "songs", "the songs file");
        requireKind(list, Value::Kind::Array, "\"songs\"", "a list");
        std::vector<Song> all;
        for (std::size_t i = 0; i < list.items.size(); ++i) {
            all.push_back(song(list.items[i], "songs[" + std::to_string(i) + "]"));
            // Compares the new song with each earlier one; `j + 1` leaves out the new one itself.
            // Names must differ because soundgen names each WAV file after its song, and a second
            // would overwrite the first.
            for (std::size_t j = 0; j + 1 < all.size(); ++j)
                if (all[j].name == all.back().name)
                    fail(list.items[i], "songs[" + std::to_string(i) + "]",
                         "the name \"" + all.back().name + "\" is taken by an earlier song");
        }
        if (all.empty()) fail(list, "\"songs\"", "holds no song");
        return all;
    }

private:
    [[noreturn]] void fail(const Value& at, const std::string& where,
                           const std::string& what) const {
        reader_.failAt(at.line, at.column, where + ": " + what);
    }

    void requireKind(const Value& v, Value::Kind kind, const std::string& where,
                     const std::string& wanted) const {
        if (v.kind != kind) fail(v, where, "must be " + wanted);
    }

    // A missing member has no place of its own, so the error points at the object that lacks it.
    // The reference returned leads into the tree.
    const Value& need(const Value& object, std::string_view key, const std::string& where) const {
        if (const Value* v = object.member(key)) return *v;
        fail(object, where, "\"" + std::string(key) + "\" is missing");
    }

    // Without this check a misspelt optional field would go unnoticed: "detun" would leave the
    // detune at its fallback of 0.
    void only(const Value& object, const std::string& where,
              std::initializer_list<std::string_view> known) const {
        for (std::size_t i = 0; i < object.keys.size(); ++i) {
            bool found = false;
            for (std::string_view k : known) found = found || k == object.keys[i];
            if (!found)
                fail(object.items[i], where, "\"" + object.keys[i] + "\" is not a field it takes");
        }
    }

    // Whether a number may be its lowest value or must be above it.
    enum class Bound { AtLeast, Above };

    // The member's number as written; `fallback` stands in for a missing one where given.
    const Value* numberMember(const Value& object, std::string_view key, const std::string& where,
                              bool optional) const {
        // Returns null only for a missing optional member. A missing required one goes through
        // need(), which throws its own message.
        const Value* v = object.member(key);
        if (!v && optional) return nullptr;
        const Value& n = v ? *v : need(object, key, where);
        requireKind(n, Value::Kind::Number, where + ", \"" + std::string(key) + "\"", "a number");
        return &n;
    }

    template <class T>
    T number(const Value& object, std::string_view key, const std::string& where, T lowest,
             Bound bound, std::optional<T> fallback = std::nullopt) const {
        // T comes from the type of `lowest`, so 0.0f reads a float and 0.0 a double. A null result
        // means a fallback was given, so dereferencing it is sound; the fallback itself is not
        // checked against the bound.
        const Value* n = numberMember(object, key, where, fallback.has_value());
        if (!n) return *fallback;
        const std::string field = where + ", \"" + std::string(key) + "\"";
        // Read as the type it is kept in, so that it is the very value the same digits give in
        // code.
        T out{};
        // from_chars ignores the locale and stops at the first character it can't use, hence the
        // test that it reached the end: "1.5e" yields 1.5 with the e left over and is refused. A
        // value too large for T is refused as well.
        const auto [end, error] =
            std::from_chars(n->text.data(), n->text.data() + n->text.size(), out);
        if (error != std::errc() || end != n->text.data() + n->text.size())
            fail(*n, field, "\"" + n->text + "\" is not a number");
        if (bound == Bound::Above && !(out > lowest))
            fail(*n, field, "must be above " + trimmed(lowest));
        if (bound == Bound::AtLeast && !(out >= lowest))
            fail(*n, field, "must be " + trimmed(lowest) + " or more");
        return out;
    }

    long long whole(const Value& v, const std::string& where, long long lowest,
                    long long highest) const {
        requireKind(v, Value::Kind::Number, where, "a whole number");
        long long out = 0;
        // Reading an integer stops at a point or an exponent, so 4.0 and 1e2 are refused although
        // their values are whole. Both limits of the range are allowed.
        const auto [end, error] =
            std::from_chars(v.text.data(), v.text.data() + v.text.size(), out);
        if (error != std::errc() || end != v.text.data() + v.text.size())
            fail(v, where, "must be a whole number, not " + v.text);
        if (out < lowest || out > highest)
            fail(v, where,
                 "must be from " + std::to_string(lowest) + " to " + std::to_string(highest));
        return out;
    }

    long long whole(const Value& object, std::string_view key, const std::string& where,
                    long long lowest, long long highest) const {
        return whole(need(object, key, where), where + ", \"" + std::string(key) + "\"", lowest,
                     highest);
    }

    std::vector<int> wholes(const Value& object, std::string_view key, const std::string& where,
                            int lowest, int highest) const {
        const Value& list = need(object, key, where);
        const std::string field = where + ", \"" + std::string(key) + "\"";
        requireKind(list, Value::Kind::Array, field, "a list of whole numbers");
        // renderBar() picks chords and arpeggio tones by index modulo the list's size, so an empty
        // list would divide by zero.
        if (list.items.empty()) fail(list, field, "must not be empty");
        std::vector<int> out;
        for (std::size_t i = 0; i < list.items.size(); ++i)
            out.push_back(static_cast<int>(
                whole(list.items[i], field + "[" + std::to_string(i) + "]", lowest, highest)));
        return out;
    }

    std::string text(const Value& object, std::string_view key, const std::string& where) const {
        const Value& v = need(object, key, where);
        requireKind(v, Value::Kind::String, where + ", \"" + std::string(key) + "\"", "a string");
        return v.text;
    }

    // 'x' strikes, '.' rests, at most one bar of sixteen steps.
    std::string steps(const Value& object, std::string_view key, const std::string& where) const {
        std::string s = text(object, key, where);
        const std::string field = where + ", \"" + std::string(key) + "\"";
        // text() has already found the member, so the pointer can't be null here. Fewer than 16
        // steps, even none, are accepted: renderBar() strikes nothing past the string's end.
        if (s.size() > 16) fail(*object.member(key), field, "holds more than 16 steps");
        if (s.find_first_not_of("x.") != std::string::npos)
            fail(*object.member(key), field, "takes only 'x' (a strike) and '.' (a rest)");
        return s;
    }

    Voice voice(const Value& v, const std::string& name) const {
        const std::string where = "voice \"" + name + "\"";
        requireKind(v, Value::Kind::Object, where, "an object");
        only(v, where,
             {"wave", "gain", "attack", "decay", "sustain", "release", "cutoff", "detune",
              "vibrato"});
        // Built once, on the first call. A new Wave needs an entry here and a place in the message
        // below.
        static const std::map<std::string, Wave, std::less<>> kWaves{{"sine", Wave::Sine},
                                                                     {"triangle", Wave::Triangle},
                                                                     {"square", Wave::Square},
                                                                     {"saw", Wave::Saw},
                                                                     {"marimba", Wave::Marimba}};
        Voice out;
        const std::string wave = text(v, "wave", where);
        const auto found = kWaves.find(wave);
        if (found == kWaves.end())
            fail(*v.member("wave"), where + ", \"wave\"",
                 "\"" + wave + "\" is not sine, triangle, square, saw or marimba");
        out.wave = found->second;
        out.gain = number(v, "gain", where, 0.0f, Bound::Above);
        // The envelope divides by these times.
        out.attack = number(v, "attack", where, 0.0, Bound::Above);
        out.decay = number(v, "decay", where, 0.0, Bound::Above);
        out.sustain = number(v, "sustain", where, 0.0, Bound::AtLeast);
        // number() knows only a lower bound, so the upper one is tested here.
        if (out.sustain > 1) fail(*v.member("sustain"), where + ", \"sustain\"", "must be 0 to 1");
        out.release = number(v, "release", where, 0.0, Bound::Above);
        // A cutoff of 0 would make the filter's coefficient 1 - exp(0) = 0, and the voice would
        // stay silent.
        out.cutoff = number(v, "cutoff", where, 0.0, Bound::Above);
        // These two may be left out; at 0 playNote() skips the second oscillator and holds the
        // pitch steady.
        out.detune = number(v, "detune", where, 0.0, Bound::AtLeast, std::optional(0.0));
        out.vibrato = number(v, "vibrato", where, 0.0, Bound::AtLeast, std::optional(0.0));
        return out;
    }

    // The reference leads into `voices_`; song() copies from it, so songs that share a voice each
    // hold their own.
    const Voice& voiceNamed(const Value& song, std::string_view key,
                            const std::string& where) const {
        const std::string name = text(song, key, where);
        const auto it = voices_.find(name);
        if (it == voices_.end())
            fail(*song.member(key), where + ", \"" + std::string(key) + "\"",
                 "there is no voice \"" + name + "\" in \"voices\"");
        return it->second;
    }

    // `where` is taken by value because the song's name is added to it, giving places such as
    // songs[0] ("name").
    Song song(const Value& v, std::string where) const {
        requireKind(v, Value::Kind::Object, where, "an object");
        Song s;
        // Read ahead of the check for unknown fields so that errors from there on can name the
        // song.
        s.name = text(v, "name", where);
        if (s.name.empty()) fail(v, where, "\"name\" must not be empty");
        where += " (\"" + s.name + "\")";
        only(v, where,
             {"name", "about", "bpm", "root", "minor", "chords", "barsPerChord", "bars", "bass",
              "pad", "arp", "arpPattern", "arpStepsPerBeat", "kick", "snare", "hat", "drumGain",
              "seed"});
        // A note for people who read the file: its kind is checked, but it is not carried into the
        // Song.
        if (const Value* about = v.member("about"))
            requireKind(*about, Value::Kind::String, where + ", \"about\"", "a string");
        // The length of a beat is 60 / bpm, so 0 can't be allowed. At 120 a beat lasts half a
        // second, and 8 bars of four beats last 16 seconds.
        s.bpm = number(v, "bpm", where, 0.0, Bound::Above);
        s.root = static_cast<int>(whole(v, "root", where, 24, 108));
        const Value& minor = need(v, "minor", where);
        requireKind(minor, Value::Kind::Bool, where + ", \"minor\"", "true or false");
        s.minor = minor.boolean;
        // Scale degrees, seven to the octave, so the limits are two octaves either way:
        // scaleNote() turns 14 into root + 24 and -14 into root - 24.
        s.chords = wholes(v, "chords", where, -14, 14);
        // At least 1, since renderBar() divides the bar number by it.
        s.barsPerChord = static_cast<int>(whole(v, "barsPerChord", where, 1, 16));
        s.bars = static_cast<int>(whole(v, "bars", where, 1, 64));
        s.bass = voiceNamed(v, "bass", where);
        s.pad = voiceNamed(v, "pad", where);
        s.arp = voiceNamed(v, "arp", where);
        // An arpeggio step names one of the chord's four tones.
        s.arpPattern = wholes(v, "arpPattern", where, 0, 3);
        // At least 1, since the beat is divided by it to get the length of a step.
        s.arpStepsPerBeat = static_cast<int>(whole(v, "arpStepsPerBeat", where, 1, 8));
        s.kickSteps = steps(v, "kick", where);
        s.snareSteps = steps(v, "snare", where);
        s.hatSteps = steps(v, "hat", where);
        // 0 is allowed and mutes the drums.
        s.drumGain = number(v, "drumGain", where, 0.0f, Bound::AtLeast);
        // The upper limit is the largest 32-bit value, so the cast loses nothing; it also exceeds
        // a 32-bit int, which is why whole() works in long long. Seed 0 is fine because Noise
        // replaces it with a fixed non-zero state.
        s.seed = static_cast<std::uint32_t>(whole(v, "seed", where, 0, 0xffffffffLL));
        return s;
    }

    // Stream output drops trailing zeros, so a limit reads "0" where std::to_string would give
    // "0.000000".
    static std::string trimmed(double d) {
        std::ostringstream out;
        out << d;
        return out.str();
    }

    const Reader& reader_;
    // Filled by songs() and only read after that.
    std::map<std::string, Voice, std::less<>> voices_;
};

}  // namespace songfile

// The songs of a songs file's text; `file` names it in the errors.
inline std::vector<Song> readSongs(const std::string& text, const std::string& file) {
    // The reader is a named local so that it is still there for the builder's errors after the
    // parsing is done.
    songfile::Reader reader(text, file);
    const songfile::Value root = reader.document();
    return songfile::SongsBuilder(reader).songs(root);
}

inline std::vector<Song> readSongFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // There is no line or column to name yet, so the message holds just the path. An empty file
    // does open, and then fails in the Reader at 1:1 for want of a value.
    if (!in) throw SongFileError(path + ": cannot be read");
    std::ostringstream text;
    text << in.rdbuf();
    return readSongs(text.str(), path);
}

}  // namespace soundgen
