/*
 * Puts small ready-made objects into the engine for the run scripts' tests. The fixture's helpers
 * build on one another, a block being a tagged object with a renderer added, while the template
 * creates its copies through the engine directly and logs each one for the test to read
 * afterwards.
 */
#include "run_fixture.h"

#include "platform/core/engine.h"
#include "platform/core/object.h"

namespace run_test {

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
    // The three lists grow together, so one index describes the same copy in each.
    placed.push_back(position);
    turned.push_back(rotation);
    times.push_back(engine.time().time);
    return o.ref();
}

platform::Object& RunFixture::label(std::string name, std::string text) {
    platform::Object& o = make(std::move(name));
    platform::Label l;
    l.text = std::move(text);
    o.setUi(std::make_unique<platform::UiElement>(l, platform::RectLayout{}));
    return o;
}

// The object must carry a Label, as those from label() do.
std::string RunFixture::textOf(platform::Object& o) {
    return o.ui()->as<platform::Label>()->text;
}

platform::Object& RunFixture::block(std::string name) {
    platform::Object& o = tagged(std::move(name), "floor");
    platform::MeshRenderer r;
    // Each block gets a material of its own, so recolouring one leaves the others as they were.
    r.material = std::make_shared<platform::Material>();
    r.material->setColor({0.2f, 0.3f, 0.9f, 1});
    o.addRenderer(r);
    return o;
}

platform::Object& RunFixture::tagged(std::string name, std::string tag) {
    platform::Object& o = make(std::move(name));
    o.setTag(std::move(tag));
    o.setCollider(platform::Collider{});
    return o;
}

std::size_t RunFixture::count(const std::string& name) const {
    std::size_t n = 0;
    // The comparison adds 1 for an exact match and 0 otherwise.
    engine.forEachObject([&](platform::Object& o) { n += o.name() == name; });
    return n;
}

}  // namespace run_test
