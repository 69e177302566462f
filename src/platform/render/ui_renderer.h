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
#include "platform/ui/ui_layout.h"

namespace platform::render {

struct UiVertex {
    float x, y, u, v;
    std::uint8_t rgba[4];
    float localX, localY;
    float halfWidth, halfHeight, radius, kind;
};

// One element to draw in this call; the pointers need only last as long as the call.
struct UiDrawItem {
    const UiElement* element;
    const Object* object;  // whose children hold a button's caption; nullptr for overlays
    Rect rect;
    float scale;
    float opacity = 1;
};

class UiRenderer {
public:
    UiRenderer(DrawCounter& counter, TextureCache& textures, FontSet& fonts);
    ~UiRenderer();
    UiRenderer(const UiRenderer&) = delete;
    UiRenderer& operator=(const UiRenderer&) = delete;

    // The layout's elements that are still there.
    void draw(const UiLayout& layout, int width, int height);
    // Elements laid out by the caller (an overlay of the window).
    void draw(const std::vector<UiDrawItem>& items, int width, int height);

private:
    enum Kind { kBox = 0, kText = 1, kImage = 2, kRing = 3 };

    void build(const std::vector<UiDrawItem>& items, int width, int height);
    void drawItem(const UiDrawItem& item);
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
    std::vector<UiDrawItem> layoutItems_;
    std::vector<UiVertex> vertices_;
    std::vector<Batch> batches_;
    GLuint currentImage_ = 0;
    float opacity_ = 1;  // of the item being drawn
    Rect canvas_;        // of the picture being built
};

}  // namespace platform::render
