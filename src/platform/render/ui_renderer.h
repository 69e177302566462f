#pragma once
// Draws the UI over the picture at the screen's full resolution: panels, images, buttons (normal,
// pressed and disabled looks), labels, sliders and the on-screen joystick, batched into as few
// draw calls as the images allow.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/render/font.h"
#include "platform/render/gl_program.h"
#include "platform/render/gpu_resources.h"
#include "platform/render/scene_renderer.h"
#include "platform/render/ui_layout.h"

namespace platform::render {

struct UiVertex {
    float x, y, u, v;
    std::uint8_t rgba[4];
    float localX, localY;
    float halfWidth, halfHeight, radius, kind;
};

class UiRenderer {
public:
    UiRenderer(DrawCounter& counter, TextureCache& textures, FontSet& fonts);
    ~UiRenderer();
    UiRenderer(const UiRenderer&) = delete;
    UiRenderer& operator=(const UiRenderer&) = delete;

    void draw(const UiLayout& layout, int width, int height) {
        draw(layout.items(), width, height);
    }
    // Elements laid out by the caller (an overlay of the window); items may have no object.
    void draw(const std::vector<UiItem>& items, int width, int height);

private:
    enum Kind { kBox = 0, kText = 1, kImage = 2, kRing = 3 };

    void build(const std::vector<UiItem>& items);
    void drawItem(const UiItem& item);
    void box(const Rect& r, Color top, Color bottom, float radius, Kind kind = kBox);
    void image(const Rect& r, Color tint, GLuint texture);
    void text(const std::string& text, const Rect& r, float size, Color color, Label::Align align);
    void quad(const float (&corners)[4][2], const float (&uvs)[4][2], const Color (&colors)[4],
              const Rect& r, float radius, Kind kind);
    void flushTo(GLuint texture);
    void uploadAtlas();

    DrawCounter& counter_;
    TextureCache& textures_;
    FontSet& fonts_;
    GlProgram program_;
    GLuint vao_ = 0, buffer_ = 0, atlas_ = 0;
    std::uint64_t atlasGeneration_ = 0;

    struct Batch {
        GLuint image;
        std::size_t first, count;
    };
    std::vector<UiVertex> vertices_;
    std::vector<Batch> batches_;
    GLuint currentImage_ = 0;
};

}  // namespace platform::render
