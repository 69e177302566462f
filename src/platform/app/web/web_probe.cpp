#include "platform/app/web/web_probe.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/prefs/prefs.h"
#include "platform/services/device.h"

namespace platform::web {
namespace {

using Json = nlohmann::json;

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

}  // namespace

void Probe::frame(double realDt, double cpuMs, double renderMs) {
    ++frames_;
    ++timed_.frames;
    timed_.seconds += realDt;
    timed_.cpuMs += cpuMs;
    timed_.renderMs += renderMs;
    timed_.worstCpuMs = std::max(timed_.worstCpuMs, cpuMs);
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
    const Json timings{{"frames", timed_.frames},
                       {"fps", timed_.seconds > 0 ? timed_.frames / timed_.seconds : 0},
                       {"cpuMs", timed_.cpuMs / n},
                       {"renderMs", timed_.renderMs / n},
                       {"worstCpuMs", timed_.worstCpuMs}};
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
