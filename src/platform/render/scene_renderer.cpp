/*
 * Turns the engine's object tree into instanced draws. `collect` comes first: it walks the objects
 * and fills the lists of items, lights, cameras, floors and blob shadows that `draw` then reads
 * for each camera view. Along the way `addItem` builds the meshes, textures and programs it needs,
 * so that `draw` finds them ready. Items hold bare pointers into the mesh and program caches, so
 * after `setQuality` has cleared the meshes `collect` has to run again before a draw. `animate`
 * moves the same animation states on without touching the lists, and `warmUp` builds ahead of time
 * and leaves the item list empty.
 */
#include "platform/render/scene_renderer.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/base/log.h"
#include "platform/core/ui_element.h"
#include "platform/render/mesh_data.h"
#include "platform/render/shader_sources.h"

namespace platform::render {
namespace {

// The names in brackets are passed to `program` as a base like a shader's name and share its
// cache; the brackets keep them apart from names such as "Standard".
constexpr const char* kFallbackProgram = "(fallback)";
// Degrees in one radian: radians are multiplied by it, degrees divided by it.
constexpr float kDegrees = 57.2957795f;
constexpr const char* kShadowProgram = "(shadow)";
constexpr const char* kBlobProgram = "(blob)";
// The square of course the sun's shadow covers: ahead of the camera, where the course is seen.
constexpr float kShadowAhead = 13, kShadowHalfExtent = 17, kShadowDepth = 80;
// Floors are the big flat boxes; small things standing on them get blob shadows.
constexpr float kBlobbedRadius = 1.5f;
constexpr float kBlobFadeHeight = 3;

Texture missingPattern() {
    Texture t{"(missing)", 8, 8, std::vector<std::uint8_t>(std::size_t{8} * 8 * 4)};
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            std::uint8_t* p = &t.rgba[std::size_t(y * 8 + x) * 4];
            // Squares of two pixels: at x = 2, y = 0 the sum is 1, so the pixel is magenta; at x =
            // 2, y = 2 it is 2, so the pixel is dark.
            const bool on = (x / 2 + y / 2) % 2;
            p[0] = on ? 255 : 20;
            p[1] = 0;
            p[2] = on ? 255 : 20;
            p[3] = 255;
        }
    return t;
}

Color multiply(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

// A point is on the inner side where a*x + b*y + c*z + d is not negative. With (a, b, c) at unit
// length that sum is the distance to the plane.
struct Plane {
    float a, b, c, d;
};

// The six planes of the view frustum, from the combined matrix (rows combined pairwise).
std::array<Plane, 6> frustumPlanes(const Mat4& m) {
    std::array<Plane, 6> planes{};
    for (int i = 0; i < 3; ++i)
        for (int sign = 0; sign < 2; ++sign) {
            // Clip space keeps -w <= x <= w, and likewise for y and z. Row 3 plus row i gives the
            // lower bound, row 3 minus row i the upper one.
            const float s = sign ? -1.0f : 1.0f;
            Plane p{m.at(3, 0) + s * m.at(i, 0), m.at(3, 1) + s * m.at(i, 1),
                    m.at(3, 2) + s * m.at(i, 2), m.at(3, 3) + s * m.at(i, 3)};
            // `sphereVisible` compares the plane's result with a radius, so it has to be a true
            // distance. A plane without a direction is left as it is rather than divided by zero.
            const float len = std::sqrt(p.a * p.a + p.b * p.b + p.c * p.c);
            if (len > 0) p = {p.a / len, p.b / len, p.c / len, p.d / len};
            planes[std::size_t(i) * 2 + std::size_t(sign)] = p;
        }
    return planes;
}

// Rejects a sphere once it lies wholly behind one plane. One near a corner of the frustum can pass
// although it is out of sight, which costs a draw but loses no object.
bool sphereVisible(const std::array<Plane, 6>& planes, Vec3 c, float r) {
    for (const Plane& p : planes)
        if (p.a * c.x + p.b * c.y + p.c * c.z + p.d < -r) return false;
    return true;
}

void setColor(GlProgram& p, const char* name, Color c) {
    glUniform4f(p.uniform(name), c.r, c.g, c.b, c.a);
}

// The sky's far body: where it stands (degrees round from +z towards +x, and up from the
// horizon, kept off the zenith where "round" means nothing), how big it looks and how its band
// is tilted.
void setDiscUniforms(GlProgram& p, const Material& sky) {
    const Color disc = sky.hasColor("_Disc") ? sky.getColor("_Disc") : Color{0, 0, 0, 0};
    setColor(p, "uDisc", disc);
    setColor(p, "uRing", sky.hasColor("_Ring") ? sky.getColor("_Ring") : Color{0, 0, 0, 0});
    // Yaw 0 and pitch 0 point along +z, yaw 90 along +x. The pitch limit keeps cos(pitch) above
    // zero, so the yaw still counts.
    const float yaw = sky.getFloat("_DiscYaw", 0) / kDegrees;
    const float pitch = std::clamp(sky.getFloat("_DiscPitch", 10), -85.0f, 85.0f) / kDegrees;
    glUniform3f(p.uniform("uDiscDir"), std::cos(pitch) * std::sin(yaw), std::sin(pitch),
                std::cos(pitch) * std::cos(yaw));
    // The shader gets the tangent of the angular radius: 5 degrees become about 0.087. The limit
    // of 60 degrees keeps the tangent far from its pole at 90.
    const float radius = std::clamp(sky.getFloat("_DiscSize", 5), 0.1f, 60.0f) / kDegrees;
    glUniform2f(p.uniform("uDiscShape"), std::tan(radius),
                std::clamp(sky.getFloat("_RingTilt", 0.3f), 0.05f, 1.0f));
}

// Slot in the high half, generation in the low half: slot 3 with generation 2 gives 0x300000002. A
// later object in the same slot with another generation therefore doesn't inherit the old one's
// animation.
std::uint64_t animationKey(const Object& object) {
    const ObjectRef ref = object.ref();
    return (std::uint64_t{ref.slot()} << 32) | ref.generation();
}

}  // namespace

// --- textures ---------------------------------------------------------------------------------

GLuint TextureCache::get(const TextureRef& texture) {
    if (!texture) return missing();
    // The key is the texture's address, neither its name nor its pixels, so pixels changed in
    // place after the first upload don't reach the GPU through here.
    auto it = gpu_.find(texture.get());
    if (it == gpu_.end()) {
        it = gpu_.emplace(texture.get(), std::pair{texture, std::make_unique<GpuTexture>(*texture)})
                 .first;
        ++counter_.texturesMade;
    }
    return it->second.second->id();
}

GLuint TextureCache::byName(const std::string& name) {
    // When the registry has nothing to give for the name, the null reference becomes the missing
    // pattern in `get`.
    return get(TextureRegistry::instance().find(name));
}

GLuint TextureCache::missing() {
    // Made on first need and kept, and not counted in `texturesMade`.
    if (!missing_) missing_ = std::make_unique<GpuTexture>(missingPattern());
    return missing_->id();
}

// --- scene ------------------------------------------------------------------------------------

SceneRenderer::SceneRenderer(DrawCounter& counter, TextureCache& textures, ModelLibrary& models)
    : counter_(counter), textures_(textures), models_(models) {
    // Needs a current GL context, as the destructor does. The vertex array stays without
    // attributes; `drawSky` binds it for its triangle, which reads no buffers.
    glGenBuffers(1, &instanceBuffer_);
    glGenVertexArrays(1, &emptyVao_);
}

SceneRenderer::~SceneRenderer() {
    glDeleteBuffers(1, &instanceBuffer_);
    glDeleteVertexArrays(1, &emptyVao_);
}

void SceneRenderer::setQuality(const QualityProfile& quality) {
    // Programs need no such clearing: the quality settings that change their code are part of
    // their names in `program`. Clearing frees the meshes that collected items point at.
    if (quality.meshDetail != quality_.meshDetail) meshes_.clear();  // rebuilt at the new detail
    quality_ = quality;
}

const GpuMesh& SceneRenderer::mesh(const std::string& name, bool& found) {
    found = isPrimitive(name);
    // The conditional yields a temporary string that this reference keeps alive until the return.
    // Unknown names share the one "box" entry, and `found` tells the caller to draw it with the
    // fallback program.
    const std::string& key = found ? name : std::string("box");
    auto it = meshes_.find(key);
    if (it == meshes_.end())
        it = meshes_
                 .emplace(key, std::make_unique<GpuMesh>(*makePrimitive(key, quality_.meshDetail)))
                 .first;
    return *it->second;
}

// Finds or builds one variant of a shader. The name spells out the variant and is the cache key:
// "Standard" lit per pixel with a texture and soft shadows is "Standard/pixel+tex+softshadow". A
// new define that changes the code needs its own mark in the name, or two variants would share one
// entry.
GlProgram* SceneRenderer::program(std::string_view base, bool perPixel, bool textured, bool shadows,
                                  bool disc) {
    std::string name(base);
    if (perPixel) name += "/pixel";
    if (textured) name += "+tex";
    if (shadows) name += quality_.softShadows ? "+softshadow" : "+shadow";
    if (disc) name += "+disc";
    if (const auto it = programs_.find(name); it != programs_.end()) return it->second.get();
    const bool sky = base.rfind("Sky/", 0) == 0;
    // A base that matches none of these, `kFallbackProgram` among them, gets the fallback
    // fragment.
    const std::string_view fragment = base == "Standard"       ? shaders::kStandardFragment
                                      : base == "Unlit"        ? shaders::kUnlitFragment
                                      : base == "Sky/Gradient" ? shaders::kSkyGradientFragment
                                      : base == "Sky/Stars"    ? shaders::kSkyStarsFragment
                                      : base == kShadowProgram ? shaders::kShadowFragment
                                      : base == kBlobProgram   ? shaders::kBlobFragment
                                                               : shaders::kFallbackFragment;
    const std::string_view vertex = sky                      ? shaders::kFullscreenVertex
                                    : base == kShadowProgram ? shaders::kShadowVertex
                                                             : shaders::kMeshVertex;
    std::vector<std::string> defines;
    if (perPixel) defines.emplace_back("PER_PIXEL");
    if (textured) defines.emplace_back("TEXTURED");
    if (shadows) defines.emplace_back("SHADOWS");
    if (shadows && quality_.softShadows) defines.emplace_back("SHADOW_SOFT");
    if (disc) defines.emplace_back("DISC");
    auto built = std::make_unique<GlProgram>();
    ++counter_.programsBuilt;
    if (!built->build(name, vertex, fragment, defines))
        built.reset();  // logged; the fallback stands in
    // A failed build is stored as null too, so it isn't compiled and logged again at each request.
    // The callers have to expect null.
    return programs_.emplace(name, std::move(built)).first->second.get();
}

// Maps a material's shader name to a program. An unknown name is logged once, because `insert`
// reports success only the first time, and then leaves `chosen` null.
GlProgram* SceneRenderer::programFor(const std::string& shader, bool textured) {
    GlProgram* chosen = nullptr;
    if (shader == "Standard")
        chosen =
            program("Standard", quality_.perPixelLighting, textured, quality_.shadowMapSize > 0);
    else if (shader == "Unlit" ||
             shader.rfind("Sky/", 0) == 0)  // a sky shader on a mesh: its colour
        chosen = program("Unlit", false, textured);
    else if (warned_.insert(shader).second)
        Log::write("render", "there is no mesh shader named \"" + shader +
                                 "\"; its objects are drawn in magenta stripes");
    // Also reached when the chosen variant failed to build. The fallback can fail as well, so the
    // result may still be null; `addItem` then drops the item.
    return chosen ? chosen : program(kFallbackProgram, false, false);
}

void SceneRenderer::collect(Engine& engine) {
    time_ = engine.time().time;
    realTime_ = engine.time().unscaledTime;
    animator_.prune(time_);
    // Lets the first `draw` after this render the shadow map; further cameras of the same frame
    // reuse it.
    shadowDrawn_ = false;
    floors_.clear();
    characters_.clear();
    blobs_.clear();
    items_.clear();
    cameras_.clear();
    pointLights_.clear();
    // This direction and colour stay in force when no active directional light is found.
    sunDirection_ = normalize({0.3f, -0.85f, 0.45f});
    sunColor_ = {0.9f, 0.9f, 0.9f, 1};
    bool sunFound = false;
    engine.forEachObject([&](Object& o) {
        if (!o.activeInHierarchy()) return;
        if (Light* l = o.light()) {
            const Color c{l->color.r * l->intensity, l->color.g * l->intensity,
                          l->color.b * l->intensity, 1};
            // The first active directional light met is the sun. Further ones are ignored, as they
            // fail the test for a point light as well.
            if (l->kind == Light::Kind::Directional && !sunFound) {
                sunFound = true;
                sunDirection_ = normalize(o.transform().forward());
                sunColor_ = c;
            } else if (l->kind == Light::Kind::Point) {
                pointLights_.push_back({o.transform().position(), c, l->range});
            }
        }
        // The matrices and the position stay empty here and are filled in by `draw`.
        if (Camera* c = o.camera(); c && c->enabled) cameras_.push_back({&o, c, {}, {}, {}, {}});
    });
    // Lower depth comes first, and cameras of equal depth keep the order in which their objects
    // were met.
    std::stable_sort(
        cameras_.begin(), cameras_.end(),
        [](const CameraView& a, const CameraView& b) { return a.camera->depth < b.camera->depth; });
    // `visit` has to finish the whole tree before the blobs are placed: a caster may be met before
    // the floor below it.
    for (Object* root : engine.roots()) visit(*root, Mat4::identity());
    addBlobs();
}

// Moves the runners' states on as `collect` would, with the same keys and clocks, but fills no
// draw list.
void SceneRenderer::animate(Engine& engine) {
    time_ = engine.time().time;
    realTime_ = engine.time().unscaledTime;
    animator_.prune(time_);
    for (Object* root : engine.roots()) animateTree(*root);
}

namespace {

// A running character hidden by its own flag, or by that of the object holding it, has crashed:
// `crashed` meets each (the object, its model, whether it is `hidden` itself). One hidden further
// up is only out of sight.
template <class Rigged, class Crashed>
void forEachCrashed(Object& hidden, Rigged rigged, Crashed crashed) {
    // If the hidden object is itself a rigged model, it alone is reported and its children are not
    // looked at.
    if (const Model* model = rigged(hidden)) {
        crashed(hidden, *model, true);
        return;
    }
    // Only direct children count, and those switched off by their own flag are passed over.
    // `riggedModel` returned a model for each one reported, so its renderer is not null.
    for (Object* child : hidden.children())
        if (const Model* model = child->activeSelf() ? rigged(*child) : nullptr)
            crashed(*child, *model, false);
}

}  // namespace

// Follows the same paths as `visit`: below a hidden object it looks for crashed characters and
// goes no deeper.
void SceneRenderer::animateTree(Object& object) {
    if (!object.activeSelf()) {
        forEachCrashed(
            object, [this](Object& o) { return riggedModel(o); },
            [this](Object& o, const Model&, bool) { advance(o, false); });
        return;
    }
    if (riggedModel(object)) advance(object, true);
    for (Object* child : object.children()) animateTree(*child);
}

// The state returned belongs to `animator_`. The callers that need a pose copy it out at once, so
// none holds the reference across another `advance`.
const anim::RunAnimator::State& SceneRenderer::advance(Object& object, bool shown) {
    const Transform& t = object.transform();
    return animator_.advance(animationKey(object),
                             {t.position(), t.forward(), time_, shown, realTime_});
}

// Each character that crashed with `hidden` leaves a double that tumbles a moment.
void SceneRenderer::addCrashes(Object& hidden, const Mat4& world) {
    forEachCrashed(
        hidden, [this](Object& o) { return riggedModel(o); },
        [&](Object& o, const Model& model, bool itself) {
            const Transform& t = o.transform();
            // `world` already includes the hidden object's own transform, so it is used as it is
            // for that object, while a child still needs its local one added.
            const Mat4 at =
                itself ? world
                       : world * Mat4::trs(t.localPosition(), t.localRotation(), t.localScale());
            addCrash(o, at, model, o.renderer()->material.get());
        });
}

// Null for a UI object, a missing or invisible renderer, a primitive, or a model without a rig.
// Any other result means that `object.renderer()` can be used without a check.
const Model* SceneRenderer::riggedModel(Object& object) {
    const MeshRenderer* r = object.ui() ? nullptr : object.renderer();
    if (!r || !r->visible || isPrimitive(r->mesh)) return nullptr;
    const Model* model = models_.find(r->mesh);
    return model && model->rigged ? model : nullptr;
}

void SceneRenderer::addBlobs() {
    for (const BlobCaster& c : characters_) addBlob(c.centre, c.radius, c.strength);
    // With a shadow map the sun's shadow grounds the props, so the characters alone keep a blob.
    // Without one, small opaque casters get theirs here.
    if (quality_.shadowMapSize > 0) return;
    for (const Item& item : items_)
        if (item.casts && !item.transparent && item.radius < kBlobbedRadius)
            addBlob(item.centre, item.radius, 0.5f);
}

void SceneRenderer::addBlob(Vec3 centre, float radius, float strength) {
    const Floor* below = nullptr;
    // The 0.05 of slack still accepts a floor whose top is slightly above the centre. Over a gap
    // no floor matches and there is no shadow.
    for (const Floor& f : floors_)
        if (centre.x >= f.minX && centre.x <= f.maxX && centre.z >= f.minZ && centre.z <= f.maxZ &&
            f.top <= centre.y + 0.05f && (!below || f.top > below->top))
            below = &f;
    if (!below) return;
    const float height = std::max(0.0f, centre.y - radius * 0.5f - below->top);
    const float fade = strength * (1 - height / kBlobFadeHeight);
    // Past `kBlobFadeHeight` the fade is negative, so this also drops whatever is too high; at
    // strength 0.5 the cut comes at a height of 2.88.
    if (fade <= 0.02f) return;
    const float size = 2 * radius * (1.1f + 0.25f * height);
    // The quad is scaled, turned to lie flat, then set 0.01 above the floor so that the two
    // surfaces don't fight for the same depth.
    const Mat4 world = Mat4::translation({centre.x, below->top + 0.01f, centre.z}) *
                       Mat4::rotation(Quat::angleAxis(90, {1, 0, 0})) *
                       Mat4::scaling({size, size, 1});
    InstanceData blob{};
    std::copy(std::begin(world.m), std::end(world.m), blob.model);
    const float color[4] = {1, 1, 1, fade};
    std::copy(color, color + 4, blob.color);
    blobs_.push_back(blob);
}

void SceneRenderer::visit(Object& object, const Mat4& parentWorld) {
    const Transform& t = object.transform();
    // A UI object adds no mesh here, but the walk still goes on to its children.
    MeshRenderer* r = object.ui() ? nullptr : object.renderer();
    const Model* model = r && !isPrimitive(r->mesh) ? models_.find(r->mesh) : nullptr;
    const Mat4 world =
        parentWorld * Mat4::trs(t.localPosition(), t.localRotation(), t.localScale());
    // Tested after `world` is worked out, because the crash doubles need the matrix. Nothing else
    // below a hidden object is drawn.
    if (!object.activeSelf()) {
        addCrashes(object, world);
        return;
    }
    if (r && r->visible) {
        if (model)
            addModel(object, world, *model, r->material.get(), r->castShadows);
        else
            addItem(r->mesh, world, r->material.get(), {}, {0, 0, 0, 0},
                    r->castShadows);  // a primitive, or the box instead
    }
    for (Object* child : object.children()) visit(*child, world);
}

namespace {

// Read from right to left: the pivot moves to the origin, the turn is made, the pivot moves back.
// The pivot itself stays put, so a limb swings from its joint.
Mat4 aboutPivot(Vec3 pivot, float radiansAboutX) {
    return Mat4::translation(pivot) *
           Mat4::rotation(Quat::angleAxis(radiansAboutX * kDegrees, {1, 0, 0})) *
           Mat4::translation(Vec3{} - pivot);
}

}  // namespace

void SceneRenderer::addModel(Object& object, const Mat4& world, const Model& model,
                             const Material* material, bool casts) {
    // Each part is placed by `body`, which is `world` for a model without a rig and adds bob and
    // lean for one with it.
    Mat4 body = world;
    anim::RunPose pose;
    if (model.rigged) {
        // Advancing here, during the walk, keeps the state in step with the frame being collected.
        // The blob further down uses `world` instead of `body`, so it stays on the ground while
        // the body bobs and leans.
        pose = advance(object, true).run;
        // Lean about the feet (the model's origin), top towards +x for a bank to the right.
        body = world * Mat4::translation({0, pose.bob, 0}) *
               Mat4::rotation(Quat::angleAxis(-pose.bank * kDegrees, {0, 0, 1}));
        // A contact shadow at its feet, lighter where the sun's shadow is drawn as well.
        characters_.push_back({world.transformPoint({0, 0.25f, 0}), 0.4f,
                               quality_.shadowMapSize > 0 ? 0.35f : 0.55f});
    }
    for (const ModelPart& part : model.parts) {
        // The turn is applied after the part's own placement, so `pivot` is in the model's space.
        // An angle of 0 saves three matrix products.
        const float angle = anim::limbAngle(pose, part.limb);
        const Mat4 local = angle != 0 ? aboutPivot(part.pivot, angle) * part.local : part.local;
        addItem(part.mesh, body * local, material, part.color, part.emission, casts);
    }
}

void SceneRenderer::addCrash(Object& object, const Mat4& world, const Model& model,
                             const Material* material) {
    // Advancing the state as not shown is what yields the crash pose. Once it is no longer active,
    // or if there was no crash, nothing is added.
    const anim::CrashPose crash = advance(object, false).crash;
    if (!crash.active) return;
    // Knocked backwards over its feet, limbs flung out, flattening as it lands.
    const Mat4 body = world * Mat4::rotation(Quat::angleAxis(-crash.tumble * kDegrees, {1, 0, 0})) *
                      Mat4::scaling({1, crash.squash, 1});
    // One fixed pose holds for the whole tumble, with its limb angles doubled below, so the
    // double's legs don't go on running.
    const anim::RunPose flung{0, 0, 0.5f, 0, 0};
    for (const ModelPart& part : model.parts) {
        const float angle = 2 * anim::limbAngle(flung, part.limb);
        const Mat4 local = angle != 0 ? aboutPivot(part.pivot, angle) * part.local : part.local;
        addItem(part.mesh, body * local, material, part.color, part.emission);
    }
    // The burst: hot sparks flung from the chest, drawn stretched along their flight.
    for (int i = 0; i < anim::kCrashSparks; ++i) {
        const anim::Spark spark = anim::crashSpark(crash, i);
        if (spark.size <= 0) continue;
        const Vec3 at = world.transformPoint(spark.position);
        // The tip of the velocity is transformed as a point and `at` taken off again, which
        // carries the object's turn and scale into the world direction.
        const Vec3 along = world.transformPoint(spark.position + spark.velocity) - at;
        const float travel = length(along);
        // A spark almost at rest has no direction to normalize and keeps the identity rotation. A
        // spark of size 0.1 with a travel of 5 becomes 0.1 * (1 + 3) = 0.4 long.
        const Quat turn = travel > 1e-4f ? Quat::lookRotation(along * (1 / travel)) : Quat{};
        const Mat4 streak =
            Mat4::translation(at) * Mat4::rotation(turn) *
            Mat4::scaling({spark.size, spark.size, spark.size * (1 + 0.6f * travel)});
        addItem("box", streak, nullptr, i % 2 ? Color{1, 0.9f, 0.5f, 1} : Color{1, 0.55f, 0.15f, 1},
                {1, 0.6f, 0.2f, 1}, false);
    }
    // The flash of the hit: a white-hot ball where the sparks come from, gone at once.
    if (crash.flash > 0) {
        const Mat4 flash = Mat4::translation(world.transformPoint({0, anim::kChestHeight, 0.25f})) *
                           Mat4::scaling(Vec3{1, 1, 1} * (0.6f * crash.flash));
        addItem("sphere", flash, nullptr, {1, 0.97f, 0.85f, 1}, {1, 0.9f, 0.6f, 1}, false);
    }
}

// Every mesh to be drawn passes through here, and all GPU objects it needs are made on the way.
// The position in `items_` carries no meaning: `draw` and `drawShadowMap` sort pointers into it.
void SceneRenderer::addItem(const std::string& meshName, const Mat4& world,
                            const Material* material, Color tint, Color extraEmission, bool casts) {
    bool known = false;
    const GpuMesh& gpuMesh = mesh(meshName, known);
    GLuint texture = 0;
    // A texture set as "_MainTex" wins over one given by name. With neither, `texture` stays 0,
    // which selects the untextured variant.
    if (material) {
        if (TextureRef main = material->getTexture("_MainTex"))
            texture = textures_.get(main);
        else if (!material->texture.empty())
            texture = textures_.byName(material->texture);
    }
    GlProgram* drawing = known ? programFor(material ? material->shader : "Standard", texture != 0)
                               : program(kFallbackProgram, false, false);
    // Null here means that even the fallback did not build.
    if (!drawing) return;
    const Color color = multiply(material ? material->color() : Color{}, tint);
    Color emission = extraEmission;
    if (material && material->hasColor(kEmissionProperty)) {
        const Color e = material->getColor(kEmissionProperty);
        emission = {emission.r + e.r, emission.g + e.g, emission.b + e.b, 1};
    }
    // The margin below 1 keeps an alpha that rounding has brought just under 1 among the opaque
    // items, which write depth and are batched.
    Item item{&gpuMesh, drawing, texture, color.a < 0.999f, casts, {}, {}, 0};
    std::copy(std::begin(world.m), std::end(world.m), item.data.model);
    const float c[4] = {color.r, color.g, color.b, color.a};
    // The emission's alpha carries the world tile size of the texture (0: the mesh's own).
    const float tile =
        texture && material ? std::max(0.0f, material->getFloat(kWorldTileProperty, 0)) : 0;
    const float e[4] = {emission.r, emission.g, emission.b, tile};
    std::copy(c, c + 4, item.data.color);
    std::copy(e, e + 4, item.data.emission);
    // A bounding sphere in world space for culling, sorting and blobs. The columns' lengths are
    // the scales along the mesh's axes, and the largest one is used: radius 0.5 with scales 1, 2
    // and 3 gives 1.5.
    item.centre = world.transformPoint(gpuMesh.centre());
    const float sx = std::hypot(world.at(0, 0), world.at(1, 0), world.at(2, 0));
    const float sy = std::hypot(world.at(0, 1), world.at(1, 1), world.at(2, 1));
    const float sz = std::hypot(world.at(0, 2), world.at(1, 2), world.at(2, 2));
    item.radius = gpuMesh.radius() * std::max({sx, sy, sz});
    // Being a floor is decided by shape alone: a box under 1.2 high, at least 4 wide and 2 deep. A
    // box that size used for something else also takes blob shadows and casts none.
    if (meshName == "box" && sy < 1.2f && sx >= 4 && sz >= 2) {
        // A floor: the sizes are the box's own, so a turned block counts as its bounds.
        const float hx = 0.5f * (std::abs(world.at(0, 0)) + std::abs(world.at(0, 2)));
        // A box of 6 x 2 turned by 45 degrees gives 0.5 * (4.24 + 1.41) = 2.83 for both half
        // sizes; unturned they are 3 and 1.
        const float hz = 0.5f * (std::abs(world.at(2, 0)) + std::abs(world.at(2, 2)));
        floors_.push_back({item.centre.x - hx, item.centre.x + hx, item.centre.z - hz,
                           item.centre.z + hz, item.centre.y + 0.5f * sy});
        item.casts = false;  // nothing lies below it to take its shadow
    }
    items_.push_back(item);
}

void SceneRenderer::setFrameUniforms(GlProgram& p, const CameraView& view) {
    // `glUniform` calls act on the program in use, so this comes first, and the caller can go on
    // setting uniforms on `p`.
    p.use();
    glUniformMatrix4fv(p.uniform("uViewProj"), 1, GL_FALSE, view.viewProjection.m);
    glUniform3f(p.uniform("uCameraPos"), view.position.x, view.position.y, view.position.z);
    glUniform1i(p.uniform("uMainTex"), 0);
}

void SceneRenderer::draw(Engine& engine, CameraView& view, int width, int height, float time) {
    const Camera& cam = *view.camera;
    const Transform& t = view.object->transform();
    view.position = t.position();
    Quat rotation = t.rotation();
    if (cam.viewOffset != Vec3{} || cam.viewRoll != 0) {
        // The offset is given in the camera's own axes, so it uses the rotation from before the
        // roll; the roll then turns the picture about the view axis.
        view.position = view.position + rotation * cam.viewOffset;
        rotation = rotation * Quat::angleAxis(cam.viewRoll, {0, 0, 1});
    }
    view.view = Mat4::view(view.position, rotation);
    const float aspect = height > 0 ? float(width) / float(height) : 1;
    view.projection =
        Mat4::perspective(std::clamp(cam.fov, 1.0f, 179.0f), aspect, std::max(cam.nearClip, 1e-3f),
                          std::max(cam.farClip, cam.nearClip + 1e-2f));
    view.viewProjection = view.projection * view.view;

    // Has to come before the lights' uniforms, which read `shadow_`, and before the instances are
    // gathered, since it fills `instances_` and the instance buffer with its own. The map is
    // centred ahead of the first camera drawn.
    if (quality_.shadowMapSize > 0 && !shadowDrawn_) {
        drawShadowMap(view);
        shadowDrawn_ = true;
    }
    if (quality_.shadowMapSize > 0) {
        // Unit 1 holds the shadow map, matching `uShadowMap` below. Unit 0 is made active again
        // for the items' textures.
        glActiveTexture(GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_2D, shadowMap_.texture());
        glActiveTexture(GL_TEXTURE0);
    }

    if (!blobs_.empty()) program(kBlobProgram, false, false);  // built before its uniforms are set
    // Chosen once for this camera; every program gets the same lights.
    const NearestLights lights = nearestLights(pointLights_, view.position);
    const auto& env = engine.environment();
    // Uniforms last in a program, so setting them once per camera serves all its batches. A mesh
    // program built after this loop would draw without them. Null entries are failed builds, and
    // the sky's programs get their values in `drawSky`. The shadow program is included, but
    // `drawShadowMap` sets its own matrix before drawing.
    for (auto& [name, program] : programs_) {
        if (!program || name.rfind("Sky/", 0) == 0) continue;
        GlProgram& p = *program;
        setFrameUniforms(p, view);
        glUniform3f(p.uniform("uLightDir"), sunDirection_.x, sunDirection_.y, sunDirection_.z);
        glUniform3f(p.uniform("uLightColor"), sunColor_.r, sunColor_.g, sunColor_.b);
        glUniform3f(p.uniform("uAmbient"), env.ambient.r, env.ambient.g, env.ambient.b);
        glUniform4f(p.uniform("uFogColor"), env.fogColor.r, env.fogColor.g, env.fogColor.b,
                    env.fog ? 1.0f : 0.0f);
        glUniform2f(p.uniform("uFogRange"), env.fogStart, env.fogEnd);
        glUniformMatrix4fv(p.uniform("uShadowMatrix"), 1, GL_FALSE, shadow_.lookup.m);
        glUniform1i(p.uniform("uShadowMap"), 1);
        // Without a shadow map the size may be 0; the lower bound avoids dividing by it.
        glUniform1f(p.uniform("uShadowTexel"),
                    1.0f / static_cast<float>(std::max(shadowMap_.size(), 1)));
        glUniform1i(p.uniform("uPointCount"), lights.count);
        if (lights.count > 0) {
            glUniform4fv(p.uniform("uPointPos[0]"), lights.count, lights.position.data());
            glUniform3fv(p.uniform("uPointColor[0]"), lights.count, lights.color.data());
        }
    }

    const auto planes = frustumPlanes(view.viewProjection);
    opaque_.clear();
    transparent_.clear();
    // The lists hold pointers into `items_`, which must not grow or shrink until this draw is
    // done.
    for (const Item& item : items_) {
        if (!sphereVisible(planes, item.centre, item.radius)) continue;
        (item.transparent ? transparent_ : opaque_).push_back(&item);
    }
    auto distance2 = [&](const Item* i) {
        const Vec3 d = i->centre - view.position;
        return dot(d, d);
    };
    // Batches by mesh, shader and texture; within a batch near to far, so that the depth test
    // spares the shading of what is hidden.
    std::sort(opaque_.begin(), opaque_.end(), [&](const Item* a, const Item* b) {
        // The two helpers have to agree: items that `sameBatch` tells apart need different orders,
        // or the comparison is inconsistent and batches fall to pieces.
        if (!sameBatch(*a, *b)) return batchOrder(*a) < batchOrder(*b);
        return distance2(a) < distance2(b);
    });
    // Far to near, as blending needs. `drawItems` joins neighbours only, so equal items with
    // another between them cost separate draws.
    std::sort(transparent_.begin(), transparent_.end(),
              [&](const Item* a, const Item* b) { return distance2(a) > distance2(b); });
    // One buffer holds all three groups, in the order opaque, transparent, blobs. With 10, 3 and 2
    // of them they start at 0, 10 and 13, and the start passed to each draw has to match.
    instances_.clear();
    for (const Item* i : opaque_) instances_.push_back(i->data);
    for (const Item* i : transparent_) instances_.push_back(i->data);
    const std::size_t firstBlob = instances_.size();
    instances_.insert(instances_.end(), blobs_.begin(), blobs_.end());
    uploadInstances();

    // The state is set in full, since neither the caller's nor the shadow pass's settings are
    // relied on.
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CCW);
    glDisable(GL_BLEND);
    drawItems(opaque_, 0);
    drawBlobs(firstBlob);
    // The sky comes after the opaque items so that their depth hides it, and before the
    // transparent ones, which write no depth and would be painted over by it.
    drawSky(engine, view, time);
    glEnable(GL_BLEND);
    // The picture stays opaque (its alpha is passed on to the screen as it is).
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    glDepthMask(GL_FALSE);
    drawItems(transparent_, opaque_.size());
    // Depth writes go back on because a depth clear obeys the mask; the next one would otherwise
    // do nothing.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
}

void SceneRenderer::warmUp(Engine& engine, CameraView& view, int width, int height, float time) {
    // Called for what `addItem` builds on the way; the items themselves are thrown away just
    // below. The next frame needs a `collect` to fill the lists again.
    makeEverything(engine);
    // The objects are drawn by the frame, those it shows; drawn here as specks as well, they
    // corrupted the heap of Mesa's llvmpipe at 128-bit vectors at High. The blob shadows and the
    // sky, which have no objects of their own, are drawn.
    items_.clear();
    floors_.clear();
    blobs_.clear();
    const Camera& cam = *view.camera;
    const Transform& t = view.object->transform();
    const Quat rotation = t.rotation();
    // Keeps the speck beyond the near plane and its apparent size constant: a near clip of 2 gives
    // a distance of 4 and a width of 0.04.
    const float distance = std::max(1.0f, 2 * cam.nearClip);
    const Mat4 speck = Mat4::translation(t.position() + rotation * cam.viewOffset +
                                         rotation * Vec3{0, 0, distance}) *
                       Mat4::rotation(rotation) * Mat4::scaling(Vec3{1, 1, 1} * (0.01f * distance));
    InstanceData blob{};
    std::copy(std::begin(speck.m), std::end(speck.m), blob.model);
    // The remaining colour and the emission stay zero from the initialisation; a blob's strength
    // is in its alpha.
    blob.color[3] = 0.5f;
    blobs_.push_back(blob);
    draw(engine, view, width, height, time);
}

void SceneRenderer::makeEverything(Engine& engine) {
    // Neither the active nor the visible flag is asked, so objects that appear later have their
    // meshes, textures and programs ready. The identity matrix will do, as `warmUp` keeps none of
    // these items.
    engine.forEachObject([&](Object& o) {
        const MeshRenderer* r = o.ui() ? nullptr : o.renderer();
        if (!r) return;
        const Material* material = r->material.get();
        const Model* model = isPrimitive(r->mesh) ? nullptr : models_.find(r->mesh);
        if (!model) {
            addItem(r->mesh, Mat4::identity(), material, {}, {0, 0, 0, 0});
            return;
        }
        for (const ModelPart& part : model->parts)
            addItem(part.mesh, Mat4::identity(), material, part.color, part.emission);
    });
}

// Nothing to draw is never uploaded: a buffer given no storage made the browser's GPU process
// wait for every frame still in flight (120 to 190 ms in software WebGL).
void SceneRenderer::uploadInstances() {
    if (instances_.empty()) return;
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    // Replaces the whole store on each call. Draws already issued, such as those of the shadow
    // map, still use the data they were issued with.
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(instances_.size() * sizeof(InstanceData)),
                 instances_.data(), GL_STREAM_DRAW);
}

void SceneRenderer::drawShadowMap(const CameraView& view) {
    // Kept to be put back at the end, because `draw` may be rendering into a target other than the
    // screen.
    GLint previousFramebuffer = 0, viewport[4] = {};
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previousFramebuffer);
    glGetIntegerv(GL_VIEWPORT, viewport);
    shadowMap_.ensure(quality_.shadowMapSize);
    const Vec3 forward = view.object->transform().forward();
    // The view direction is flattened onto the ground. A camera looking straight down has hardly
    // any length left to divide by, so +z stands in. From (0, 5, 0) facing +z the focus is (0, 0,
    // 13).
    const float flat = std::hypot(forward.x, forward.z);
    const Vec3 ahead = flat > 1e-3f ? Vec3{forward.x / flat, 0, forward.z / flat} : Vec3{0, 0, 1};
    Vec3 focus = view.position + ahead * kShadowAhead;
    focus.y = 0;
    shadow_ = shadowFrame(sunDirection_, focus, kShadowHalfExtent, kShadowDepth, shadowMap_.size());

    // Culled by the light's volume and not the camera's: something out of the picture can still
    // throw its shadow into it.
    const auto planes = frustumPlanes(shadow_.lightViewProj);
    casters_.clear();
    for (const Item& item : items_)
        if (item.casts && !item.transparent && sphereVisible(planes, item.centre, item.radius))
            casters_.push_back(&item);
    // Depth needs neither material nor texture, so sorting by mesh alone gives the longest runs.
    std::sort(casters_.begin(), casters_.end(),
              [](const Item* a, const Item* b) { return a->mesh < b->mesh; });
    instances_.clear();
    for (const Item* i : casters_) instances_.push_back(i->data);
    uploadInstances();

    glBindFramebuffer(GL_FRAMEBUFFER, shadowMap_.framebuffer());
    glViewport(0, 0, shadowMap_.size(), shadowMap_.size());
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    // The mask has to be on before the clear. The clear also runs without casters or without a
    // program, which leaves an empty map and not the last frame's shadows.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    // Back faces into the map, pushed a little further: lit faces never shadow themselves.
    glEnable(GL_CULL_FACE);
    glCullFace(GL_FRONT);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.5f, 3.0f);
    if (GlProgram* p = program(kShadowProgram, false, false)) {
        p->use();
        glUniformMatrix4fv(p->uniform("uViewProj"), 1, GL_FALSE, shadow_.lightViewProj.m);
        for (std::size_t begin = 0; begin < casters_.size();) {
            // Finds the run that shares a mesh: for meshes A, A, B the runs are 0 to 2 and 2 to 3,
            // each drawn with one call.
            std::size_t end = begin + 1;
            while (end < casters_.size() && casters_[end]->mesh == casters_[begin]->mesh) ++end;
            const GpuMesh& m = *casters_[begin]->mesh;
            // The buffer is bound from the run's first instance, because the draw call itself
            // takes a count but no starting instance.
            m.bind(instanceBuffer_, begin);
            const auto count = static_cast<GLsizei>(end - begin);
            glDrawElementsInstanced(GL_TRIANGLES, m.indexCount(), GL_UNSIGNED_SHORT, nullptr,
                                    count);
            ++counter_.drawCalls;
            counter_.triangles += long(m.indexCount() / 3) * count;
            begin = end;
        }
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
    glCullFace(GL_BACK);
    // The caller's target and viewport return before `draw` goes on with the picture itself.
    glBindFramebuffer(GL_FRAMEBUFFER, GLuint(previousFramebuffer));
    glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
}

void SceneRenderer::drawBlobs(std::size_t firstInstance) {
    if (blobs_.empty()) return;
    GlProgram* p = program(kBlobProgram, false, false);
    if (!p) return;
    bool found = false;
    const GpuMesh& quad = mesh("quad", found);
    p->use();
    // Multiplied onto the floor, over it but never hiding anything standing on it.
    glEnable(GL_BLEND);
    // The result is source times destination, so 0.6 over a floor of 0.5 gives 0.3. The second
    // pair leaves the picture's alpha alone.
    glBlendFuncSeparate(GL_DST_COLOR, GL_ZERO, GL_ZERO, GL_ONE);
    glDepthMask(GL_FALSE);
    glDepthFunc(GL_LEQUAL);
    // The quad has been turned flat, so it is drawn whichever of its sides faces the camera. The
    // negative offset pulls it nearer in depth, in front of its floor.
    glDisable(GL_CULL_FACE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(-1.0f, -2.0f);
    quad.bind(instanceBuffer_, firstInstance);
    glDrawElementsInstanced(GL_TRIANGLES, quad.indexCount(), GL_UNSIGNED_SHORT, nullptr,
                            static_cast<GLsizei>(blobs_.size()));
    ++counter_.drawCalls;
    counter_.triangles += long(quad.indexCount() / 3) * long(blobs_.size());
    // Puts back the state `draw` had set, which the sky and the transparent items build on.
    glDisable(GL_POLYGON_OFFSET_FILL);
    glEnable(GL_CULL_FACE);
    glDepthFunc(GL_LESS);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

// `items` must be in the order in which its data was uploaded, starting at `firstInstance`. Runs
// of one batch become one call each, and the uniforms are those `draw` set beforehand.
void SceneRenderer::drawItems(const std::vector<const Item*>& items, std::size_t firstInstance) {
    for (std::size_t begin = 0; begin < items.size();) {
        std::size_t end = begin + 1;
        while (end < items.size() && sameBatch(*items[end], *items[begin])) ++end;
        const Item& first = *items[begin];
        first.program->use();
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, first.texture);
        first.mesh->bind(instanceBuffer_, firstInstance + begin);
        const auto count = static_cast<GLsizei>(end - begin);
        glDrawElementsInstanced(GL_TRIANGLES, first.mesh->indexCount(), GL_UNSIGNED_SHORT, nullptr,
                                count);
        ++counter_.drawCalls;
        counter_.triangles += long(first.mesh->indexCount() / 3) * count;
        begin = end;
    }
}

void SceneRenderer::drawSky(Engine& engine, const CameraView& view, float time) {
    const auto& sky = engine.environment().sky;
    // A camera that doesn't clear its colour gets no sky, which would cover what is already in the
    // picture.
    if (!sky || !view.camera->clearColor) return;
    std::string shader = sky->shader;
    if (shader != "Sky/Gradient" && shader != "Sky/Stars") {
        // The prefix keeps this warning apart from the one `programFor` gives for the same name on
        // a mesh.
        if (warned_.insert("sky:" + shader).second)
            Log::write("render", "the sky's shader \"" + shader +
                                     "\" is not a sky shader; drawing it as \"Sky/Gradient\"");
        shader = "Sky/Gradient";
    }
    // A disc with zero alpha would not show, so the variant without it is used and its uniforms
    // are skipped.
    const bool disc = sky->hasColor("_Disc") && sky->getColor("_Disc").a > 0;
    GlProgram* skyProgram = program(shader, false, false, false, disc);
    if (!skyProgram) return;
    GlProgram& p = *skyProgram;
    p.use();
    // Takes points on the screen back into the world; it needs the matrices `draw` has just worked
    // out for this view.
    const Mat4 inverse = view.viewProjection.inverse();
    glUniformMatrix4fv(p.uniform("uInvViewProj"), 1, GL_FALSE, inverse.m);
    glUniform3f(p.uniform("uCameraPos"), view.position.x, view.position.y, view.position.z);
    const bool stars = shader == "Sky/Stars";
    auto colorOr = [&](const char* property, Color fallback) {
        return sky->hasColor(property) ? sky->getColor(property) : fallback;
    };
    setColor(p, "uTop",
             colorOr("_Top", stars ? Color{0.02f, 0.02f, 0.08f, 1} : Color{0.2f, 0.45f, 0.9f, 1}));
    setColor(p, "uBottom",
             colorOr("_Bottom", stars ? Color{0.08f, 0.03f, 0.15f, 1} : Color{0.85f, 0.9f, 1, 1}));
    setColor(p, "uHorizon", colorOr("_Horizon", {0, 0, 0, 0}));
    // The lower bound keeps a zero or negative exponent from the material out of the shader.
    glUniform1f(p.uniform("uExponent"), std::max(0.05f, sky->getFloat("_Exponent", 1)));
    glUniform1f(p.uniform("uTime"), time);
    if (stars) {
        setColor(p, "uStarColor", colorOr("_StarColor", {1, 1, 1, 1}));
        glUniform1f(p.uniform("uDensity"),
                    std::clamp(sky->getFloat("_Density", 0.08f), 0.0f, 1.0f));
        glUniform1f(p.uniform("uTwinkle"), quality_.twinkle ? sky->getFloat("_Twinkle", 1) : 0);
        setColor(p, "uNebula", colorOr("_Nebula", {0.3f, 0.1f, 0.5f, 0.6f}));
    }
    if (disc) setDiscUniforms(p, *sky);
    // Less-or-equal also lets through a sky at exactly the depth the buffer was cleared to, which
    // `GL_LESS` would reject.
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glBindVertexArray(emptyVao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++counter_.drawCalls;
    counter_.triangles += 1;
    // The transparent items follow and rely on the usual depth test and culling.
    glDepthMask(GL_TRUE);
    glDepthFunc(GL_LESS);
    glEnable(GL_CULL_FACE);
}

}  // namespace platform::render
