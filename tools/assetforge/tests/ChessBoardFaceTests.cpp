// The chess board's face as the forge draws it, read by the player who sits at its near edge
// (white's, the image's bottom row).
#include "tools/assetforge/Generators.hpp"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

using namespace tools::assetforge;

namespace {

// The face drawn at the catalogue's size, with the classic board's colours or an entry's own, as
// 8-bit RGB.
struct Face {
    int size = 512;
    double rim = 0, cell = 0;
    std::vector<std::uint8_t> rgb;

    explicit Face(const nlohmann::json& json = nlohmann::json::object()) {
        const Params params{json};
        rim = params.number("rim", 0.025 / 0.45) * size;
        cell = (size - 2 * rim) / 8;
        cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
        cairo_t* cr = cairo_create(surface);
        Rng rng = Rng::forPath("Chess/Classic/Board/chessboard");
        Canvas canvas{cr, size, size, params, rng};
        Generators::textures().at("chessBoardFace")(canvas);
        cairo_destroy(cr);
        cairo_surface_flush(surface);
        const unsigned char* data = cairo_image_surface_get_data(surface);
        const int stride = cairo_image_surface_get_stride(surface);
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                const unsigned char* p = data + y * stride + x * 4; // B, G, R, A (opaque)
                rgb.insert(rgb.end(), {p[2], p[1], p[0]});
            }
        }
        cairo_surface_destroy(surface);
    }

    const std::uint8_t* at(int x, int y) const { return &rgb[static_cast<std::size_t>((y * size + x) * 3)]; }
    // How far a pixel stands from the rim's own colour: the ink of a mark.
    int ink(int x, int y) const {
        const std::uint8_t* p = at(x, y);
        const std::uint8_t* rimColour = at(1, 1);
        return std::abs(p[0] - rimColour[0]) + std::abs(p[1] - rimColour[1]) + std::abs(p[2] - rimColour[2]);
    }
    double brightness(int x, int y) const {
        const std::uint8_t* p = at(x, y);
        return p[0] + p[1] + p[2];
    }
};

// A rectangle of the image, in pixels, the ends excluded.
struct Block {
    int left, top, width, height;
};

// The mark of one file or rank on one edge of the rim, in image space (row 0 is black's edge).
enum class Edge { white, whitesLeft, black, blacksLeft };
Block markBlock(const Face& f, Edge edge, int index) {
    const int rim = static_cast<int>(f.rim);
    const int along = static_cast<int>(std::lround(f.rim + index * f.cell));
    const int across = static_cast<int>(std::lround(f.rim + (7 - index) * f.cell));
    const int width = static_cast<int>(f.cell);
    switch (edge) {
    case Edge::white:
        return {along, f.size - rim, width, rim};
    case Edge::whitesLeft:
        return {0, across, rim, width};
    case Edge::black:
        return {along, 0, width, rim};
    case Edge::blacksLeft:
        return {f.size - rim, across, rim, width};
    }
    return {};
}

// How unlike two marks are: the ink of one block against the other's, both read upright, at the
// best of a few pixels' shifts (a mark is centred between pixels, its block on them).
long difference(const Face& f, const Block& a, const Block& b) {
    long best = std::numeric_limits<long>::max();
    for (int dy = -2; dy <= 2; ++dy) {
        for (int dx = -2; dx <= 2; ++dx) {
            long sum = 0;
            for (int y = 0; y < a.height; ++y) {
                for (int x = 0; x < a.width; ++x) {
                    const int bx = b.left + x + dx, by = b.top + y + dy;
                    sum += std::abs(f.ink(a.left + x, a.top + y) -
                                    f.ink(std::clamp(bx, 0, f.size - 1), std::clamp(by, 0, f.size - 1)));
                }
            }
            best = std::min(best, sum);
        }
    }
    return best;
}

long totalInk(const Face& f, const Block& b) {
    long sum = 0;
    for (int y = 0; y < b.height; ++y)
        for (int x = 0; x < b.width; ++x)
            sum += f.ink(b.left + x, b.top + y);
    return sum;
}

// The player at the near edge reads every file and rank upright, on the far edge and the right
// edge as on the near and the left one: the far edge's mark of a file is the near edge's mark of
// that file, read as it is, and unlike every other. (The far edge's files and the right edge's
// ranks were once drawn turned half round for that player.)
TEST(ChessBoardFace, TheNearPlayerReadsEveryEdgesFilesAndRanksUpright) {
    const Face f;
    struct Case {
        const char* what;
        Edge near, far;
    };
    for (const Case c :
         {Case{"files", Edge::white, Edge::black}, Case{"ranks", Edge::whitesLeft, Edge::blacksLeft}}) {
        for (int index = 0; index < 8; ++index) {
            SCOPED_TRACE(std::string(c.what) + " " + std::to_string(index));
            const Block near = markBlock(f, c.near, index);
            const long ink = totalInk(f, near);
            ASSERT_GT(ink, 0) << "the near mark is written";
            const long same = difference(f, near, markBlock(f, c.far, index));
            EXPECT_LT(same, ink / 4) << "the far mark, read upright, is the same mark";
            for (int other = 0; other < 8; ++other) {
                if (other == index)
                    continue;
                EXPECT_LT(2 * same, difference(f, near, markBlock(f, c.far, other)))
                    << "and unlike the far mark of " << other;
            }
        }
    }
}

// The corner square on each player's right is a light one (h1 for white, a8 for black), and the
// squares alternate from there.
TEST(ChessBoardFace, EachPlayerHasALightSquareOnTheirRight) {
    const Face f;
    const auto centre = [&](int file, int rank) {
        return f.brightness(static_cast<int>(f.rim + (file + 0.5) * f.cell),
                            static_cast<int>(f.rim + (7 - rank + 0.5) * f.cell));
    };
    EXPECT_GT(centre(7, 0), centre(0, 0) + 100) << "h1 light, a1 dark";
    EXPECT_GT(centre(0, 7), centre(7, 7) + 100) << "a8 light, h8 dark";
    EXPECT_GT(centre(7, 0), centre(6, 0) + 100) << "g1 dark";
}

// The relative luminance of an 8-bit sRGB colour, as contrast ratios are reckoned.
double luminance(const std::uint8_t* p) {
    double sum = 0;
    const double weights[] = {0.2126, 0.7152, 0.0722};
    for (int i = 0; i < 3; ++i) {
        const double c = p[i] / 255.0;
        sum += weights[i] * (c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4));
    }
    return sum;
}

// Every board of the catalogue writes its marks at 4.5 to 1 or better against its rim, measured
// on the drawn face: the core of file a's letter against the rim beside it. (The minimalistic
// board's grey marks stood at 3.7 to 1.)
TEST(ChessBoardFace, EveryBoardsMarksReadAgainstItsRim) {
    const char* dir = std::getenv("PLAYDEN_SOURCE_DIR");
    const std::filesystem::path list = std::filesystem::path(dir ? dir : PLAYDEN_FORGE_SOURCE_DIR) /
                                       "tools/assetforge/catalogues/Chess3DAssetsSmall.json";
    std::ifstream in(list);
    ASSERT_TRUE(in) << list;
    const nlohmann::json catalogue = nlohmann::json::parse(in);
    int boards = 0;
    for (const auto& folder : catalogue.at("folders")) {
        for (const auto& texture : folder.value("textures", nlohmann::json::array())) {
            if (texture.value("make", "") != "chessBoardFace")
                continue;
            SCOPED_TRACE(texture.value("file", ""));
            ++boards;
            const Face f(texture);
            const Block mark = markBlock(f, Edge::white, 0);
            int inkX = mark.left, inkY = mark.top;
            for (int y = 0; y < mark.height; ++y)
                for (int x = 0; x < mark.width; ++x)
                    if (f.ink(mark.left + x, mark.top + y) > f.ink(inkX, inkY))
                        inkX = mark.left + x, inkY = mark.top + y;
            const double ink = luminance(f.at(inkX, inkY)), rim = luminance(f.at(1, 1));
            EXPECT_GE((std::max(ink, rim) + 0.05) / (std::min(ink, rim) + 0.05), 4.5);
        }
    }
    EXPECT_GT(boards, 0);
}

} // namespace
