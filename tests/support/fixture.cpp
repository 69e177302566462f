/*
 * Builds small scenes in code and drives the engine through them frame by frame. The constructor
 * plugs the headless services and the recording level source into the engine, and the makers then
 * add buttons, labels and tagged blocks. Each input helper queues its event and runs one frame, so
 * the effects can be checked as soon as it returns.
 */
#include "fixture.h"

#include "platform/core/object.h"

namespace testing_support {
namespace {

struct EmptyPlan final : platform::LevelSource::Plan {
    void build(platform::Engine&) override {}
};

}  // namespace

std::unique_ptr<platform::LevelSource::Plan> RecordingLevels::prepare(int index, std::string&) {
    loads.push_back(index);
    return std::make_unique<EmptyPlan>();
}

platform::ObjectRef TestTemplate::instantiate(platform::Engine& engine, platform::Vec3 position,
                                              platform::Quat rotation,
                                              platform::Object* parent) const {
    platform::Object& o = engine.createObject(name_, parent);
    o.setTag(tag_);
    o.transform().setPosition(position);
    o.transform().setRotation(rotation);
    platform::Collider c;
    c.shape = platform::Collider::Shape::Sphere;
    c.radius = 0.1f;
    o.setCollider(c);
    // One index in these three lists describes one copy, so they must grow together.
    placed.push_back(position);
    turned.push_back(rotation);
    times.push_back(engine.time().time);
    return o.ref();
}

Fixture::Fixture() {
    auto& s = engine.services();
    s.ads = &ads;
    s.device = &device;
    s.audio = &audio;
    s.settings = &settings;
    s.browser = &browser;
    engine.setLevelSource(&levels);
}

platform::Object& Fixture::makeButton(std::string name) {
    platform::Object& o = make(std::move(name));
    o.setUi(platform::UiElement(platform::Button{}, platform::RectLayout{}));
    return o;
}

platform::Object& Fixture::makeLabel(std::string name, std::string text) {
    platform::Object& o = make(std::move(name));
    platform::Label label;
    label.text = std::move(text);
    o.setUi(platform::UiElement(label, platform::RectLayout{}));
    return o;
}

platform::Object& Fixture::tagged(std::string name, std::string tag) {
    platform::Object& o = make(std::move(name));
    o.setTag(std::move(tag));
    o.setCollider(platform::Collider{});
    return o;
}

platform::Object& Fixture::block(std::string name) {
    platform::Object& o = tagged(std::move(name), "floor");
    platform::MeshRenderer r;
    r.material = std::make_shared<platform::Material>();
    r.material->setColor({0.2f, 0.3f, 0.9f, 1});
    o.addRenderer(r);
    return o;
}

std::size_t Fixture::count(const std::string& name) const {
    std::size_t n = 0;
    // The comparison adds 1 for a match and 0 otherwise.
    engine.forEachObject([&](platform::Object& o) { n += o.name() == name; });
    return n;
}

void Fixture::frames(int n) {
    for (int i = 0; i < n; ++i) {
        // The services tick before the engine, so what they change is in place for the scripts of
        // the same frame.
        ads.update(kDt);
        audio.update(kDt);
        engine.frame(kDt);
    }
}

void Fixture::gameSeconds(double seconds) {
    // The tiny allowance keeps rounding in the summed frame times from costing an extra frame: 0.5
    // s stays 30 frames of 1/60 s even if the sum falls just short. The loop ends only if the game
    // clock moves.
    const double until = engine.time().time + seconds - 1e-9;
    while (engine.time().time < until) frames();
}

void Fixture::click(platform::Object& button) {
    engine.queueUiEvent({platform::UiEvent::Kind::Click, button.ref()});
    frames();
}

void Fixture::pressBack() {
    engine.queueBack(true);
    frames();
}

void Fixture::releaseBack() {
    engine.queueBack(false);
    frames();
}

}  // namespace testing_support
