// Guards the layers drawn in docs/architecture.md: which folder may include which, no loop between
// folders, the engine's core composed of the modules below it only, no front end or backend in
// the core or the game's scripts, and no name of the game in the engine.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/core/script_registry.h"

namespace {

namespace fs = std::filesystem;

const fs::path kSource = fs::path(DRIFT_SOURCE_DIR) / "src";

const std::vector<std::string> kGameFolders = {"state", "missions", "run",  "boosters", "events",
                                               "intro", "menu",     "shop", "ads"};

// --- reading the sources ------------------------------------------------------------------------

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<fs::path> sourcesUnder(const fs::path& folder) {
    std::vector<fs::path> files;
    if (!fs::exists(folder)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        const auto ext = entry.path().extension();
        if (entry.is_regular_file() && (ext == ".h" || ext == ".cpp"))
            files.push_back(entry.path());
    }
    return files;
}

std::string relativeToSource(const fs::path& path) {
    return path.lexically_relative(kSource).generic_string();
}

// Every #include of a file, quoted or angled, as written.
std::vector<std::string> includesOf(const fs::path& file) {
    static const std::regex include(R"(^\s*#\s*include\s*[<"]([^>"]+)[>"])");
    std::vector<std::string> found;
    std::istringstream in(readFile(file));
    std::string line;
    while (std::getline(in, line)) {
        std::smatch m;
        if (std::regex_search(line, m, include)) found.push_back(m[1].str());
    }
    return found;
}

std::vector<std::string> includesMatching(const fs::path& folder, const std::regex& pattern) {
    // A folder that is not there would pass every check unseen.
    if (!fs::exists(folder)) return {folder.string() + ": no such folder"};
    std::vector<std::string> hits;
    for (const auto& file : sourcesUnder(folder))
        for (const auto& target : includesOf(file))
            if (std::regex_search(target, pattern)) hits.push_back(file.string() + ": " + target);
    return hits;
}

// The folder a source path (relative to src/) belongs to: "platform/core" for the engine's
// modules (their sub-folders, like app/sdl, count as the module), "run" for the game's.
std::string folderOf(const std::string& path) {
    const auto first = path.find('/');
    if (first == std::string::npos) return "";
    if (path.compare(0, first, "platform") != 0) return path.substr(0, first);
    const auto second = path.find('/', first + 1);
    return second == std::string::npos ? "platform" : path.substr(0, second);
}

// --- the folder graph
// -----------------------------------------------------------------------------

// from -> to -> one include that makes the arrow, for the message.
using FolderGraph = std::map<std::string, std::map<std::string, std::string>>;

// Our includes name files relative to src/; system and library headers are left out.
FolderGraph folderGraph() {
    FolderGraph graph;
    for (const auto& file : sourcesUnder(kSource)) {
        const std::string path = relativeToSource(file);
        const std::string from = folderOf(path);
        for (const auto& target : includesOf(file)) {
            if (!fs::exists(kSource / target)) continue;
            const std::string to = folderOf(target);
            if (to != from) graph[from].emplace(to, path + " includes " + target);
        }
    }
    return graph;
}

// A loop of folders, as "a -> b -> a", or nothing when the graph has none.
std::optional<std::vector<std::string>> findCycle(const FolderGraph& graph) {
    enum class Mark { Unseen, OnPath, Done };
    std::map<std::string, Mark> marks;
    std::vector<std::string> path;
    std::optional<std::vector<std::string>> cycle;
    std::function<void(const std::string&)> visit = [&](const std::string& folder) {
        marks[folder] = Mark::OnPath;
        path.push_back(folder);
        if (const auto out = graph.find(folder); out != graph.end())
            for (const auto& [to, why] : out->second) {
                if (cycle) break;
                if (marks[to] == Mark::OnPath) {
                    cycle.emplace(std::find(path.begin(), path.end(), to), path.end());
                    cycle->push_back(to);
                } else if (marks[to] == Mark::Unseen) {
                    visit(to);
                }
            }
        path.pop_back();
        marks[folder] = Mark::Done;
    };
    for (const auto& [folder, out] : graph)
        if (!cycle && marks[folder] == Mark::Unseen) visit(folder);
    return cycle;
}

std::string describeCycle(const std::vector<std::string>& cycle, const FolderGraph& graph) {
    std::string text;
    for (std::size_t i = 0; i + 1 < cycle.size(); ++i)
        text += "\n  " + cycle[i] + " -> " + cycle[i + 1] + " (" +
                graph.at(cycle[i]).at(cycle[i + 1]) + ")";
    return text;
}

TEST(LayersTest, TheCycleFinderNamesTheLoopAndPassesATree) {
    const FolderGraph loop = {{"a", {{"b", "x"}}}, {"b", {{"c", "y"}}}, {"c", {{"a", "z"}}}};
    EXPECT_EQ(findCycle(loop), (std::vector<std::string>{"a", "b", "c", "a"}));
    const FolderGraph diamond = {
        {"a", {{"b", ""}, {"c", ""}}}, {"b", {{"d", ""}}}, {"c", {{"d", ""}}}};
    EXPECT_EQ(findCycle(diamond), std::nullopt);
}

TEST(LayersTest, NoFoldersIncludeEachOtherInALoop) {
    const auto graph = folderGraph();
    ASSERT_TRUE(graph.count("platform/core")) << "no includes read under " << kSource;
    if (const auto cycle = findCycle(graph))
        ADD_FAILURE() << "the folders include each other in a loop:"
                      << describeCycle(*cycle, graph);
}

// --- who may include whom
// -------------------------------------------------------------------------

// Each folder of src/ and the folders it may include (besides itself), from the ground up. The
// front ends in app/ compose everything; nothing else includes them.
std::map<std::string, std::set<std::string>> mayInclude() {
    const auto with = [](std::set<std::string> below, std::initializer_list<const char*> more) {
        below.insert(more.begin(), more.end());
        return below;
    };
    const std::set<std::string> base = {"platform/base"};
    const auto services = with(base, {"platform/prefs", "platform/audio", "platform/services"});
    const auto engine = with(services, {"platform/core"});
    const auto withUi = with(engine, {"platform/ui"});

    std::map<std::string, std::set<std::string>> table;
    table["platform/base"] = {};
    table["platform/anim"] = base;  // poses from motion alone, for the renderer to draw
    table["platform/prefs"] = base;
    table["platform/audio"] = base;
    table["platform/services"] = base;
    table["platform/core"] = services;
    table["platform/ui"] = engine;
    table["platform/input"] = withUi;
    table["platform/levelfile"] = withUi;
    table["platform/text"] = with(withUi, {"platform/levelfile"});  // reads with its JSON reader
    table["platform/render"] =
        with(withUi, {"platform/input", "platform/levelfile", "platform/anim"});
    auto game = with(withUi, {"platform/input", "platform/text"});
    game.insert(kGameFolders.begin(), kGameFolders.end());
    for (const auto& folder : kGameFolders) table[folder] = game;
    std::set<std::string> everything;
    for (const auto& [folder, allowed] : table) everything.insert(folder);
    table["platform/app"] = everything;
    return table;
}

TEST(LayersTest, EachFolderIncludesOnlyTheFoldersBelowIt) {
    const auto table = mayInclude();
    for (const auto& [from, out] : folderGraph()) {
        const auto allowed = table.find(from);
        if (allowed == table.end()) {
            ADD_FAILURE() << "src/" << from << " is a folder the layers do not know: give it a "
                          << "place in mayInclude() here and in docs/architecture.md";
            continue;
        }
        for (const auto& [to, why] : out)
            if (!allowed->second.count(to))
                ADD_FAILURE() << from << " may not include " << to << ": " << why;
    }
}

// The core owns and drives the objects, their parts and the frame. Of the modules below it, it
// names only the face of each that it composes.
TEST(LayersTest, CoreIncludesOnlyBaseAndTheFacesOfTheModulesItComposes) {
    const std::set<std::string> faces = {
        "platform/prefs/prefs.h",              // the store the engine owns
        "platform/audio/audio_source.h",       // the sound part an object carries
        "platform/services/rewarded_video.h",  // the video service scripts listen to
    };
    for (const auto& file : sourcesUnder(kSource / "platform" / "core"))
        for (const auto& target : includesOf(file)) {
            if (!fs::exists(kSource / target)) continue;
            const std::string folder = folderOf(target);
            if (folder == "platform/core" || folder == "platform/base" || faces.count(target))
                continue;
            ADD_FAILURE() << relativeToSource(file) << " includes " << target;
        }
}

// --- front ends and backends
// ----------------------------------------------------------------------

TEST(LayersTest, GameScriptsIncludeNoBackendHeaders) {
    const std::regex backend(R"(^(SDL|GL|GLES|EGL|AL/|sqlite|curl/|stb/)|openal)");
    for (const auto& folder : kGameFolders)
        for (const auto& hit : includesMatching(kSource / folder, backend)) ADD_FAILURE() << hit;
}

TEST(LayersTest, CoreKnowsNoFrontEndOrBackend) {
    const std::regex outside(R"(^(SDL|GL|GLES|EGL|AL/|sqlite|curl/))");
    for (const auto& hit : includesMatching(kSource / "platform" / "core", outside))
        ADD_FAILURE() << hit;
}

// The front ends compose the engine; no module of the engine reaches back into one.
TEST(LayersTest, EngineModulesKnowNoFrontEnd) {
    const std::regex frontEnd(R"(^platform/app/)");
    for (const char* module : {"base", "core", "prefs", "ui", "input", "audio", "services",
                               "levelfile", "text", "render"})
        for (const auto& hit : includesMatching(kSource / "platform" / module, frontEnd))
            ADD_FAILURE() << hit;
}

// Our own wrappers of the store file, the sound device and the network are backends too: they
// plug in through PrefsStore, AudioBackend and Downloader, and neither the core nor a game script
// names them.
TEST(LayersTest, CoreAndGameScriptsNameNoBackendOfOurOwn) {
    const std::regex wrapper(
        R"(^platform/(prefs/(sqlite_prefs_store|prefs_database)|audio/openal/|services/curl_downloader))");
    std::vector<std::string> folders = kGameFolders;
    folders.push_back("platform/core");
    for (const auto& folder : folders)
        for (const auto& hit : includesMatching(kSource / folder, wrapper)) ADD_FAILURE() << hit;
}

// The UI's layout and the pointer run headless too (the scenario player presses through them):
// they need no renderer or window, and the pointer stands on the UI, never the other way round.
TEST(LayersTest, TheUiAndThePointerNeedNoRendererAndDoNotLoop) {
    const std::regex renderer(R"(^(SDL|GL|GLES|EGL)|^platform/(app|render)/)");
    for (const char* folder : {"platform/ui", "platform/input"})
        for (const auto& hit : includesMatching(kSource / folder, renderer)) ADD_FAILURE() << hit;
    const std::regex input(R"(^platform/input/)");
    for (const auto& hit : includesMatching(kSource / "platform" / "ui", input))
        ADD_FAILURE() << hit;
}

// The browser build has only the experimental coroutine header: one header of ours picks it.
TEST(LayersTest, OnlyTheEnginesCoroutineHeaderIncludesTheStandardOne) {
    const std::regex coroutine(R"(^(experimental/)?coroutine$)");
    for (const auto& hit : includesMatching(kSource, coroutine))
        if (hit.find("platform/core/coro.h:") == std::string::npos) ADD_FAILURE() << hit;
}

// --- the game's names stay out of the engine
// ------------------------------------------------------

struct Word {
    enum class Kind { Identifier, InLiteral, Qualifier };  // Qualifier: a name before "::"
    Kind kind;
    std::string text;
    int line;
    friend bool operator==(const Word&, const Word&) = default;
};

bool startsIdentifier(char c) {
    return std::isalpha(static_cast<unsigned char>(c)) || c == '_';
}
bool inIdentifier(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

void wordsOfLiteral(std::string_view literal, int line, std::vector<Word>& out) {
    for (std::size_t i = 0; i < literal.size();) {
        if (!startsIdentifier(literal[i])) {
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < literal.size() && inIdentifier(literal[end])) ++end;
        out.push_back({Word::Kind::InLiteral, std::string(literal.substr(i, end - i)), line});
        i = end;
    }
}

// The identifiers of C++ source text and the words inside its string literals, without comments
// or #include lines (the include rules above cover those).
std::vector<Word> wordsOf(std::string_view code) {
    std::vector<Word> words;
    int line = 1;
    bool lineStart = true;
    std::size_t i = 0;
    // Moves past `length` characters found at `found`, or to the end when nothing was found.
    const auto skipPast = [&](std::size_t found, std::size_t length = 0) {
        const std::size_t end = found == std::string_view::npos ? code.size() : found + length;
        for (; i < end && i < code.size(); ++i)
            if (code[i] == '\n') ++line;
    };
    while (i < code.size()) {
        const char c = code[i];
        const std::string_view rest = code.substr(i);
        if (c == '\n') {
            ++line, ++i, lineStart = true;
            continue;
        }
        if (std::isspace(static_cast<unsigned char>(c))) {
            ++i;
            continue;
        }
        const bool atLineStart = lineStart;
        lineStart = false;
        if (atLineStart && c == '#' &&
            std::regex_search(std::string(rest.substr(0, rest.find('\n'))),
                              std::regex(R"(^#\s*include\b)"))) {
            skipPast(code.find('\n', i));
        } else if (rest.starts_with("//")) {
            skipPast(code.find('\n', i));
        } else if (rest.starts_with("/*")) {
            skipPast(code.find("*/", i + 2), 2);
        } else if (rest.starts_with("R\"")) {
            const std::size_t open = std::min(code.find('(', i), code.size());
            const std::string close = ")" + std::string(code.substr(i + 2, open - i - 2)) + "\"";
            const std::size_t end = code.find(close, open);
            wordsOfLiteral(code.substr(open, end == std::string_view::npos ? end : end - open),
                           line, words);
            skipPast(end, close.size());
        } else if (c == '"' || c == '\'') {
            std::size_t end = i + 1;
            while (end < code.size() && code[end] != c && code[end] != '\n')
                end += code[end] == '\\' ? 2 : 1;
            if (c == '"') wordsOfLiteral(code.substr(i + 1, end - i - 1), line, words);
            skipPast(std::min(end, code.size()), 1);
        } else if (std::isdigit(static_cast<unsigned char>(c))) {
            while (i < code.size() && (inIdentifier(code[i]) || code[i] == '.')) ++i;
        } else if (startsIdentifier(c)) {
            std::size_t end = i;
            while (end < code.size() && inIdentifier(code[end])) ++end;
            const bool qualifies = code.substr(end, 2) == "::";
            words.push_back({qualifies ? Word::Kind::Qualifier : Word::Kind::Identifier,
                             std::string(code.substr(i, end - i)), line});
            i = end;
        } else {
            ++i;
        }
    }
    return words;
}

TEST(LayersTest, TheWordReaderSkipsCommentsAndIncludesAndReadsLiterals) {
    const auto words = wordsOf(
        "// coins in a comment\n"
        "#include \"run/die.h\"\n"
        "/* several\n lines */ int coins = 'x';\n"
        "auto s = \"@/Runner#die\" R\"(fl(o)or)\";\n"
        "keys::money; 0x1e5f;\n");
    using K = Word::Kind;
    EXPECT_EQ(words, (std::vector<Word>{{K::Identifier, "int", 4},
                                        {K::Identifier, "coins", 4},
                                        {K::Identifier, "auto", 5},
                                        {K::Identifier, "s", 5},
                                        {K::InLiteral, "Runner", 5},
                                        {K::InLiteral, "die", 5},
                                        {K::InLiteral, "fl", 5},
                                        {K::InLiteral, "o", 5},
                                        {K::InLiteral, "or", 5},
                                        {K::Qualifier, "keys", 6},
                                        {K::Identifier, "money", 6}}));
}

// Name -> what it is to the game: the registered script classes, the store's keys, the tags.
std::map<std::string, std::string> namesOfTheGame() {
    std::map<std::string, std::string> names;
    // DRIFT_SCRIPT(ns, name) or DRIFT_SCRIPT_AS(ns, Class, "name"): the class and the name it
    // is placed by are both the game's.
    const std::regex script(
        R"re(DRIFT_SCRIPT(?:_AS)?\(\s*(\w+)\s*,\s*(\w+)\s*(?:,\s*"(\w+)"\s*)?\))re");
    for (const auto& folder : kGameFolders)
        for (const auto& file : sourcesUnder(kSource / folder)) {
            const std::string text = readFile(file);
            for (std::sregex_iterator m(text.begin(), text.end(), script), end; m != end; ++m) {
                const std::string what = "the script class " + (*m)[1].str() + "::" + (*m)[2].str();
                names.emplace((*m)[2].str(), what);
                if ((*m)[3].matched) names.emplace((*m)[3].str(), what);
            }
        }
    // Names a table registers (the characters' offers and pages): every name the registry holds
    // but the test kit's own scripts.
    std::set<std::string> testKit;
    for (const auto& file : sourcesUnder(fs::path(DRIFT_SOURCE_DIR) / "tests" / "scripts")) {
        const std::string text = readFile(file);
        for (std::sregex_iterator m(text.begin(), text.end(), script), end; m != end; ++m)
            testKit.insert((*m)[3].matched ? (*m)[3].str() : (*m)[2].str());
    }
    for (const auto& name : platform::ScriptRegistry::instance().names())
        if (!testKit.count(name)) names.emplace(name, "a registered script name");
    const auto constants = [&](const char* header, const std::regex& pattern, const char* kind) {
        const std::string text = readFile(kSource / "state" / header);
        for (std::sregex_iterator m(text.begin(), text.end(), pattern), end; m != end; ++m)
            names.emplace((*m)[1].str(), std::string(kind) + " of state/" + header);
    };
    constants("keys.h", std::regex(R"re(Key\s+\w+\s*\{\s*"([^"]+)"\s*\})re"), "a key");
    constants("tags.h", std::regex(R"re(=\s*"([^"]+)"\s*;)re"), "a tag");
    return names;
}

// Words of the engine's own that are also names of the game: a colour channel, the `runner play`
// command, the slider control, a fog's start, the settings file, and plain English.
const std::set<std::string> kEngineWords = {"b",    "close",    "floor",  "language", "next",
                                            "play", "settings", "slider", "start"};

TEST(LayersTest, TheEngineNamesNoScriptClassKeyOrTagOfTheGame) {
    const auto names = namesOfTheGame();
    const auto count = [&](const std::string& what) {
        return std::count_if(names.begin(), names.end(),
                             [&](const auto& n) { return n.second.find(what) == 0; });
    };
    ASSERT_GT(count("the script class"), 0) << "no DRIFT_SCRIPT registrations found";
    ASSERT_GT(count("a key"), 0) << "no keys found in state/keys.h";
    ASSERT_GT(count("a tag"), 0) << "no tags found in state/tags.h";

    // The front ends compose the game and may call its code (the autoplay command runs the
    // game's autopilot); the keys and tags stay the game's own everywhere.
    std::set<std::string> gameNamespaces(kGameFolders.begin(), kGameFolders.end());
    const std::set<std::string> constantNamespaces = {"keys", "tags"};
    for (const auto& file : sourcesUnder(kSource / "platform"))
        for (const auto& word : wordsOf(readFile(file))) {
            const std::string where = relativeToSource(file) + ":" + std::to_string(word.line);
            const bool frontEnd = folderOf(relativeToSource(file)) == "platform/app";
            if (word.kind == Word::Kind::Qualifier &&
                (constantNamespaces.count(word.text) ||
                 (!frontEnd && gameNamespaces.count(word.text))))
                ADD_FAILURE() << where << " reaches into the game's namespace " << word.text;
            const auto name = names.find(word.text);
            if (name != names.end() && !kEngineWords.count(word.text))
                ADD_FAILURE() << where << " names \"" << word.text << "\", " << name->second
                              << (word.kind == Word::Kind::InLiteral ? " (in a string)" : "");
        }
}

}  // namespace
