/*
 * Checks the path text takes from bytes to positioned quads: UTF-8 is decoded to code points, a
 * font is picked for a code point, its glyph is drawn into an atlas, and layout wraps, shrinks and
 * aligns the result. The fixture loads two installed fonts in a fixed order, because the expected
 * font numbers are positions in that order, and its tests are skipped when the files are absent.
 * Decoding and the built-in face are tested without installed fonts.
 */
#include "platform/render/font.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/base/log.h"
#include "support/temp_dir.h"

namespace {

using platform::Label;
using platform::Rect;
using platform::render::decodeUtf8;
using platform::render::FontSet;
using platform::render::layoutText;
using platform::render::TextBlock;

struct Utf8Case {
    const char* name;
    std::string bytes;
    std::u32string expected;
};

class Utf8Test : public ::testing::TestWithParam<Utf8Case> {};

// Replacement marks are counted by bad byte, not by broken character: the cut-off pair E4 BD gives
// two. Decoded naively, C0 AF would become 2F (a slash), ED A0 80 the surrogate D800, and F4 90 80
// 80 would become 110000, one past the last code point.
TEST_P(Utf8Test, DecodesCharactersAndReplacesEachBadByte) {
    EXPECT_EQ(decodeUtf8(GetParam().bytes), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, Utf8Test,
    ::testing::Values(Utf8Case{"ascii", "Run 42", U"Run 42"}, Utf8Case{"cyrillic", "Жми", U"Жми"},
                      Utf8Case{"chinese", "你好", U"你好"},
                      Utf8Case{"four_bytes", "\xF0\x9F\x98\x80", U"\U0001F600"},
                      Utf8Case{"stray_continuation", "a\x80z", U"a\uFFFDz"},
                      Utf8Case{"truncated", "a\xE4\xBD", U"a\uFFFD\uFFFD"},
                      Utf8Case{"overlong_slash", "\xC0\xAF", U"\uFFFD\uFFFD"},
                      Utf8Case{"surrogate", "\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},
                      Utf8Case{"beyond_unicode", "\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"}),
    [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

const std::filesystem::path kLatin = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
const std::filesystem::path kFallback = "/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf";

class FontSetTest : public ::testing::Test {
protected:
    FontSet fonts;
    void SetUp() override {
        if (!std::filesystem::exists(kLatin) || !std::filesystem::exists(kFallback))
            GTEST_SKIP()
                << "the bundled fonts are not installed (fonts-dejavu-core, fonts-droid-fallback)";
        // The order of these two calls fixes the numbers fontFor returns: 0 for the Latin font, 1
        // for the fallback.
        ASSERT_TRUE(fonts.add(kLatin));
        ASSERT_TRUE(fonts.add(kFallback));
    }
    // A block without quads yields -1e9, so an upper-bound check on it passes; pair such a check
    // with one that proves something was laid out.
    static float right(const TextBlock& b) {
        float r = -1e9f;
        for (const auto& q : b.quads) r = std::max(r, q.x1);
        return r;
    }
    static float left(const TextBlock& b) {
        float l = 1e9f;
        for (const auto& q : b.quads) l = std::min(l, q.x0);
        return l;
    }
};

TEST_F(FontSetTest, EachScriptComesFromTheFontThatHasIt) {
    EXPECT_EQ(fonts.fontFor(U'R'), 0);
    EXPECT_EQ(fonts.fontFor(U'Ж'), 0);
    EXPECT_EQ(fonts.fontFor(U'你'), 1);
    EXPECT_EQ(fonts.fontFor(U'こ'), 1);
    // The text laid out below is this same character: the bytes F3 A0 80 81 decode to U+E0001.
    EXPECT_EQ(fonts.fontFor(U'\U000E0001'), -1);
    // A character no font has still takes room (the missing-glyph box) instead of vanishing.
    const TextBlock missing =
        layoutText(fonts, "\xF3\xA0\x80\x81", 40, {0, 0, 400, 100}, Label::Align::Center);
    EXPECT_EQ(missing.quads.size(), 1u);
}

TEST_F(FontSetTest, GlyphsAreRasterisedOnceIntoTheAtlas) {
    // Empties the pending range first, so that the rows read after glyph() belong to 'A' alone.
    // Taking the range also resets it, which is why the repeated lookup must leave {0, 0}.
    fonts.takeDirtyRows();
    const auto* a = fonts.glyph(U'A');
    ASSERT_TRUE(a);
    const auto rows = fonts.takeDirtyRows();
    EXPECT_LT(rows.first, rows.second);
    EXPECT_EQ(fonts.glyph(U'A'), a);
    EXPECT_EQ(fonts.takeDirtyRows(), (std::pair<int, int>{0, 0}));
    // The atlas is stored row by row with kAtlasSize entries to a row, so the pixel at (x, y) is
    // entry y * kAtlasSize + x.
    int ink = 0;
    for (int y = a->atlasY; y < a->atlasY + a->height; ++y)
        for (int x = a->atlasX; x < a->atlasX + a->width; ++x)
            ink += fonts.atlas()[std::size_t(y) * FontSet::kAtlasSize + x] > 128;
    EXPECT_GT(ink, 20);
}

TEST_F(FontSetTest, LongTextWrapsInsideItsBoxAtSpacesOrBetweenChineseCharacters) {
    const Rect box{0, 0, 200, 400};
    // The Chinese sentence has no spaces, so it can fit only if lines may break between
    // characters.
    for (const char* text :
         {"The quick brown fox jumps over the lazy dog", "这是一个很长的中文句子需要换行显示"}) {
        const TextBlock b = layoutText(fonts, text, 32, box, Label::Align::Left);
        EXPECT_GT(b.height, 60) << text;  // more than one line
        // Quads carry the distance field's margin around the ink.
        const float margin = FontSet::kPadding * 32 / FontSet::kBasePixels + 2;
        EXPECT_LE(right(b), box.width + margin) << text;
        EXPECT_GE(left(b), -margin) << text;
        // The box is tall enough for the wrapped lines, so the size must stay as asked instead of
        // shrinking.
        EXPECT_FLOAT_EQ(b.pixelSize, 32) << text;
    }
}

// Japanese wraps between characters, but not before a closing mark or small kana, not after an
// opening bracket, and not inside a katakana word.
TEST_F(FontSetTest, JapaneseWrapsBetweenWordsAndKeepsItsMarksWithThem) {
    const float em = fonts.glyph(U'あ')->advance;
    struct Case {
        std::u32string text;
        float widthInCharacters;
        std::vector<std::u32string> lines;
    };
    // At 4.5 characters, four fit. In the first case the fifth is a comma that may not start a
    // line, so the last あ moves down with it: three characters, then four. The katakana word is
    // six characters long and stays whole although it is wider than the line.
    const Case cases[] = {
        {U"ああああ、いい", 4.5f, {U"あああ", U"あ、いい"}},
        {U"あああっといい", 3.5f, {U"ああ", U"あっと", U"いい"}},
        {U"あいキャラクター", 4.5f, {U"あい", U"キャラクター"}},
        {U"あいう「えお」", 4.5f, {U"あいう", U"「えお」"}},
        {U"これはテストです", 20, {U"これはテストです"}},
    };
    for (const Case& c : cases) {
        const auto lines = wrapLines(fonts, c.text, em * c.widthInCharacters);
        EXPECT_EQ(lines, c.lines) << c.widthInCharacters;
    }
}

TEST_F(FontSetTest, TextTooBigForItsBoxShrinksDownToHalfAndIsAligned) {
    const TextBlock fits = layoutText(fonts, "12345", 64, {0, 0, 140, 80}, Label::Align::Right);
    EXPECT_LT(fits.pixelSize, 64);
    EXPECT_GE(fits.pixelSize, 32);
    EXPECT_NEAR(right(fits), 140, 4);
    // Ten digits cannot fit a 20 by 20 box, so shrinking stops at the floor, half of 64.
    const TextBlock huge = layoutText(fonts, "1234567890", 64, {0, 0, 20, 20}, Label::Align::Left);
    EXPECT_FLOAT_EQ(huge.pixelSize, 32);
    // The box starts at x = 100 and is 200 wide, so its middle is at 200.
    const TextBlock centred = layoutText(fonts, "Go", 40, {100, 0, 200, 80}, Label::Align::Center);
    EXPECT_NEAR((left(centred) + right(centred)) / 2, 200, 4);
}

TEST(FontFallback, WithoutFontsTextIsStillDrawnInTheBuiltInFace) {
    platform::Log::clear();
    FontSet fonts;
    EXPECT_FALSE(fonts.add("/nonexistent/NoSuchFont.ttf"));
    EXPECT_TRUE(platform::Log::contains("NoSuchFont.ttf not used: it cannot be found"));
    const support::TempDir folder{"drift-font"};
    const auto garbage = folder.write("garbage-font.ttf", std::string(4096, 'x'));
    EXPECT_FALSE(fonts.add(garbage));
    ASSERT_TRUE(fonts.empty());
    const TextBlock b = layoutText(fonts, "Retry ?", 24, {0, 0, 300, 60}, Label::Align::Center);
    // The text has seven characters, so more than ten quads means that a built-in letter can take
    // several quads, unlike a glyph from the atlas.
    EXPECT_GT(b.quads.size(), 10u);
    for (const auto& q : b.quads) {
        EXPECT_GE(q.x0, 0);
        EXPECT_LE(q.x1, 300);
    }
}

}  // namespace
