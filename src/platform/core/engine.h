#pragma once
// The engine: one level of scene objects at a time, driven frame by frame in a fixed order of
// phases (docs/frame.md). Front ends feed input and real time; everything else happens here.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/log.h"
#include "platform/core/diagnostic_log.h"
#include "platform/core/input.h"
#include "platform/core/object.h"
#include "platform/core/random.h"
#include "platform/core/sequence_scheduler.h"
#include "platform/core/time.h"

namespace platform {

class Prefs;
class Script;
class Template;
class ContactSystem;
class RewardedVideo;
class Downloader;
class WebBrowser;
class Device;
class Audio;
class Settings;
class Replays;

// Builds levels by index. Preparing checks everything first; a level with errors is not built.
class LevelSource {
public:
    class Plan {
    public:
        virtual ~Plan() = default;
        virtual void build(Engine& engine) = 0;  // into an engine whose level was just cleared
    };
    virtual ~LevelSource() = default;
    virtual int levelCount() const = 0;
    // nullptr with `error` set when the level cannot be built.
    virtual std::unique_ptr<Plan> prepare(int index, std::string& error) = 0;
};

// The services scripts reach through the engine; the front end provides them.
struct Services {
    RewardedVideo* ads = nullptr;
    Downloader* downloader = nullptr;
    WebBrowser* browser = nullptr;
    Device* device = nullptr;
    Audio* audio = nullptr;
    Settings* settings = nullptr;
    Replays* replays = nullptr;    // never null in a Game: NoReplays where nothing is kept
    std::filesystem::path assets;  // the game's data folder (texts); empty when there is none
};

// A UI or input event aimed at one object, delivered in the input phase of the next frame.
struct UiEvent {
    enum class Kind { Click, PointerDown, PointerUp, PointerEnter, PointerExit, Drag, SliderValue };
    Kind kind;
    ObjectRef target;
    Vec2 delta{};     // Drag: pointer movement this frame, pixels
    float value = 0;  // SliderValue
};

// A contact delivered in the contact phase as if `other` had entered `target`.
struct InjectedContact {
    ObjectRef target;
    ObjectRef other;
};

class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // --- frame ----------------------------------------------------------------------------
    void frame(double realDt);
    const Time& time() const { return time_; }
    float timeScale() const { return time_.timeScale; }
    void setTimeScale(float s);
    // Sets the clocks as they stood at some moment of another game (a replay that begins in the
    // middle of a session); between frames only.
    void restoreTime(const Time& time) { time_ = time; }

    // --- levels ---------------------------------------------------------------------------
    void setLevelSource(LevelSource* source) { levelSource_ = source; }
    LevelSource* levelSource() const { return levelSource_; }
    // Asks for a load after the current frame; the last request in a frame wins.
    void loadLevel(int index);
    void reloadLevel() { loadLevel(levelIndex_); }
    // Loads at once, outside a frame (start-up, tests). False and the old level kept on error.
    bool loadLevelNow(int index, std::string* error = nullptr);
    int levelIndex() const { return levelIndex_; }
    // How many levels have loaded so far (a reload counts): what a frame drew may be a new level's.
    std::uint64_t levelLoads() const { return levelLoads_; }
    bool levelLoadPending() const { return pendingLevel_ >= 0; }
    // Called after every level load with the new index (the store's flush, music, ...).
    void onLevelLoaded(std::function<void(int)> hook) { levelHooks_.push_back(std::move(hook)); }
    // Called as a level is about to be built, the old one gone (a replay's course is seeded here,
    // before the new level's scripts wake and draw from it).
    void onLevelBuilding(std::function<void(int)> hook) {
        buildingHooks_.push_back(std::move(hook));
    }
    const std::string& lastLevelError() const { return lastLevelError_; }

    // --- objects --------------------------------------------------------------------------
    Object& createObject(std::string name, Object* parent = nullptr);
    // Adds a script without waking it; the level builder binds its fields, then wakes it.
    Script& addScript(Object& object, std::string className, std::unique_ptr<Script> script);
    void awake(Script& script);
    // Far above any real level, so a template that copies itself stops here instead of taking
    // all the memory. Past either cap a copy is refused: instantiate() returns an empty handle.
    static constexpr std::size_t kMaxLiveObjects = 200000;
    static constexpr std::size_t kMaxCopiesPerFrame = 10000;
    ObjectRef instantiate(const Template& t, Vec3 position, Quat rotation,
                          Object* parent = nullptr);
    // Why copies were refused, the first time they were (logged once per cap); empty while none
    // was. The headless commands fail on it; the window plays on.
    const std::string& overload() const { return overload_; }
    // Destroyed at the end of this frame, or after `delaySeconds` of game time.
    void destroy(ObjectRef object, float delaySeconds = 0);
    void destroyImmediate(Object& object);
    Object* resolve(const ObjectRef& ref) const;
    Object& voidObject();  // the harmless stand-in behind empty handles

    // Top-level objects in level order (survivors of loads count as top-level).
    std::vector<Object*> roots() const;
    // Every live object in level order (depth first).
    void forEachObject(const std::function<void(Object&)>& visit) const;
    Object* find(std::string_view path) const;        // "/A/B" from the top objects
    Object* findByName(std::string_view name) const;  // first in level order, active or not
    Object* findWithTag(std::string_view tag) const;
    std::size_t objectCount() const { return liveObjects_; }
    Object* mainCamera() const;

    // --- input ----------------------------------------------------------------------------
    Input& input() { return input_; }
    void queueUiEvent(UiEvent e) { uiEvents_.push_back(e); }
    void queueContact(InjectedContact c) { injectedContacts_.push_back(c); }
    // The front end's raw input for the next frame.
    void queueBack(bool down) { backEvents_.push_back(down); }
    // Drops the input queued for the next frame (a video covered the screen when it came).
    void discardQueuedInput() {
        uiEvents_.clear();
        backEvents_.clear();
        injectedContacts_.clear();
    }
    Vec2 screenSize() const { return screenSize_; }
    void setScreenSize(Vec2 s) { screenSize_ = s; }
    // Converts a screen point (pixels, origin bottom-left; z = distance from the camera) to world.
    Vec3 screenToWorldPoint(Vec3 screen) const;

    // --- subsystems -----------------------------------------------------------------------
    Prefs& prefs() { return *prefs_; }
    Random& random() { return random_; }
    ContactSystem& contacts() { return *contacts_; }
    SequenceScheduler& sequences() { return sequences_; }
    Services& services() { return services_; }
    DiagnosticLog& diagnostics() { return diagnostics_; }  // the scripts' own lines, paced

    // Texts the front ends show outside the level (the stand-in video screen), in the language
    // the game shows: the game sets them, a front end falls back to its own while none is set.
    void setFrontText(const std::string& key, std::string text) {
        frontTexts_[key] = std::move(text);
    }
    std::string frontText(const std::string& key, std::string_view fallback) const {
        const auto it = frontTexts_.find(key);
        return it != frontTexts_.end() ? it->second : std::string(fallback);
    }

    // Level-wide look, set by the level file.
    struct Environment {
        std::shared_ptr<class Material> sky;
        Color ambient{0.45f, 0.45f, 0.5f, 1};
        Color fogColor{0.7f, 0.8f, 0.9f, 1};
        float fogStart = 40, fogEnd = 140;
        bool fog = true;
    };
    Environment& environment() { return environment_; }

    // Changes whenever an object is made or destroyed (lets caches of the scene know).
    uint64_t generation() const { return structureGeneration_; }

private:
    friend class Object;
    friend class ObjectRef;
    friend class Transform;

    struct Slot {
        std::unique_ptr<Object> object;
        uint32_t generation = 1;
    };
    struct DelayedDestroy {
        double due;
        ObjectRef target;
    };

    void applyPendingLevel();
    bool replaceLevel(int index, std::string* error);
    void clearLevel();
    void deliverInput();
    void deliverUiEvent(const UiEvent& e);
    void startScripts();
    void updateScripts();
    void deliverContacts();
    void switchOffPlayedOneShots();
    void endOfFrame();
    void destroyNow(Object& object);
    static void detach(std::vector<Object*>& siblings, const Object& object);
    void onActivationChanged(Object& object, bool nowActive);
    void compactScripts();
    bool refuseCopy(const Template& t);
    void queueStart(Script& script);
    void listForUpdates(Script& script);
    void mergeUpdateList();
    static bool laterInScriptOrder(const Script* a, const Script* b);
    // Stamps of changes to transforms and volumes, rising through the engine's life.
    uint64_t nextChangeStamp() { return ++changeClock_; }

    Time time_;
    Random random_;
    Input input_;
    std::unique_ptr<Prefs> prefs_;
    std::unique_ptr<ContactSystem> contacts_;
    SequenceScheduler sequences_;
    Services services_;
    DiagnosticLog diagnostics_;
    Environment environment_;
    LevelSource* levelSource_ = nullptr;

    std::vector<Slot> slots_;
    std::vector<uint32_t> freeSlots_;
    std::vector<Object*> rootObjects_;
    // Started scripts on objects active in the hierarchy, in script order: all the update phase
    // looks at. Scripts whose object went inactive leave after the next update phase.
    std::vector<Script*> updateList_;
    std::vector<Script*> updateLater_;  // woken during update, earlier than the one updating
    const Script* updating_ = nullptr;
    bool updateListStale_ = false;
    // Scripts not started yet on objects active in the hierarchy, a heap by script order. Those on
    // inactive objects join when their object is switched on, so the start phase never looks at
    // them while they sleep.
    std::vector<Script*> toStart_;
    std::vector<Script*> startLater_;
    uint64_t nextScriptOrder_ = 0;
    std::vector<std::unique_ptr<Object>> graveyard_;
    std::size_t liveObjects_ = 0;
    std::vector<ObjectRef> destroyQueue_;
    std::vector<DelayedDestroy> delayedDestroys_;
    // One-shot effects switched on, and when they switch themselves off again.
    std::vector<DelayedDestroy> oneShotsShown_;
    std::unique_ptr<Object> void_;

    int levelIndex_ = -1;
    std::uint64_t levelLoads_ = 0;
    int pendingLevel_ = -1;
    std::string lastLevelError_;
    std::vector<std::function<void(int)>> levelHooks_;
    std::vector<std::function<void(int)>> buildingHooks_;

    std::vector<UiEvent> uiEvents_;
    std::vector<InjectedContact> injectedContacts_;
    std::vector<bool> backEvents_;
    Vec2 screenSize_{540, 960};
    std::map<std::string, std::string, std::less<>> frontTexts_;
    uint64_t structureGeneration_ = 0;
    uint64_t changeClock_ = 0;
    std::size_t copiesThisFrame_ = 0;
    std::string overload_;
    bool liveCapLogged_ = false, frameCapLogged_ = false;
};

}  // namespace platform
