// The text measurement of runs without a window.
//
// Why a table: headless runs (tests, the bot) lay the UI out with these
// widths, and the window lays it out with the real font. If the two disagreed
// by more than a pixel or two, a label that fits in the window would wrap in a
// test and the other way round. The table holds DejaVu Sans's own advance
// widths for printable ASCII, in font units (2,048 to the em); each glyph is
// rounded to whole pixels at a whole pixel size the way the hinted font
// renders, which lands within a pixel or two of the window's figure.
// Characters beyond ASCII (Cyrillic log lines, symbols) take an average width.

#include <array>
#include <cmath>
#include <cstdint>

#include "platform/render/renderer.h"

namespace render {
namespace {

constexpr float kUnitsPerEm = 2048.0f;
constexpr int kFirst = 32;  // space
constexpr int kLast = 126;  // tilde
/// Width of a character outside the table: about a Cyrillic lower-case letter.
constexpr float kOtherRegular = 1270.0f;
constexpr float kOtherBold = 1420.0f;

// clang-format off
constexpr std::array<std::uint16_t, kLast - kFirst + 1> kRegular = {
    651,  821,  942,  1716, 1303, 1946, 1597, 563,  799,  799,  1024, 1716, 651,  739,  651,  690,
    1303, 1303, 1303, 1303, 1303, 1303, 1303, 1303, 1303, 1303, 690,  690,  1716, 1716, 1716, 1087,
    2048, 1401, 1405, 1430, 1577, 1294, 1178, 1587, 1540, 604,  604,  1343, 1141, 1767, 1532, 1612,
    1235, 1612, 1423, 1300, 1251, 1499, 1401, 2025, 1403, 1251, 1403, 799,  690,  799,  1716, 1024,
    1024, 1255, 1300, 1126, 1300, 1260, 721,  1300, 1298, 569,  569,  1186, 569,  1995, 1298, 1253,
    1300, 1300, 842,  1067, 803,  1298, 1212, 1675, 1212, 1212, 1075, 1303, 690,  1303, 1716};
constexpr std::array<std::uint16_t, kLast - kFirst + 1> kBold = {
    713,  934,  1067, 1716, 1425, 2052, 1786, 627,  936,  936,  1071, 1716, 778,  850,  778,  748,
    1425, 1425, 1425, 1425, 1425, 1425, 1425, 1425, 1425, 1425, 819,  819,  1716, 1716, 1716, 1188,
    2048, 1585, 1561, 1503, 1700, 1399, 1399, 1681, 1714, 762,  762,  1587, 1305, 2038, 1714, 1741,
    1501, 1741, 1577, 1475, 1397, 1663, 1585, 2259, 1579, 1483, 1485, 936,  748,  936,  1716, 1024,
    1024, 1382, 1466, 1214, 1466, 1389, 891,  1466, 1458, 702,  702,  1362, 702,  2134, 1458, 1407,
    1466, 1466, 1010, 1219, 979,  1458, 1335, 1892, 1321, 1335, 1192, 1458, 748,  1458, 1716};
// clang-format on

}  // namespace

float ApproximateFontMetrics::MeasureWidth(std::string_view text, float size, bool bold) const {
    // The window renders at whole pixel sizes, so measure at the same one.
    float pixels = std::round(size);
    if (pixels < 1.0f) return 0.0f;
    const auto& table = bold ? kBold : kRegular;
    const float other = bold ? kOtherBold : kOtherRegular;
    const float scale = pixels / kUnitsPerEm;
    float width = 0.0f;
    for (std::size_t i = 0; i < text.size(); ++i) {
        auto byte = static_cast<unsigned char>(text[i]);
        float units;
        if (byte < 0x80) {
            if (byte < kFirst || byte > kLast) continue;  // control characters take no room
            units = table[byte - kFirst];
        } else if ((byte & 0xC0) == 0x80) {
            continue;  // a continuation byte of the character already counted
        } else {
            units = other;
        }
        width += std::round(units * scale);
    }
    return width;
}

}  // namespace render
