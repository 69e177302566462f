#pragma once
// A long Ogg Vorbis track made from a short one without an encoder: the short track's audio page
// is repeated with running page numbers and positions (and fresh checksums), so a 0.25 s tone
// becomes minutes of sound at about 5 KB a second.
#include <array>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace testing_support {

inline std::uint32_t oggCrc(const std::vector<std::uint8_t>& page) {
    static const auto table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t i = 0; i < 256; ++i) {
            std::uint32_t r = i << 24;
            for (int b = 0; b < 8; ++b) r = r & 0x80000000u ? (r << 1) ^ 0x04c11db7u : r << 1;
            t[i] = r;
        }
        return t;
    }();
    std::uint32_t crc = 0;
    for (std::uint8_t byte : page) crc = (crc << 8) ^ table[((crc >> 24) ^ byte) & 0xff];
    return crc;
}

// `repeats` copies of the audio of `shortTrack`, a file of two header pages and one audio page
// (as tests/platform/audio/data/tone-stereo.ogg is). Each copy decodes to a little more than the
// page states, as the decoder's priming is not repeated. Little-endian machines only.
inline std::vector<std::uint8_t> longOgg(const std::filesystem::path& shortTrack, int repeats) {
    std::ifstream in(shortTrack, std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    std::vector<std::vector<std::uint8_t>> pages;
    for (std::size_t at = 0; at + 27 <= bytes.size();) {
        const std::size_t segments = bytes[at + 26];
        std::size_t size = 27 + segments;
        for (std::size_t s = 0; s < segments; ++s) size += bytes[at + 27 + s];
        pages.emplace_back(bytes.begin() + static_cast<std::ptrdiff_t>(at),
                           bytes.begin() + static_cast<std::ptrdiff_t>(at + size));
        at += size;
    }
    if (pages.size() != 3) return {};
    std::vector<std::uint8_t> out;
    for (int i = 0; i < 2; ++i) out.insert(out.end(), pages[i].begin(), pages[i].end());
    std::int64_t step = 0;
    std::memcpy(&step, pages[2].data() + 6, 8);
    for (int r = 0; r < repeats; ++r) {
        auto page = pages[2];
        if (page.size() < 27) return {};
        page[5] = r + 1 == repeats ? 4 : 0;  // the last page ends the stream
        const std::int64_t granule = step * (r + 1);
        const std::uint32_t sequence = 2 + static_cast<std::uint32_t>(r);
        std::memcpy(page.data() + 6, &granule, 8);
        std::memcpy(page.data() + 18, &sequence, 4);
        std::memset(page.data() + 22, 0, 4);
        const std::uint32_t crc = oggCrc(page);
        std::memcpy(page.data() + 22, &crc, 4);
        out.insert(out.end(), page.begin(), page.end());
    }
    return out;
}

}  // namespace testing_support
