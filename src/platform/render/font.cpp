/*
 * Turns UTF-8 text into positioned quads over a single-channel glyph atlas. layoutText() decodes
 * the bytes, wraps them into lines by measuring characters through FontSet::glyph(), shrinks the
 * size if the box is too small, and emits a quad per visible glyph. Measuring and drawing share
 * one cache, so a first measurement already rasterises the glyph, packs it and widens the dirty
 * rows. Filling the atlas empties that cache and makes earlier Glyph pointers and quads stale.
 * Without fonts a separate path draws the built-in face from the atlas's solid block.
 */
#include "platform/render/font.h"

#include <algorithm>
#include <cmath>
#include <fstream>

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#include <stb/stb_easy_font.h>
#pragma GCC diagnostic pop
#include <stb/stb_truetype.h>

#include "platform/base/log.h"

namespace platform::render {

std::u32string decodeUtf8(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The high bits of the lead byte give the length: 0xE3 >> 4 is 0xE, so three bytes. A
        // stray continuation byte such as 0x80 matches nothing and gets 0, which fails below.
        const int length = lead < 0x80           ? 1
                           : (lead >> 5) == 0x6  ? 2
                           : (lead >> 4) == 0xE  ? 3
                           : (lead >> 3) == 0x1E ? 4
                                                 : 0;
        char32_t cp = length == 1   ? lead
                      : length == 2 ? lead & 0x1F
                      : length == 3 ? lead & 0x0F
                                    : lead & 0x07;
        // A sequence cut off by the end of the text fails here, before the loop would read past
        // it.
        bool ok = length > 0 && i + length <= text.size();
        for (int k = 1; ok && k < length; ++k) {
            const auto c = static_cast<unsigned char>(text[i + k]);
            ok = (c & 0xC0) == 0x80;
            cp = (cp << 6) | (c & 0x3F);
        }
        // Overlong forms, surrogates and values past U+10FFFF are not characters.
        static constexpr char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
        ok = ok && cp >= kLeast[length] && cp <= 0x10FFFF && !(cp >= 0xD800 && cp <= 0xDFFF);
        out.push_back(ok ? cp : U'\uFFFD');
        // After a failure only the lead is skipped, so a good character right behind a broken
        // sequence is still read.
        i += ok ? length : 1;
    }
    return out;
}

// stbtt_fontinfo keeps a pointer into `data`, so the bytes must stay in place for as long as
// `info` is used.
struct FontSet::Font {
    std::vector<unsigned char> data;
    stbtt_fontinfo info{};
    float scale = 1;  // to kBasePixels
};

namespace {

constexpr int kSolidBlock = 4;  // the solid ink block in the atlas corner
constexpr std::size_t kMaxFontBytes = 64u << 20;

}  // namespace

FontSet::FontSet() : atlas_(std::size_t(kAtlasSize) * kAtlasSize, 0) {
    clearAtlas();
}
FontSet::~FontSet() = default;

bool FontSet::add(const std::filesystem::path& file) {
    auto fail = [&](const std::string& why) {
        Log::write("render", "font " + file.string() + " not used: " + why);
        return false;
    };
    std::error_code ec;
    const auto size = std::filesystem::file_size(file, ec);
    if (ec) return fail("it cannot be found");
    if (size < 12 || size > kMaxFontBytes) return fail("it is not a font of a usable size");
    std::ifstream in(file, std::ios::binary);
    auto font = std::make_unique<Font>();
    font->data.resize(size);
    if (!in.read(reinterpret_cast<char*>(font->data.data()), std::streamsize(size)))
        return fail("it cannot be read");
    const int offset = stbtt_GetFontOffsetForIndex(font->data.data(), 0);
    if (offset < 0 || !stbtt_InitFont(&font->info, font->data.data(), offset))
        return fail("it is not a TrueType font");
    font->scale = stbtt_ScaleForPixelHeight(&font->info, kBasePixels);
    fonts_.push_back(std::move(font));
    return true;
}

// Earlier fonts win; glyph index 0 is the missing-glyph box, so it counts as not found.
int FontSet::fontFor(char32_t codepoint) const {
    for (std::size_t i = 0; i < fonts_.size(); ++i)
        if (stbtt_FindGlyphIndex(&fonts_[i]->info, static_cast<int>(codepoint)) != 0)
            return static_cast<int>(i);
    return -1;
}

float FontSet::ascent() const {
    if (fonts_.empty()) return kBasePixels * 0.8f;
    int a, d, gap;
    stbtt_GetFontVMetrics(&fonts_[0]->info, &a, &d, &gap);
    return a * fonts_[0]->scale;
}

// The descent d is negative, so subtracting it adds. With a = 800, d = -200 and gap = 100 the
// scale is 40 / 1000 = 0.04 and the line is 44 base pixels high.
float FontSet::lineHeight() const {
    if (fonts_.empty()) return kBasePixels;
    int a, d, gap;
    stbtt_GetFontVMetrics(&fonts_[0]->info, &a, &d, &gap);
    return (a - d + gap) * fonts_[0]->scale;
}

// Also the constructor's set-up, so generation_ starts at 1. Marking all rows dirty makes the next
// takeDirtyRows() return the whole atlas, old glyphs wiped and solid block included.
void FontSet::clearAtlas() {
    std::fill(atlas_.begin(), atlas_.end(), 0);
    for (int y = 0; y < kSolidBlock; ++y)
        for (int x = 0; x < kSolidBlock; ++x) atlas_[std::size_t(y) * kAtlasSize + x] = 255;
    glyphs_.clear();
    shelfX_ = kSolidBlock + 1;
    shelfY_ = 0;
    shelfHeight_ = kSolidBlock;
    dirtyBegin_ = 0;
    dirtyEnd_ = kAtlasSize;
    ++generation_;
}

// Fills shelves from left to right, with one empty pixel between neighbours. At shelfX_ = 2030 a
// glyph 30 wide would end at 2060, past 2048, so a new shelf opens below the tallest glyph of the
// last. When false is returned, x and y are not set.
bool FontSet::pack(int width, int height, int& x, int& y) {
    if (width > kAtlasSize || height > kAtlasSize) return false;
    if (shelfX_ + width > kAtlasSize) {
        shelfY_ += shelfHeight_ + 1;
        shelfX_ = 0;
        shelfHeight_ = 0;
    }
    if (shelfY_ + height > kAtlasSize) return false;
    x = shelfX_;
    y = shelfY_;
    shelfX_ += width + 1;
    shelfHeight_ = std::max(shelfHeight_, height);
    return true;
}

const Glyph* FontSet::glyph(char32_t codepoint) {
    if (fonts_.empty()) return nullptr;
    if (const auto it = glyphs_.find(codepoint); it != glyphs_.end()) return &it->second;
    const int index = fontFor(codepoint);
    const Font& font = *fonts_[std::max(index, 0)];
    const int glyphIndex =
        index < 0 ? 0 : stbtt_FindGlyphIndex(&font.info, static_cast<int>(codepoint));
    Glyph g;
    int advance, bearing;
    stbtt_GetGlyphHMetrics(&font.info, glyphIndex, &advance, &bearing);
    g.advance = advance * font.scale;
    int w = 0, h = 0, xoff = 0, yoff = 0;
    // The outline sits at 128 and the value falls by 128 / 6, about 21.3, per pixel, reaching 0 at
    // the edge of the 6-pixel padding. A glyph without a shape, such as the space, yields null and
    // keeps width 0 and only its advance.
    unsigned char* sdf = stbtt_GetGlyphSDF(&font.info, font.scale, glyphIndex, kPadding, 128,
                                           128.0f / kPadding, &w, &h, &xoff, &yoff);
    if (sdf) {
        int x, y;
        if (!pack(w, h, x, y)) {
            Log::write("render", "the glyph atlas is full; emptying it for the glyphs to come");
            clearAtlas();
            pack(w, h, x, y);
        }
        for (int row = 0; row < h; ++row)
            std::copy_n(sdf + std::size_t(row) * w, w,
                        atlas_.begin() + std::ptrdiff_t(y + row) * kAtlasSize + x);
        stbtt_FreeSDF(sdf, nullptr);
        g.atlasX = x;
        g.atlasY = y;
        g.width = w;
        g.height = h;
        g.offsetX = static_cast<float>(xoff);
        g.offsetY = static_cast<float>(yoff);
        dirtyBegin_ = std::min(dirtyBegin_, y);
        dirtyEnd_ = std::max(dirtyEnd_, y + h);
    }
    return &glyphs_.emplace(codepoint, g).first->second;
}

// Resets to an inverted range, begin 2048 and end 0, so that the next glyph's min and max set both
// ends.
std::pair<int, int> FontSet::takeDirtyRows() {
    const std::pair<int, int> rows{dirtyBegin_, dirtyEnd_};
    dirtyBegin_ = kAtlasSize;
    dirtyEnd_ = 0;
    return rows.first < rows.second ? rows : std::pair<int, int>{0, 0};
}

namespace {

// Korean syllables (from U+AC00) lie outside these ranges, so Korean wraps at spaces like Latin.
// Katakana lies inside them, which is why unitEnd() tests isKatakana() first.
bool breaksAnywhere(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x2FFFF);
}

struct Line {
    std::u32string text;
    float width = 0;  // base pixels
};

// A katakana word (a loanword such as a character's name) reads as one word: it wraps whole.
bool isKatakana(char32_t c) {
    return (c >= 0x30A0 && c <= 0x30FF) || (c >= 0x31F0 && c <= 0x31FF) ||
           (c >= 0xFF66 && c <= 0xFF9F);
}

// Closing marks, small kana and the long-vowel mark never begin a line in Chinese or Japanese;
// opening brackets never end one.
bool neverStartsALine(char32_t c) {
    static constexpr std::u32string_view kMarks =
        U"、。，．・：；？！ー）」』】〕〉》〙〗”’ゝゞヽヾ々ぁぃぅぇぉっゃゅょゎァィゥェォッャュョ"
        U"ヮヵヶ"
        U"！），．：；？";
    return kMarks.find(c) != std::u32string_view::npos;
}

bool neverEndsALine(char32_t c) {
    static constexpr std::u32string_view kMarks = U"（「『【〔〈《〘〖“‘（";
    return kMarks.find(c) != std::u32string_view::npos;
}

float advanceOf(FontSet& fonts, char32_t c) {
    const Glyph* g = fonts.glyph(c);
    return g ? g->advance : 0;
}

void trimTrailingSpaces(FontSet& fonts, Line& line) {
    while (!line.text.empty() && line.text.back() == U' ') {
        line.width -= advanceOf(fonts, U' ');
        line.text.pop_back();
    }
}

// The end of the unit that begins at `i` and must stay on one line: a run of spaces, a word, a
// katakana word, or one other Chinese or Japanese character, with the marks that may not be
// parted from it.
std::size_t unitEnd(const std::u32string& text, std::size_t i) {
    const std::size_t n = text.size();
    std::size_t j = i + 1;
    if (text[i] == U' ') {
        while (j < n && text[j] == U' ') ++j;
        return j;
    }
    if (isKatakana(text[i]))
        while (j < n && isKatakana(text[j])) ++j;
    else if (!breaksAnywhere(text[i]))
        while (j < n && text[j] != U' ' && !breaksAnywhere(text[j])) ++j;
    // An opening mark at the end pulls in the whole next unit: "（東京）" splits into "（東" and "京）".
    if (j < n && neverEndsALine(text[j - 1]) && text[j] != U' ') return unitEnd(text, j);
    while (j < n && neverStartsALine(text[j])) ++j;
    return j;
}

// Greedy wrapping of one paragraph by units. A unit wider than the line stays whole.
void wrapParagraph(FontSet& fonts, const std::u32string& paragraph, float maxWidth,
                   std::vector<Line>& lines) {
    Line line;
    // Set at the first break, so the paragraph's own indent is kept while spaces that land at the
    // start of a later line are dropped.
    bool wrapped = false;
    const std::size_t n = paragraph.size();
    for (std::size_t i = 0, j = 0; i < n; i = j) {
        const bool space = paragraph[i] == U' ';
        j = unitEnd(paragraph, i);
        float width = 0;
        for (std::size_t k = i; k < j; ++k) width += advanceOf(fonts, paragraph[k]);
        // Spaces never cause a break; they may run past the edge and are trimmed. With maxWidth
        // 100, a word of 60, a space of 10 and a word of 50, 70 + 50 is too wide, so the line ends
        // at 60.
        if (!space && !line.text.empty() && line.width + width > maxWidth) {
            trimTrailingSpaces(fonts, line);
            lines.push_back(std::move(line));
            // Moving leaves the old width behind, so the line is reset whole.
            line = {};
            wrapped = true;
        }
        if (space && line.text.empty() && wrapped) continue;  // no indent after a wrap
        line.text.append(paragraph, i, j - i);
        line.width += width;
    }
    // An empty paragraph still adds one empty line, which gives blank lines their height.
    trimTrailingSpaces(fonts, line);
    lines.push_back(std::move(line));
}

// The text holds one paragraph more than it has newlines, so even empty text gives a line.
// Dropping '\r' lets CRLF text wrap the same.
std::vector<Line> wrap(FontSet& fonts, const std::u32string& text, float maxWidth) {
    std::vector<Line> lines;
    std::u32string paragraph;
    for (char32_t c : text) {
        if (c == U'\n') {
            wrapParagraph(fonts, paragraph, maxWidth, lines);
            paragraph.clear();
        } else if (c != U'\r') {
            paragraph.push_back(c);
        }
    }
    wrapParagraph(fonts, paragraph, maxWidth, lines);
    return lines;
}

}  // namespace

std::vector<std::u32string> wrapLines(FontSet& fonts, const std::u32string& text, float maxWidth) {
    std::vector<std::u32string> out;
    for (auto& line : wrap(fonts, text, maxWidth)) out.push_back(std::move(line.text));
    return out;
}

namespace {

// Text wider than the box starts left of it when centred or right-aligned. For a box at 10, 100
// wide, and text of 60, left, right and centre start at 10, 50 and 30.
float alignedX(const Rect& box, float width, Label::Align align) {
    switch (align) {
        case Label::Align::Left:
            return box.x;
        case Label::Align::Right:
            return box.x + box.width - width;
        case Label::Align::Center:
            break;
    }
    return box.x + (box.width - width) * 0.5f;
}

TextBlock layoutWithFonts(FontSet& fonts, const std::u32string& text, float pixelSize,
                          const Rect& box, Label::Align align) {
    const float base = FontSet::kBasePixels;
    float size = pixelSize;
    std::vector<Line> lines;
    // Shrink in steps until the text fits, down to half the asked size.
    for (int attempt = 0;; ++attempt) {
        const float k = size / base;
        lines = wrap(fonts, text, box.width / k);
        float widest = 0;
        for (const auto& l : lines) widest = std::max(widest, l.width * k);
        const float height = lines.size() * fonts.lineHeight() * k;
        // Half a pixel of slack absorbs rounding. The size goes down by factors 1, 0.9, 0.81 and
        // so on; 0.9^7 = 0.478 is raised to 0.5, so the eighth try is at half size and is taken
        // whether it fits or not.
        if ((widest <= box.width + 0.5f && height <= box.height + 0.5f) || attempt >= 7) break;
        size = std::max(pixelSize * 0.5f, size * 0.9f);
    }
    TextBlock block;
    block.pixelSize = size;
    const float k = size / base;
    const float lineHeight = fonts.lineHeight() * k;
    block.height = lines.size() * lineHeight;
    // y grows upwards, so the first baseline lies one ascent below the top of the centred block: a
    // box from 0 to 100, a block of 40 and an ascent of 28 give 50 + 20 - 28 = 42.
    float baseline = box.y + box.height * 0.5f + block.height * 0.5f - fonts.ascent() * k;
    const float inv = 1.0f / FontSet::kAtlasSize;
    for (const auto& line : lines) {
        float pen = alignedX(box, line.width * k, align);
        block.width = std::max(block.width, line.width * k);
        for (char32_t c : line.text) {
            const Glyph* g = fonts.glyph(c);
            if (!g) continue;
            if (g->width > 0) {
                // offsetY counts down from the baseline, so -30 puts the top 30 above it. The
                // atlas has its first row on top, so y0 at the bottom takes the larger v.
                const float x0 = pen + g->offsetX * k, y1 = baseline - g->offsetY * k;
                block.quads.push_back({x0, y1 - g->height * k, x0 + g->width * k, y1,
                                       g->atlasX * inv, (g->atlasY + g->height) * inv,
                                       (g->atlasX + g->width) * inv, g->atlasY * inv});
            }
            pen += g->advance * k;
        }
        baseline -= lineHeight;
    }
    return block;
}

// Without fonts: the built-in face's blocks, drawn with the atlas's solid ink.
TextBlock layoutBuiltin(const std::u32string& text, float pixelSize, const Rect& box,
                        Label::Align align) {
    std::string ascii;
    for (char32_t c : text) ascii.push_back(c == U'\n' || (c >= 0x20 && c < 0x7F) ? char(c) : '?');
    std::vector<std::string> lines{""};
    for (char c : ascii) {
        if (c == '\n')
            lines.emplace_back();
        else
            lines.back().push_back(c);
    }
    constexpr float kCellHeight = 12;  // the face's line height in its own units
    float k = pixelSize / kCellHeight;
    float widest = 0;
    for (auto& l : lines) widest = std::max<float>(widest, stb_easy_font_width(l.data()));
    // Only the width shrinks the text here, and lines are not wrapped. With widest 100 and k 2, a
    // box of 150 gives 1.5, while one of 80 stops at half, 1. An empty text has widest 0 and skips
    // the division.
    if (widest * k > box.width && widest > 0) k = std::max(k * 0.5f, box.width / widest);
    TextBlock block;
    block.pixelSize = k * kCellHeight;
    block.height = lines.size() * kCellHeight * k;
    block.width = widest * k;
    // The middle of the 4-pixel solid block, so filtering reads nothing but ink.
    const float solid = 2.0f / FontSet::kAtlasSize;
    float top = box.y + box.height * 0.5f + block.height * 0.5f;
    std::vector<float> buffer(std::size_t{16} * 600);  // room for 600 blocks a line
    for (auto& l : lines) {
        const float left = alignedX(box, stb_easy_font_width(l.data()) * k, align);
        const int quads = stb_easy_font_print(0, 0, l.data(), nullptr, buffer.data(),
                                              static_cast<int>(buffer.size() * sizeof(float)));
        for (int q = 0; q < quads; ++q) {
            const float* v = &buffer[std::size_t(q) * 16];  // four vertices of x, y, z, colour
            // Vertices 0 and 2 are opposite corners, four floats each, hence v[0], v[1] and v[8],
            // v[9]. The face counts y downwards, so its values are taken off `top`.
            const float x0 = left + v[0] * k, x1 = left + v[8] * k;
            const float y0 = top - v[9] * k, y1 = top - v[1] * k;
            block.quads.push_back({x0, y0, x1, y1, solid, solid, solid, solid});
        }
        top -= kCellHeight * k;
    }
    return block;
}

}  // namespace

TextBlock layoutText(FontSet& fonts, std::string_view text, float pixelSize, const Rect& box,
                     Label::Align align) {
    const std::u32string decoded = decodeUtf8(text);
    if (fonts.empty()) return layoutBuiltin(decoded, pixelSize, box, align);
    // At least one pixel, since layoutWithFonts() divides by the scale made from this size.
    return layoutWithFonts(fonts, decoded, std::max(1.0f, pixelSize), box, align);
}

}  // namespace platform::render
