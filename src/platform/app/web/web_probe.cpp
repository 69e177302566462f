#include "platform/app/web/web_probe.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/prefs/prefs.h"
#include "platform/services/device.h"

namespace platform::web {
namespace {

using Json = nlohmann::json;

// The frames' spread covers at most ten minutes at 60 a second after a reset of the timings, so
// a page left open for hours does not keep growing.
constexpr std::size_t kSpreadFrames = 36000;
// The frames after a level load kept one by one: the load's own and the run's first second.
constexpr std::size_t kTracedFrames = 30;
constexpr std::size_t kWorstFramesShown = 5;

Json describeItem(const UiItem& item) {
    const Object* object = item.object.get();
    const UiElement* element = item.element();
    if (!object || !element) return nullptr;  // gone since the layout was made
    // The JSON library reads a braced list of pairs that each start with a string as an object and
    // other lists as arrays, so "rect" becomes [x, y, width, height] inside an object.
    Json out{{"name", object->name()},
             {"rect", {item.rect.x, item.rect.y, item.rect.width, item.rect.height}}};
    if (const auto* label = element->as<Label>()) {
        out["kind"] = "label";
        out["text"] = label->text;
    } else if (const auto* button = element->as<Button>()) {
        out["kind"] = "button";
        out["text"] = button->label;
        out["clickable"] = button->clickable();
    } else if (const auto* slider = element->as<Slider>()) {
        out["kind"] = "slider";
        out["value"] = slider->value;
    } else if (element->as<Joystick>()) {
        out["kind"] = "joystick";
    } else {
        return nullptr;  // pictures and panels say nothing the test reads
    }
    return out;
}

// Values go out as plain numbers without the type the codec keeps. JSON has no NaN or infinity, so
// such a float is written as null.
Json describePrefs(const Prefs& prefs) {
    Json out = Json::object();
    for (const auto& [key, value] : prefs.all()) {
        if (value.type == PrefValue::Type::Int)
            out[key] = value.i;
        else
            out[key] = value.f;
    }
    return out;
}

Json describeFrame(std::size_t index, const Probe::Traced& t) {
    return {{"frame", index},
            {"ms", t.ms},
            {"cpuMs", t.cpuMs},
            {"worldWidth", t.worldWidth},
            {"load", t.load}};
}

// The median and the longest of the frames' real durations, and which frame the longest was (from
// 0): one early in a run is a start's hitch, one anywhere the browser's or the machine's pace.
// The few longest, each with its CPU time and the world's size then, tell the game's own work
// (CPU), a step of the world's size and the browser's pace apart.
Json frameSpread(const std::vector<Probe::Traced>& frames) {
    if (frames.empty())
        return {{"medianFrameMs", 0},
                {"worstFrameMs", 0},
                {"worstFrame", 0},
                {"worstFrames", Json::array()}};
    std::vector<std::size_t> order(frames.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    const auto longer = [&](std::size_t a, std::size_t b) { return frames[a].ms > frames[b].ms; };
    const std::size_t shown = std::min<std::size_t>(kWorstFramesShown, order.size());
    std::partial_sort(order.begin(), order.begin() + std::ptrdiff_t(shown), order.end(), longer);
    Json worst = Json::array();
    for (std::size_t i = 0; i < shown; ++i)
        worst.push_back(describeFrame(order[i], frames[order[i]]));
    std::vector<double> ms;
    for (const auto& t : frames) ms.push_back(t.ms);
    const auto middle = ms.begin() + static_cast<std::ptrdiff_t>(ms.size() / 2);
    std::nth_element(ms.begin(), middle, ms.end());
    return {{"medianFrameMs", *middle},
            {"worstFrameMs", frames[order[0]].ms},
            {"worstFrame", order[0]},
            {"worstFrames", worst}};
}

}  // namespace

void Probe::setWorld(render::PictureSize world, int screenWidth) {
    world_ = world;
    worldRatio_ = screenWidth > 0 ? ratio_ * world.width / screenWidth : ratio_;
}

void Probe::frame(double realDt, double cpuMs, double renderMs) {
    ++frames_;
    ++timed_.frames;
    timed_.seconds += realDt;
    timed_.cpuMs += cpuMs;
    timed_.renderMs += renderMs;
    timed_.worstCpuMs = std::max(timed_.worstCpuMs, cpuMs);
    timed_.ratioSum += worldRatio_;
    const Traced traced{realDt * 1000, cpuMs, world_.width, loading_};
    if (timed_.traced.size() < kSpreadFrames) timed_.traced.push_back(traced);
    if (sinceLoad_.size() < kTracedFrames) sinceLoad_.push_back(traced);
    loading_ = false;
}

std::string Probe::describe(Engine& engine, const UiLayout& layout) const {
    Json ui = Json::array();
    for (const auto& item : layout.items())
        if (Json described = describeItem(item); !described.is_null()) ui.push_back(described);
    Json runner = nullptr;
    if (const Object* object = engine.findByName("Runner")) {
        const Vec3 p = object->transform().position();
        runner = {p.x, p.y, p.z};
    }
    const Services& services = engine.services();
    const double n = std::max<long>(timed_.frames, 1);
    Json timings{{"frames", timed_.frames},
                 {"fps", timed_.seconds > 0 ? timed_.frames / timed_.seconds : 0},
                 {"cpuMs", timed_.cpuMs / n},
                 {"renderMs", timed_.renderMs / n},
                 {"worstCpuMs", timed_.worstCpuMs},
                 // The pixels per CSS pixel the 3D world of these frames was really drawn
                 // at, on average: a slow device draws it smaller (the UI keeps the page's).
                 {"pixelRatio", timed_.frames > 0 ? timed_.ratioSum / n : worldRatio_}};
    timings.update(frameSpread(timed_.traced));
    Json sinceLoad = Json::array();
    for (std::size_t i = 0; i < sinceLoad_.size(); ++i)
        sinceLoad.push_back(describeFrame(i, sinceLoad_[i]));
    const Json state{{"frames", frames_},
                     {"level", engine.levelIndex()},
                     {"timeScale", engine.timeScale()},
                     {"screen", {layout.screenSize().x, layout.screenSize().y}},
                     {"pixelRatio", ratio_},
                     {"quality", services.device ? services.device->qualityLevel() : -1},
                     {"devicePixelRatio", deviceRatio_},
                     {"world", {world_.width, world_.height}},
                     {"runner", runner},
                     {"ui", ui},
                     {"prefs", describePrefs(engine.prefs())},
                     {"timings", timings},
                     {"sinceLoad", sinceLoad}};
    return state.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace platform::web
