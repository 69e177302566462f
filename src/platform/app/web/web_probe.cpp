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

Json describeItem(const UiItem& item) {
    const Object* object = item.object.get();
    const UiElement* element = item.element();
    if (!object || !element) return nullptr;  // gone since the layout was made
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

// The median and the longest of the frames' real durations, and which frame the longest was (from
// 0): one early in a run is a start's hitch, one anywhere the browser's or the machine's pace.
Json frameSpread(std::vector<double> ms) {
    if (ms.empty()) return {{"medianFrameMs", 0}, {"worstFrameMs", 0}, {"worstFrame", 0}};
    const auto worst = std::max_element(ms.begin(), ms.end());  // before the median reorders ms
    Json out{{"worstFrameMs", *worst}, {"worstFrame", worst - ms.begin()}};
    const auto middle = ms.begin() + static_cast<std::ptrdiff_t>(ms.size() / 2);
    std::nth_element(ms.begin(), middle, ms.end());
    out["medianFrameMs"] = *middle;
    return out;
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
    if (timed_.frameMs.size() < kSpreadFrames) timed_.frameMs.push_back(realDt * 1000);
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
    timings.update(frameSpread(timed_.frameMs));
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
                     {"timings", timings}};
    return state.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace platform::web
