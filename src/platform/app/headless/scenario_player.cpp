#include "platform/app/headless/scenario_player.h"

#include <cmath>
#include <system_error>
#include <utility>

#include "platform/app/headless/headless_game.h"
#include "platform/app/replay/replayer.h"
#include "platform/base/log.h"
#include "platform/core/script.h"
#include "platform/input/pointer_router.h"
#include "platform/levelfile/file_level_source.h"
#include "platform/prefs/prefs.h"

namespace platform::headless {
namespace {

using nlohmann::json;

// Thrown inside the player only; runScenario turns it into the message.
struct RunError {
    // Complete text, file name included; runScenario passes it on unchanged as ScenarioRun::error.
    std::string message;
};

// Where the stand-in object of a "withTag" contact waits: far from every volume of a course, so
// that only the contact the step asks for happens.
constexpr Vec3 kStandInPosition{1e7f, -1e7f, 1e7f};
constexpr float kStandInRadius = 0.5f;
// The screen a scenario's finger presses on: the size the game's canvases are authored for.
constexpr Vec2 kScreen{540, 960};
// Float sums of frame times land a hair under round numbers of seconds.
constexpr double kClockSlack = 1e-6;

bool near(double actual, double expected, double tolerance) {
    return std::fabs(actual - expected) <= tolerance;  // false for NaN
}

// As JSON writes it, so a name with a NUL or a line break stays whole and on one line.
std::string quoted(const std::string& s) {
    return nlohmann::json(s).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// Null both for an object without a UI part and for one whose part is of another kind, so callers
// use the result as a type test.
Button* buttonOf(const Object& o) {
    return o.ui() ? o.ui()->as<Button>() : nullptr;
}
Slider* sliderOf(const Object& o) {
    return o.ui() ? o.ui()->as<Slider>() : nullptr;
}
Label* labelOf(const Object& o) {
    return o.ui() ? o.ui()->as<Label>() : nullptr;
}

// Why a person's pointer would do nothing on this object, if it would.
// A full-screen video pauses the level: nothing reaches it until the video closes.
constexpr const char* kUnderVideo = "a video covers the screen and the level stands still";

// The first obstacle found is the one reported, so an inactive object with a disabled button is
// called inactive. An object with neither button nor slider passes as soon as it is active. A
// covering video is not looked at here; the caller tests for it.
std::optional<std::string> whyUntouchable(const Object& o) {
    if (!o.activeInHierarchy()) return "the object is inactive";
    if (const Button* b = buttonOf(o)) {
        if (!b->enabled) return "the button is disabled";
        if (!b->interactable) return "the button is not interactable";
    }
    if (const Slider* s = sliderOf(o); s && !s->interactable)
        return "the slider is not interactable";
    return std::nullopt;
}

// For messages only: rounds to whole pixels, so (269.6, 480.2) reads "(270, 480)".
std::string pixels(Vec2 p) {
    return "(" + std::to_string(std::lround(p.x)) + ", " + std::to_string(std::lround(p.y)) + ")";
}

// The right and bottom limits are exclusive: x = 539.9 is on the 540 wide screen, x = 540 is not.
bool onScreen(Vec2 p) {
    return p.x >= 0 && p.y >= 0 && p.x < kScreen.x && p.y < kScreen.y;
}

// Where a finger would press the object: the centre of its rectangle as laid out, or for an
// object without a UI part the centre of its trigger volume (else its position) as the main
// camera shows it.
std::optional<Vec2> centreOf(const Engine& engine, Object& o, const UiLayout& layout) {
    // An item at x = 100 with width 80 is pressed at x = 140.
    if (const UiItem* item = layout.find(o.ref()))
        return Vec2{item->rect.x + item->rect.width * 0.5f,
                    item->rect.y + item->rect.height * 0.5f};
    // A UI object without an item in the layout has no place to press. Without this return it
    // would be projected through the camera like an object of the world.
    if (o.ui()) return std::nullopt;
    const Collider* c = o.collider();
    // The collider's centre is relative to the object, so it has to go through the transform
    // before the camera can project it.
    const Vec3 world = c ? o.transform().transformPoint(c->center) : o.transform().position();
    return worldToScreenPoint(engine, world);
}

// Why a contact with this object would do nothing, if it would.
std::optional<std::string> whyNoContact(Object& o) {
    // Checks one side of the contact; contact() calls it for the target and, if the step names
    // one, for the other object as well.
    if (!o.activeInHierarchy()) return quoted(o.name()) + " is inactive";
    const Collider* c = o.collider();
    if (!c) return quoted(o.name()) + " has no trigger volume";
    if (!c->enabled) return "the trigger volume of " + quoted(o.name()) + " is disabled";
    return std::nullopt;
}

// A label's text, or a button's caption (or the text of the button's first child label).
std::optional<std::string> shownText(const Object& o) {
    if (const Label* l = labelOf(o)) return l->text;
    const Button* b = buttonOf(o);
    if (!b) return std::nullopt;
    // Only direct children are searched, and the first label among them wins. If there is none,
    // the empty caption is returned, so nullopt is left to mean that the object is neither a label
    // nor a button.
    if (b->label.empty())
        for (const Object* child : o.children())
            if (const Label* l = labelOf(*child)) return l->text;
    return b->label;
}

class Player {
public:
    // The frame time comes from the setup if given there, else from the scenario, else it is 1/60
    // s.
    Player(HeadlessGame& app, const Scenario& scenario, const ScenarioSetup& setup)
        : app_(app),
          engine_(app.game().engine()),
          scenario_(scenario),
          setup_(setup),
          file_(setup.scenarioFile.string()),
          dt_(setup.dt.value_or(scenario.dt.value_or(kDefaultDt))) {}

    void play(ScenarioResult& result) {
        engine_.setScreenSize(scenario_.screen.value_or(kScreen));
        // A recording plays with the videos' network as the front end had it.
        if (scenario_.recordedBy)
            replayer_.emplace(app_.game(), app_.ads(),
                              setup_.seed.value_or(scenario_.seed.value_or(1)), scenario_.resume);
        else
            app_.ads().setAllReady(scenario_.adsReady);
        app_.device().setSystemLanguage(scenario_.language.value_or(languageFromEnvironment()));
        write(scenario_.prefs);
        openLevel();
        for (index_ = 0; index_ < scenario_.steps.size(); ++index_) run(scenario_.steps[index_]);
        result.failures = std::move(failures_);
        result.frames = frames_;
        result.level = engine_.levelIndex();
        result.time = engine_.time().time;
        result.timeScale = engine_.timeScale();
        result.prefs = engine_.prefs().all();
        result.overload = engine_.overload();
    }

private:
    // --- running ------------------------------------------------------------------------------

    [[noreturn]] void stepError(const std::string& message) const {
        throw RunError{file_ + ": " + step().place + " (" + step().name + "): " + message};
    }
    const Step& step() const { return scenario_.steps[index_]; }

    // Steps advance the game through here and not by calling the game themselves, which keeps
    // frames_ equal to the number of frames they ran.
    void frame() {
        app_.game().frame(dt_);
        ++frames_;
    }
    void frames(std::int64_t n) {
        for (std::int64_t i = 0; i < n; ++i) frame();
    }

    void note(const std::string& message) const {
        Log::write("sim", "step " + std::to_string(step().index) + ": " + message);
    }

    // Serves the scenario's starting prefs as well as the set step. Any type other than Int is
    // written as a float from value.f.
    void write(const std::vector<PrefsEntry>& entries) {
        for (const auto& [key, value] : entries) {
            if (value.type == PrefValue::Type::Int)
                engine_.prefs().setInt(key, value.i);
            else
                engine_.prefs().setFloat(key, value.f);
        }
    }

    void openLevel() {
        int index = scenario_.level;
        std::string where = "/level";
        if (scenario_.levelFile) {
            where = "/levelFile";
            // For scenarios/a.json, a levelFile of levels/x.json becomes scenarios/levels/x.json.
            // An absolute levelFile replaces the folder altogether.
            const auto file = setup_.scenarioFile.parent_path() / *scenario_.levelFile;
            // With an error code the check returns false on a filesystem error instead of
            // throwing, so that case ends in the RunError below too. runScenario would not catch a
            // filesystem_error.
            std::error_code ec;
            if (!std::filesystem::is_regular_file(file, ec))
                throw RunError{file_ + ": " + where + ": there is no level file " + file.string()};
            // Must come before the load below, which asks for the level by this index and should
            // find the file in its place.
            app_.game().levels().overrideLevel(scenario_.levelIndex, file);
            index = scenario_.levelIndex;
        }
        std::string error;
        if (!engine_.loadLevelNow(index, &error))
            throw RunError{file_ + ": " + where + ": level " + std::to_string(index) +
                           " cannot be opened: " + error};
    }

    // Selectors are looked up when their step runs, so they see the scene as the earlier steps
    // left it. The reference is meant for that step alone.
    Object& resolve(const Selector& selector) const {
        const Selection s = select(engine_, selector);
        if (!s.found) stepError(quoted(selector.text) + " names nothing (" + s.why + ")");
        return *s.found->object;
    }

    void run(const Step& s) {
        switch (s.kind) {
            case Step::Kind::Frames:
                return frames(s.frames);
            case Step::Kind::Seconds:
                return runSeconds(s.seconds);
            case Step::Kind::GameSeconds:
                return runGameSeconds(s.seconds);
            case Step::Kind::Click:
                return click(resolve(*s.target));
            case Step::Kind::Back:
                return back();
            case Step::Kind::Slider:
                return slide(resolve(*s.target), s.value);
            case Step::Kind::Drag:
                return drag(resolve(*s.target), s.delta, s.frames);
            case Step::Kind::Pointer:
                return point(resolve(*s.target), s.pointer);
            case Step::Kind::Contact:
                return contact(s);
            case Step::Kind::Set:
                return write(s.writes);
            case Step::Kind::TimeScale:
                return engine_.setTimeScale(s.value);
            case Step::Kind::Ads:
                app_.ads().setAllReady(s.ready);
                return app_.ads().update(0);
            case Step::Kind::Ad:
                app_.ads().finishShowing(s.ad);
                return app_.ads().update(0);
            case Step::Kind::Expect:
                return expect(s);
            case Step::Kind::Input:
                replayer_->play(s.input);
                frames_ += s.input.frameMilliseconds.size();
                return;
        }
    }

    void runSeconds(double seconds) {
        // Rounds up to whole frames: at 1/60 s, 0.51 s is 30.6 frames and runs 31. The small
        // subtraction keeps a quotient that lands just above a whole number, such as
        // 30.0000000001, from costing an extra frame.
        const double n = std::ceil(seconds / dt_ - 1e-9);
        // Compared as a double, before the cast, because converting a value too large for int64 is
        // undefined. Exactly kMaxStepFrames is still allowed.
        if (n > static_cast<double>(kMaxStepFrames))
            stepError("takes more than " + std::to_string(kMaxStepFrames) + " frames");
        frames(static_cast<std::int64_t>(n));
    }

    // The number of frames cannot be worked out beforehand, as it depends on how the game clock
    // moves, so the clock is read again after each frame.
    void runGameSeconds(double seconds) {
        const double start = engine_.time().time;
        // The slack lets a clock that has advanced 0.9999997 s count as having reached 1 s;
        // otherwise one more frame would run.
        for (std::int64_t n = 0; engine_.time().time - start < seconds - kClockSlack; ++n) {
            // By now n frames have run. The loop condition is tested first, so a step that gets
            // there on its very last permitted frame still succeeds.
            if (n == kMaxStepFrames)
                stepError("the game clock advanced only " +
                          std::to_string(engine_.time().time - start) + " s in " +
                          std::to_string(kMaxStepFrames) + " frames (is the time scale 0?)");
            frame();
        }
    }

    // Whether a person could act on the object at all; if not, the log says why.
    bool touchable(Object& o, const std::string& what) const {
        // The video is tested first, so it is the reason logged even if the object is inactive as
        // well.
        if (const auto why =
                videoCovers() ? std::optional<std::string>(kUnderVideo) : whyUntouchable(o)) {
            nothingDone(what, *why);
            return false;
        }
        return true;
    }

    // Reads the current step's target, so only steps that have one may call it; back() writes its
    // own note for that reason.
    void nothingDone(const std::string& what, const std::string& why) const {
        note(what + " on " + quoted(step().target->text) + " did nothing: " + why);
    }

    // Addresses the object directly and does not go through the router. The slider and pointer
    // steps use it after touchable() alone, so being covered or off the screen does not stop them.
    void queue(UiEvent::Kind kind, Object& o, float value = 0) {
        engine_.queueUiEvent(UiEvent{kind, o.ref(), {}, value});
    }

    // Where a finger would press the object on the screen as it is now, if it would reach it
    // there: the object must be on the screen and be what the pointer finds at that spot (not
    // covered by another control or a panel that blocks the pointer). If not, the log says why.
    std::optional<Vec2> reach(Object& o, const std::string& what) {
        if (!touchable(o, what)) return std::nullopt;
        // The layout stays in layout_ after the return, and click() and drag() press with it, so
        // the finger lands on the same screen that was checked here.
        layout_.build(engine_, kScreen);
        const std::optional<Vec2> spot = centreOf(engine_, o, layout_);
        // The first reason that applies is kept, and an empty string means the press would arrive.
        // A centre at (600, 100), for example, is reported as outside the 540x960 screen before
        // the router is asked what lies there.
        std::string why;
        if (!spot)
            why = "no camera shows the object";
        else if (!onScreen(*spot))
            why = "the object's centre " + pixels(*spot) + " is outside the " +
                  std::to_string(int(kScreen.x)) + "x" + std::to_string(int(kScreen.y)) + " screen";
        else if (o.ui() && !o.ui()->raycastTarget())
            why = "the object does not take the pointer";
        else if (const ObjectRef found = router_.targetAt(*spot, layout_); found != o.ref())
            why = found
                      ? "the object is covered by " + quoted(found->name()) + " at " + pixels(*spot)
                      : "the object does not take the pointer";
        if (why.empty()) return spot;
        nothingDone(what, why);
        return std::nullopt;
    }

    // A tap: the finger comes down on the button's centre and is lifted there, in one frame.
    void click(Object& o) {
        // A target without a button is a mistake in the scenario and ends the run, whereas a
        // button that cannot be reached is only logged. In the second case the frame still runs,
        // so the step's length stays the same.
        if (!buttonOf(o)) stepError(quoted(step().target->text) + " carries no button");
        if (const auto spot = reach(o, "click")) {
            router_.pointerDown(*spot, layout_, true);
            router_.pointerUp(*spot, layout_, true);
        }
        frame();
    }

    bool videoCovers() const { return app_.ads().isShowing(); }

    void back() {
        if (videoCovers()) {
            note("back did nothing: " + std::string(kUnderVideo));
            // As many frames as a back press that works, so the timing of later steps does not
            // depend on the video.
            return frames(2);
        }
        // The press and the release are queued a frame apart, so that the game gets a frame with
        // the button down.
        engine_.queueBack(true);
        frame();
        engine_.queueBack(false);
        frame();
    }

    void slide(Object& o, float value) {
        if (!sliderOf(o)) stepError(quoted(step().target->text) + " carries no slider");
        if (touchable(o, "slider")) queue(UiEvent::Kind::SliderValue, o, value);
        frame();
    }

    // The finger comes down on the object's centre, moves `delta` in each frame and is lifted in
    // the last, acting on the screen as the frame before left it.
    void drag(Object& o, Vec2 delta, std::int64_t n) {
        std::optional<Vec2> finger = reach(o, "drag");
        // With a delta of (10, 0), 3 frames and a centre at x = 100, the finger goes down at 100,
        // moves to 110, 120 and 130, and is lifted at 130. If the object could not be reached, the
        // same number of frames runs without a finger.
        for (std::int64_t i = 0; i < n; ++i) {
            if (finger) {
                // The first frame presses with the layout that reach() built. Later frames build a
                // new one, because the frame in between may have moved things.
                if (i == 0)
                    router_.pointerDown(*finger, layout_, true);
                else
                    layout_.build(engine_, kScreen);
                *finger = *finger + delta;
                router_.pointerMove(*finger, layout_);
                router_.beforeFrame();
                if (i == n - 1) router_.pointerUp(*finger, layout_, true);
            }
            frame();
        }
    }

    void point(Object& o, UiEvent::Kind kind) {
        if (touchable(o, "pointer")) queue(kind, o);
        frame();
    }

    void contact(const Step& s) {
        Object& target = resolve(*s.target);
        Object* other = s.other ? &resolve(*s.other) : nullptr;
        std::optional<std::string> why =
            videoCovers() ? std::optional<std::string>(kUnderVideo) : whyNoContact(target);
        if (!why && other) why = whyNoContact(*other);
        if (why)
            note("contact with " + quoted(s.target->text) + " did nothing: " + *why);
        else
            engine_.queueContact({target.ref(), other ? other->ref() : standIn(s.tag).ref()});
        frame();
    }

    // A fresh object tagged `tag`, gone at the end of the frame it is used in.
    Object& standIn(const std::string& tag) {
        Object& o = engine_.createObject(tag);
        o.setTag(tag);
        o.transform().setPosition(kStandInPosition);
        Collider c;
        c.shape = Collider::Shape::Sphere;
        c.radius = kStandInRadius;
        o.setCollider(c);
        // Asked for right at creation, so no later step has to clean up; the caller must use the
        // object in the very next frame.
        engine_.destroy(o.ref());
        return o;
    }

    // --- checking -----------------------------------------------------------------------------

    struct Check {
        // A default Check is a failure with a null actual value.
        bool pass = false;
        json actual;
    };

    void expect(const Step& s) {
        for (const auto& e : s.expectations) {
            Check c = check(e, s.tolerance);
            if (!c.pass) failures_.push_back({s.index, e.key, e.expected, std::move(c.actual)});
        }
    }

    [[noreturn]] void expectError(const Expectation& e, const std::string& message) const {
        throw RunError{file_ + ": " + step().place + "/expect/" + levelfile::pointerToken(e.key) +
                       ": " + message};
    }

    Selected target(const Expectation& e) const {
        const Selection s = select(engine_, *e.selector);
        if (!s.found) expectError(e, quoted(e.selector->text) + " names nothing (" + s.why + ")");
        return *s.found;
    }

    // The expected value must already have the JSON type its kind needs: get<double>() on a string
    // throws a json exception, and runScenario catches only RunError.
    Check check(const Expectation& e, double tolerance) const {
        const json& want = e.expected;
        switch (e.kind) {
            case Expectation::Kind::Level:
                return equal(json(engine_.levelIndex()), want);
            case Expectation::Kind::TimeScale:
                return close(engine_.timeScale(), want, tolerance);
            case Expectation::Kind::Prefs:
                return checkPrefs(e, tolerance);
            case Expectation::Kind::Active:
                return equal(json(target(e).object->activeInHierarchy()), want);
            case Expectation::Kind::Exists:
                // Asks select() directly, since target() would end the run when nothing is found,
                // and here that is a valid answer.
                return equal(json(select(engine_, *e.selector).found.has_value()), want);
            case Expectation::Kind::Text:
                return checkText(e);
            case Expectation::Kind::Interactable:
                return checkInteractable(e);
            case Expectation::Kind::Enabled:
                return checkEnabled(e);
            case Expectation::Kind::Position:
                return checkPosition(e, tolerance);
            case Expectation::Kind::Fov:
                return checkFov(want, tolerance);
            case Expectation::Kind::LogContains: {
                // A miss reports null, as there is no single actual value to show.
                const bool found = Log::contains(want.get<std::string>());
                return {found, found ? want : json(nullptr)};
            }
        }
        // Reached only with a kind outside the enum, which then counts as failed.
        return {};
    }

    static Check equal(json actual, const json& want) {
        // Compared before actual is moved away. JSON numbers compare by value, so an expected 3.0
        // matches level 3, but true does not match 1.
        const bool pass = actual == want;
        return {pass, std::move(actual)};
    }
    static Check close(float actual, const json& want, double tolerance) {
        return {near(actual, want.get<double>(), tolerance), floatJson(actual)};
    }

    // An int key matches JSON integers exactly; a float key matches any number within tolerance.
    Check checkPrefs(const Expectation& e, double tolerance) const {
        const auto value = engine_.prefs().find(e.prefsKey);
        if (!value) return {e.expected.is_null(), nullptr};
        json actual = prefJson(*value);
        bool pass = false;
        if (e.expected.is_null())
            pass = false;
        else if (value->type == PrefValue::Type::Int)
            pass = e.expected.is_number_integer() && e.expected.get<std::int64_t>() == value->i;
        else
            // The number that reads back as this very float matches it at any tolerance.
            pass = static_cast<float>(e.expected.get<double>()) == value->f ||
                   near(value->f, e.expected.get<double>(), tolerance);
        return {pass, std::move(actual)};
    }

    Check checkText(const Expectation& e) const {
        const Object& o = *target(e).object;
        const auto text = shownText(o);
        // Only an object without label or button ends the run here; an empty text is compared like
        // any other.
        if (!text) expectError(e, quoted(e.selector->text) + " carries no label or button");
        return equal(json(*text), e.expected);
    }

    Check checkInteractable(const Expectation& e) const {
        const Object& o = *target(e).object;
        if (const Button* b = buttonOf(o)) return equal(json(b->interactable), e.expected);
        if (const Slider* s = sliderOf(o)) return equal(json(s->interactable), e.expected);
        expectError(e, quoted(e.selector->text) + " carries no button or slider");
    }

    // A script selector checks the script's flag; anything else the button's.
    Check checkEnabled(const Expectation& e) const {
        const Selected t = target(e);
        if (t.script) return equal(json(t.script->enabled()), e.expected);
        if (const Button* b = buttonOf(*t.object)) return equal(json(b->enabled), e.expected);
        expectError(e, quoted(e.selector->text) + " names neither a script nor a button");
    }

    Check checkPosition(const Expectation& e, double tolerance) const {
        const Vec3 p = target(e).object->transform().position();
        const float actual[3] = {p.x, p.y, p.z};
        bool pass = true;
        json out = json::array();
        for (std::size_t i = 0; i < 3; ++i) {
            // Each axis is judged by itself, so being off by 0.0009 on all three passes at 0.001.
            // The loop goes on after a miss so that the report holds all three coordinates. The
            // expected value must be an array of at least three numbers.
            pass = pass && near(actual[i], e.expected[i].get<double>(), tolerance);
            out.push_back(floatJson(actual[i]));
        }
        return {pass, std::move(out)};
    }

    Check checkFov(const json& want, double tolerance) const {
        Object* cameraObject = engine_.mainCamera();
        // Without a main camera the expectation fails with a null actual value; it does not end
        // the run.
        if (!cameraObject) return {false, nullptr};
        return close(cameraObject->camera()->fov, want, tolerance);
    }

    HeadlessGame& app_;
    Engine& engine_;
    PointerRouter router_{engine_};
    UiLayout layout_;
    std::optional<replay::Replayer> replayer_;  // a recording's
    const Scenario& scenario_;
    const ScenarioSetup& setup_;
    std::string file_;
    double dt_;
    std::size_t index_ = 0;
    std::vector<Failure> failures_;
    std::uint64_t frames_ = 0;
};

}  // namespace

ScenarioRun runScenario(const Scenario& scenario, const ScenarioSetup& setup) {
    Log::clear();
    ScenarioResult result;
    try {
        HeadlessOptions options;
        // A recording plays on a store in memory: it starts from its own values and what it
        // writes stays out of every save folder.
        if (!scenario.recordedBy) options.saveDir = setup.saveDir;
        options.assetsDir = setup.assetsDir;
        options.seed = setup.seed.value_or(scenario.seed.value_or(1));
        HeadlessGame app(options);
        Player(app, scenario, setup).play(result);
    } catch (const RunError& e) {
        return {std::nullopt, e.message};
    }
    // Read once the app is gone: its background writers may log until they stop.
    result.log = Log::lines();
    return {std::move(result), {}};
}

}  // namespace platform::headless
