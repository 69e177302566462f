/*
 * Turns laid-out UI elements into one list of triangles and draws it with a single shader program,
 * split into batches where the image changes. A draw first builds on the CPU: each item is broken
 * into boxes, images and glyphs, which all pass through quad into the vertex list. Only then are
 * the changed atlas rows uploaded, since laying out text can alter the atlas. The vertices,
 * batches, current image, opacity and canvas are working state of one build. An OpenGL context
 * must be current for construction, drawing and destruction. Coordinates are pixels with y
 * upwards.
 */
#include "platform/render/ui_renderer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "platform/base/log.h"
#include "platform/core/object.h"
#include "platform/render/mat4.h"
#include "platform/render/shader_sources.h"

namespace platform::render {
namespace {

// Clamps before rounding, so colours that shade has pushed above 1 stay at 255 instead of wrapping
// round.
std::uint8_t toByte(float v) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
}

// Alpha stays as it is, and factors above 1 are allowed.
Color shade(Color c, float factor) {
    return {c.r * factor, c.g * factor, c.b * factor, c.a};
}

Color withAlpha(Color c, float alpha) {
    return {c.r, c.g, c.b, c.a * alpha};
}

// The disabled look: the colour drained towards grey and faded.
Color disabled(Color c) {
    // The weights add up to 1, so a grey keeps its brightness. Opaque red (1, 0, 0) has a grey of
    // 0.3 and becomes (0.44, 0.24, 0.24) with alpha 0.55.
    const float grey = 0.3f * c.r + 0.59f * c.g + 0.11f * c.b;
    return {grey * 0.8f + c.r * 0.2f, grey * 0.8f + c.g * 0.2f, grey * 0.8f + c.b * 0.2f,
            c.a * 0.55f};
}

// Negative distances grow the rectangle, which image relies on. Sizes stop at 0, but the corner
// still moves by the full distance.
Rect inset(const Rect& r, float dx, float dy) {
    return {r.x + dx, r.y + dy, std::max(0.0f, r.width - 2 * dx),
            std::max(0.0f, r.height - 2 * dy)};
}

// Touching edges count as covered, and the comparison is exact, without a tolerance.
bool covers(const Rect& r, const Rect& area) {
    return r.x <= area.x && r.y <= area.y && r.x + r.width >= area.x + area.width &&
           r.y + r.height >= area.y + area.height;
}

// Looks at direct children only and takes the first active one with a Label, even if its text is
// empty.
const Label* captionOf(const UiDrawItem& item) {
    if (!item.object) return nullptr;
    for (Object* child : item.object->children())
        if (child->activeSelf() && child->ui() && child->ui()->as<Label>())
            return child->ui()->as<Label>();
    return nullptr;
}

}  // namespace

UiRenderer::UiRenderer(DrawCounter& counter, TextureCache& textures, FontSet& fonts)
    : counter_(counter), textures_(textures), fonts_(fonts) {
    program_.build("UI", shaders::kUiVertex, shaders::kUiFragment);
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &buffer_);
    glBindVertexArray(vao_);
    // Must be bound before the attributes are set: the vertex array remembers the buffer bound at
    // each glVertexAttribPointer, so draw need not set them again.
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    const auto stride = static_cast<GLsizei>(sizeof(UiVertex));
    auto attribute = [&](GLuint index, GLint size, GLenum type, bool normalized, std::size_t at) {
        glEnableVertexAttribArray(index);
        glVertexAttribPointer(index, size, type, normalized ? GL_TRUE : GL_FALSE, stride,
                              bufferOffset(at));
    };
    attribute(0, 2, GL_FLOAT, false, offsetof(UiVertex, x));
    attribute(1, 2, GL_FLOAT, false, offsetof(UiVertex, u));
    // Normalized, so the shader receives bytes 0 to 255 as 0 to 1.
    attribute(2, 4, GL_UNSIGNED_BYTE, true, offsetof(UiVertex, rgba));
    attribute(3, 2, GL_FLOAT, false, offsetof(UiVertex, localX));
    // Reads halfWidth, halfHeight, radius and kind as one vector, so these four fields must stay
    // adjacent and in this order.
    attribute(4, 4, GL_FLOAT, false, offsetof(UiVertex, halfWidth));
    glBindVertexArray(0);
    glGenTextures(1, &atlas_);
    glBindTexture(GL_TEXTURE_2D, atlas_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, FontSet::kAtlasSize, FontSet::kAtlasSize, 0, GL_RED,
                 GL_UNSIGNED_BYTE, fonts_.atlas().data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // The whole atlas has just been uploaded, so the rows marked as changed are taken and dropped.
    fonts_.takeDirtyRows();
    atlasGeneration_ = fonts_.generation();
}

UiRenderer::~UiRenderer() {
    glDeleteTextures(1, &atlas_);
    glDeleteBuffers(1, &buffer_);
    glDeleteVertexArrays(1, &vao_);
}

void UiRenderer::draw(const UiLayout& layout, int width, int height) {
    // A member rather than a local, so its storage is reused from one draw to the next.
    layoutItems_.clear();
    for (const UiItem& item : layout.items())
        if (const UiElement* element = item.element())
            layoutItems_.push_back(
                {element, item.object.get(), item.rect, item.scale, item.opacity});
    draw(layoutItems_, width, height);
}

void UiRenderer::draw(const std::vector<UiDrawItem>& items, int width, int height) {
    build(items, width, height);
    // Glyph quads made before the restart hold texture coordinates of the old atlas, so everything
    // is built again.
    if (fonts_.generation() != atlasGeneration_)
        build(items, width, height);  // the atlas started over
    atlasGeneration_ = fonts_.generation();
    if (vertices_.empty() || !program_.usable()) return;
    uploadAtlas();
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices_.size() * sizeof(UiVertex)), vertices_.data(),
                 GL_STREAM_DRAW);
    program_.use();
    const Mat4 projection = Mat4::orthographic(0, float(width), 0, float(height));
    glUniformMatrix4fv(program_.uniform("uProjection"), 1, GL_FALSE, projection.m);
    glUniform1i(program_.uniform("uAtlas"), 0);
    glUniform1i(program_.uniform("uImage"), 1);
    // Items cover one another in list order, not by depth. Depth testing and culling are still off
    // when this returns; only blending is switched back.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha has its own factors so that an opaque target stays opaque: alpha 0.5 over 1 gives 0.5
    // + 1 * 0.5 = 1, where the colour factors would give 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, atlas_);
    glBindVertexArray(vao_);
    for (const Batch& b : batches_) {
        glActiveTexture(GL_TEXTURE1);
        // Batches without an image get the atlas here, so that unit 1 still has a texture bound.
        glBindTexture(GL_TEXTURE_2D, b.image ? b.image : atlas_);
        glDrawArrays(GL_TRIANGLES, GLint(b.first), GLsizei(b.count));
        ++counter_.drawCalls;
        counter_.triangles += long(b.count / 3);
    }
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(0);
    glDisable(GL_BLEND);
}

void UiRenderer::uploadAtlas() {
    const auto [first, end] = fonts_.takeDirtyRows();
    if (first >= end) return;
    glBindTexture(GL_TEXTURE_2D, atlas_);
    // Rows of one-byte texels lie back to back; the default alignment of 4 would expect padding at
    // widths that are not multiples of four.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // The end row is excluded: first 10 and end 14 send four full rows, starting 10 * kAtlasSize
    // bytes in.
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first, FontSet::kAtlasSize, end - first, GL_RED,
                    GL_UNSIGNED_BYTE,
                    fonts_.atlas().data() + std::size_t(first) * FontSet::kAtlasSize);
}

// Starts from nothing each time, so draw can call it twice. The closing flushTo is needed because
// the last vertices belong to no batch until then.
void UiRenderer::build(const std::vector<UiDrawItem>& items, int width, int height) {
    canvas_ = {0, 0, float(width), float(height)};
    vertices_.clear();
    batches_.clear();
    currentImage_ = 0;
    for (const UiDrawItem& item : items) drawItem(item);
    flushTo(currentImage_);
}

// Closes the batch under the image used so far, then switches to the new one. With a last batch of
// first 0 and count 12, and 30 vertices in the list, the new batch has first 12 and count 18.
// Without new vertices no batch is added.
void UiRenderer::flushTo(GLuint image) {
    const std::size_t drawn = batches_.empty() ? 0 : batches_.back().first + batches_.back().count;
    if (vertices_.size() > drawn)
        batches_.push_back({currentImage_, drawn, vertices_.size() - drawn});
    currentImage_ = image;
}

void UiRenderer::drawItem(const UiDrawItem& item) {
    const Rect& r = item.rect;
    const float s = item.scale;
    const UiElement& ui = *item.element;
    // Applied to alpha in quad, so the colours below leave it out.
    opacity_ = item.opacity;
    if (const Panel* p = ui.as<Panel>()) {
        // A panel over the whole picture is a backdrop: its corners are the screen's, and
        // rounding them would let the scene below show through there.
        box(r, p->color, p->color, covers(r, canvas_) ? 0 : p->cornerRadius * s);
    } else if (const Image* img = ui.as<Image>()) {
        if (img->texture.empty())
            box(r, img->color, img->color, 0);
        else
            image(r, img->color, textures_.byName(img->texture));
    } else if (const Button* b = ui.as<Button>()) {
        const bool usable = b->clickable();
        Color body = usable ? b->color : disabled(b->color);
        Rect face = r;
        if (b->pressed && usable) {
            body = shade(body, 0.78f);
            face = inset(r, 2 * s, 2 * s);
            // The inset raised the bottom edge by 2 * s; this puts it back, so only the top sinks,
            // by 4 * s.
            face.y -= 2 * s;
        }
        const float radius = std::min(face.height * 0.35f, 18 * s);
        Rect shadow = face;
        shadow.y -= 4 * s;
        // Follows the body's alpha, so the shadow of a disabled button fades with it.
        box(shadow, {0, 0, 0, 0.28f * body.a}, {0, 0, 0, 0.28f * body.a}, radius);
        box(face, shade(body, 1.12f), shade(body, 0.88f), radius);
        // A child label replaces the button's own text; drawing both would put two captions on one
        // face.
        if (!b->label.empty() && !captionOf(item)) {
            const Color ink = usable ? b->textColor : withAlpha(b->textColor, 0.5f);
            text(b->label, inset(face, 14 * s, 4 * s), std::min(face.height * 0.5f, 30 * s), ink,
                 Label::Align::Center);
        }
    } else if (const Label* l = ui.as<Label>()) {
        text(l->text, r, l->fontSize * s, l->color, l->align);
    } else if (const Slider* sl = ui.as<Slider>()) {
        const Color c = sl->interactable ? sl->color : withAlpha(sl->color, 0.45f);
        const float range = sl->max - sl->min;
        // Equal ends give 0 instead of a division by zero. Reversed ends work too: min 10, max 0
        // and value 4 give -6 / -10 = 0.6.
        const float t = range != 0 ? std::clamp((sl->value - sl->min) / range, 0.0f, 1.0f) : 0;
        const float thickness = std::max(4.0f, (sl->vertical ? r.width : r.height) * 0.22f);
        // Half the knob's side, used as its radius: a slider 40 across gets 20, and the cap is 28
        // * s.
        const float knob = std::min(sl->vertical ? r.width : r.height, 56 * s) * 0.5f;
        Rect track = sl->vertical
                         ? Rect{r.x + (r.width - thickness) * 0.5f, r.y, thickness, r.height}
                         : Rect{r.x, r.y + (r.height - thickness) * 0.5f, r.width, thickness};
        box(track, withAlpha({0, 0, 0, 1}, 0.35f * c.a), withAlpha({0, 0, 0, 1}, 0.35f * c.a),
            thickness * 0.5f);
        // The knob's centre travels the whole track, so at either end the knob reaches past the
        // rectangle by its radius.
        const float cx = sl->vertical ? r.x + r.width * 0.5f : r.x + t * r.width;
        const float cy = sl->vertical ? r.y + t * r.height : r.y + r.height * 0.5f;
        box({cx - knob, cy - knob - 3 * s, 2 * knob, 2 * knob}, {0, 0, 0, 0.25f * c.a},
            {0, 0, 0, 0.25f * c.a}, knob);
        box({cx - knob, cy - knob, 2 * knob, 2 * knob}, shade(c, 1.05f), shade(c, 0.85f), knob);
    } else if (const Joystick* j = ui.as<Joystick>()) {
        const float radius = std::min(r.width, r.height) * 0.5f;
        const float cx = r.x + r.width * 0.5f, cy = r.y + r.height * 0.5f;
        box({cx - radius, cy - radius, 2 * radius, 2 * radius}, {1, 1, 1, 0.18f}, {1, 1, 1, 0.12f},
            radius);
        box({cx - radius, cy - radius, 2 * radius, 2 * radius}, {1, 1, 1, 0.5f}, {1, 1, 1, 0.5f},
            radius, kRing);
        const float knob = radius * 0.42f;
        // At full deflection along one axis the knob touches the rim from inside: radius 100 gives
        // a knob of 42 and a travel of 58.
        const float hx = cx + j->horizontal * (radius - knob),
                    hy = cy + j->vertical * (radius - knob);
        box({hx - knob, hy - knob, 2 * knob, 2 * knob}, {1, 1, 1, 0.85f},
            {0.85f, 0.85f, 0.9f, 0.85f}, knob);
    }
}

void UiRenderer::quad(const float (&corners)[4][2], const float (&uvs)[4][2],
                      const Color (&colors)[4], const Rect& r, float radius, Kind kind) {
    // What cannot be seen is not drawn: invisible panels that only hold others cover much of
    // the screen, and a software renderer pays for every pixel of them.
    if (std::all_of(std::begin(colors), std::end(colors),
                    [&](const Color& c) { return toByte(c.a * opacity_) == 0; }))
        return;
    // Local coordinates are measured from the centre of r, the shape itself, which can be smaller
    // or larger than the quad drawn.
    const float cx = r.x + r.width * 0.5f, cy = r.y + r.height * 0.5f;
    UiVertex v[4];
    // The radius is held to half the shorter side: a 100 by 20 box asking for 18 gets 10.
    for (int i = 0; i < 4; ++i)
        v[i] = {corners[i][0],
                corners[i][1],
                uvs[i][0],
                uvs[i][1],
                {toByte(colors[i].r), toByte(colors[i].g), toByte(colors[i].b),
                 toByte(colors[i].a * opacity_)},
                corners[i][0] - cx,
                corners[i][1] - cy,
                r.width * 0.5f,
                r.height * 0.5f,
                std::min(radius, std::min(r.width, r.height) * 0.5f),
                float(kind)};
    // Two triangles sharing the diagonal from corner 0 to corner 2, so corners must be given in
    // order around the quad.
    vertices_.insert(vertices_.end(), {v[0], v[1], v[2], v[0], v[2], v[3]});
}

void UiRenderer::box(const Rect& r, Color top, Color bottom, float radius, Kind kind) {
    if (r.width <= 0 || r.height <= 0) return;
    // One pixel of margin so that the edge's smoothing is not cut off.
    const float x0 = r.x - 1, y0 = r.y - 1, x1 = r.x + r.width + 1, y1 = r.y + r.height + 1;
    const float corners[4][2] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
    const float uvs[4][2] = {{0, 0}, {0, 0}, {0, 0}, {0, 0}};
    // In the order of the corners: the first two lie on the lower edge.
    const Color colors[4] = {bottom, bottom, top, top};
    quad(corners, uvs, colors, r, radius, kind);
}

void UiRenderer::image(const Rect& r, Color tint, GLuint texture) {
    if (r.width <= 0 || r.height <= 0) return;
    // Must come before the quad is added, or its vertices would be counted into the previous
    // image's batch.
    if (texture != currentImage_) flushTo(texture);
    const float corners[4][2] = {
        {r.x, r.y}, {r.x + r.width, r.y}, {r.x + r.width, r.y + r.height}, {r.x, r.y + r.height}};
    const float uvs[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    const Color colors[4] = {tint, tint, tint, tint};
    // The shape is given one pixel larger on each side than the quad, so the edge's smoothing
    // falls outside the picture.
    quad(corners, uvs, colors, inset(r, -1, -1), 0, kImage);
}

void UiRenderer::text(const std::string& content, const Rect& r, float size, Color color,
                      Label::Align align) {
    if (content.empty() || color.a <= 0) return;
    // Can bring new glyphs into the atlas, which is why draw compares generations after building.
    const TextBlock block = layoutText(fonts_, content, size, r, align);
    const Color colors[4] = {color, color, color, color};
    for (const TextQuad& q : block.quads) {
        const float corners[4][2] = {{q.x0, q.y0}, {q.x1, q.y0}, {q.x1, q.y1}, {q.x0, q.y1}};
        const float uvs[4][2] = {{q.u0, q.v0}, {q.u1, q.v0}, {q.u1, q.v1}, {q.u0, q.v1}};
        // No flushTo is needed: the atlas stays on unit 0 for every batch, so text can share a
        // batch with boxes and an image.
        quad(corners, uvs, colors, {q.x0, q.y0, q.x1 - q.x0, q.y1 - q.y0}, 0, kText);
    }
}

}  // namespace platform::render
