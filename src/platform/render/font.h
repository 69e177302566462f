#pragma once
// Text for the UI, drawn from TrueType fonts as signed distance fields so that one rasterised
// glyph stays sharp at every size. Fonts are tried in order for each character (Latin and
// Cyrillic from the first, Chinese and Japanese from the fallback); a character no font has shows
// as the first font's missing-glyph box. With no font at all, text is still drawn, in a plain
// built-in face (ASCII only), so that a broken installation shows its labels.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/core/ui_element.h"

namespace platform::render {

// Malformed UTF-8 reads as U+FFFD, one per bad byte; it never stops the text.
std::u32string decodeUtf8(std::string_view text);

struct Glyph {
    int atlasX = 0, atlasY = 0, width = 0, height = 0;  // atlas pixels, rows from the top
    float offsetX = 0, offsetY = 0;  // from the pen to the bitmap's top-left, base pixels, y down
    float advance = 0;               // base pixels
};

// A rectangle of the text and the part of the atlas it shows.
struct TextQuad {
    float x0, y0, x1, y1;  // screen pixels, y up
    float u0, v0, u1, v1;
};

struct TextBlock {
    std::vector<TextQuad> quads;
    float pixelSize = 0;  // after shrinking to fit
    float width = 0, height = 0;
};

class FontSet {
public:
    static constexpr float kBasePixels = 40;  // glyphs are rasterised once, at this height
    static constexpr int kPadding = 6;        // distance field margin around each glyph
    static constexpr int kAtlasSize = 2048;

    FontSet();
    ~FontSet();
    FontSet(const FontSet&) = delete;
    FontSet& operator=(const FontSet&) = delete;

    // Adds a font after those already there; a file that cannot be read is logged, not added.
    bool add(const std::filesystem::path& file);
    bool empty() const { return fonts_.empty(); }
    std::size_t fontCount() const { return fonts_.size(); }

    // The glyph for a character, rasterised into the atlas on first use; nullptr without fonts.
    const Glyph* glyph(char32_t codepoint);
    // Which font draws `codepoint`: its index, or -1 when none has it.
    int fontFor(char32_t codepoint) const;
    float lineHeight() const;  // base pixels
    float ascent() const;      // base pixels

    // One channel, kAtlasSize squared, rows from the top. A block of solid ink sits at (0, 0).
    const std::vector<std::uint8_t>& atlas() const { return atlas_; }
    // Rows of the atlas changed since the last call: [firstRow, endRow); empty when none.
    std::pair<int, int> takeDirtyRows();
    // Grows each time the atlas fills up and starts over (quads made before it are stale).
    std::uint64_t generation() const { return generation_; }

private:
    struct Font;
    bool pack(int width, int height, int& x, int& y);
    void clearAtlas();

    std::vector<std::unique_ptr<Font>> fonts_;
    std::unordered_map<char32_t, Glyph> glyphs_;
    std::vector<std::uint8_t> atlas_;
    int shelfX_ = 0, shelfY_ = 0, shelfHeight_ = 0;
    int dirtyBegin_ = 0, dirtyEnd_ = 0;
    std::uint64_t generation_ = 0;
};

// The lines `text` wraps into at `maxWidth` base pixels: breaks at spaces, between Chinese or
// Japanese characters (a katakana word stays whole; closing marks and small kana never begin a
// line, opening brackets never end one).
std::vector<std::u32string> wrapLines(FontSet& fonts, const std::u32string& text, float maxWidth);

// Lays `text` out in `box`: lines break at '\n', wrap at spaces (between any two characters of
// Chinese or Japanese text), are centred vertically and aligned as asked; a text too big for the
// box shrinks, down to half its size, before it overflows.
TextBlock layoutText(FontSet& fonts, std::string_view text, float pixelSize, const Rect& box,
                     Label::Align align);

}  // namespace platform::render
