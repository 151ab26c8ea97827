#include "tools/uigallery/BackgammonImageArt.hpp"

#include "tools/uigallery/TableArt.hpp"

#include "games/backgammon/screens/BackgammonAssets.hpp"
#include "host/graphics/Canvas.hpp"
#include "tools/uigallery/ImageArt.hpp"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <string>

namespace tools::uigallery {
namespace {

const Rgba lightChecker = Rgba::hex(0xF2E6CF);
const Rgba darkChecker = Rgba::hex(0x3B2418);
const Rgba walnut = Rgba::hex(0x6E4518);
const Rgba deepWalnut = Rgba::hex(0x3A220B);
const Rgba felt = Rgba::hex(0x2F5B45);
const Rgba redPoint = Rgba::hex(0xA8402E);
const Rgba ivoryPoint = Rgba::hex(0xE9DCC0);

// Six points of one quarter along an edge of `r`, pointing into the board from the top or the bottom.
void points(Canvas& c, Rect r, bool fromTop, int firstColour) {
    const double w = r.width / 6;
    for (int i = 0; i < 6; ++i) {
        const double x = r.x + i * w;
        Path p;
        if (fromTop) {
            p.moveTo({x, r.y}).lineTo({x + w, r.y}).lineTo({x + w / 2, r.y + r.height}).close();
        } else {
            p.moveTo({x, r.y + r.height}).lineTo({x + w, r.y + r.height}).lineTo({x + w / 2, r.y}).close();
        }
        c.fill(p, (i + firstColour) % 2 == 0 ? redPoint : ivoryPoint);
    }
}

// A board seen from above inside `r`: the walnut frame, the felt of both halves with their 24
// points, and the bar between the halves. Answers the felt of the two halves.
std::pair<Rect, Rect> board(Canvas& c, Rect r) {
    const double rim = r.height * 0.06;
    c.fill(Path::roundedRect(r, rim, true),
           vertical(walnut.mixed(Rgba::white(), 0.15f), deepWalnut, r.y, r.y + r.height));
    const double bar = r.width * 0.06;
    const double halfWidth = (r.width - 2 * rim - bar) / 2;
    const Rect left{r.x + rim, r.y + rim, halfWidth, r.height - 2 * rim};
    const Rect right{left.x + halfWidth + bar, left.y, halfWidth, left.height};
    for (const Rect& half : {left, right}) {
        c.fill(Path::rect(half),
               vertical(felt.mixed(Rgba::white(), 0.08f), felt, half.y, half.y + half.height));
        const double depth = half.height * 0.42;
        points(c, {half.x, half.y, half.width, depth}, true, 0);
        points(c, {half.x, half.y + half.height - depth, half.width, depth}, false, 1);
        c.stroke(Path::rect(half), Rgba::black(0.35f), {.lineWidth = 1});
    }
    return {left, right};
}

// A stack of `count` checkers on the point at column `column` (0 to 5) of a half, from its edge.
void stack(Canvas& c, Rect half, int column, bool fromTop, int count, Rgba face) {
    const double w = half.width / 6;
    // Two stacks of five face each other across a half without touching.
    const double r = std::min(w * 0.46, half.height / 21);
    for (int i = 0; i < count; ++i) {
        const double x = half.x + w * (column + 0.5);
        const double y = fromTop ? half.y + r + 2 * r * i : half.y + half.height - r - 2 * r * i;
        drawDisc(c, x, y, r, face);
    }
}

// The opening position seen from light's side: the near row holds points 1 to 12 from right to
// left, the far row 13 to 24 from left to right. Light has 2 on 24, 5 on 13, 3 on 8 and 5 on 6;
// dark the mirror: 2 on 1, 5 on 12, 3 on 17 and 5 on 19.
void openingPosition(Canvas& c, Rect left, Rect right) {
    stack(c, right, 5, false, 2, darkChecker);
    stack(c, right, 0, false, 5, lightChecker);
    stack(c, left, 4, false, 3, lightChecker);
    stack(c, left, 0, false, 5, darkChecker);
    stack(c, left, 0, true, 5, lightChecker);
    stack(c, left, 4, true, 3, darkChecker);
    stack(c, right, 0, true, 5, darkChecker);
    stack(c, right, 5, true, 2, lightChecker);
}

// The doubling cube seen from above, showing `value`.
void cube(Canvas& c, double x, double y, double s, int value) {
    c.fill(Path::roundedRect({x + s / 15, y + s / 11, s, s}, s / 7, true), Rgba::black(0.35f));
    c.fill(Path::roundedRect({x, y, s, s}, s / 7, true),
           vertical(Rgba::hex(0xFAF6EC), Rgba::hex(0xD6CBB5), y, y + s));
    host::TextAttributes a;
    a.font = host::Font::named("NotoSerif-Bold", s * 0.5);
    host::TextLayout layout(host::AttributedText::plain(std::to_string(value), a), host::TextLayoutOptions{});
    c.drawText(layout, {x + (s - layout.size().width) / 2, y + (s - layout.size().height) / 2},
               Rgba::hex(0x1D1D1D));
}

void woodTable(Canvas& c, double w, double h) {
    c.fillRect({0, 0, w, h}, vertical(Rgba::hex(0x6B4226), Rgba::hex(0x2A170C), 0, h));
    for (int i = 0; i < 12; ++i) {
        c.fill(Path::rect({0, h * (i + 0.5) / 12, w, 1.5 + (i % 3)}), Rgba::hex(0x1E0F06).withAlpha(0.12f));
    }
}

ImageArtCatalogue catalogue() {
    ImageArtCatalogue art;
    // A light checker over a dark one.
    art["Icon"] = {50, 50, [](Canvas& c) {
                       drawDisc(c, 29, 29, 16, darkChecker);
                       drawDisc(c, 20, 20, 16, lightChecker);
                       c.stroke(Path::ellipse({9, 9, 22, 22}), Rgba::hex(0xC8B48E), {.lineWidth = 1.5});
                   }};
    // The closed wooden box, its lid inlaid with points along both long edges; the shared game
    // box prints title and subtitle over it.
    art["GameBox"] = gameBoxArt({.body = std::pair{Rgba::hex(0xC99A5B), walnut}}, [](Canvas& c) {
        const double w = 270, h = 200;
        for (int i = 0; i < 12; ++i) {
            const double x = 8 + i * (w - 16) / 12, pw = (w - 16) / 12;
            Path top, bottom;
            top.moveTo({x, 12}).lineTo({x + pw, 12}).lineTo({x + pw / 2, 52}).close();
            bottom.moveTo({x, h - 8}).lineTo({x + pw, h - 8}).lineTo({x + pw / 2, h - 40}).close();
            c.fill(top, (i % 2 == 0 ? redPoint : ivoryPoint).withAlpha(0.35f));
            c.fill(bottom, (i % 2 == 1 ? redPoint : ivoryPoint).withAlpha(0.35f));
        }
    });
    // The menu's cover: the board in its opening position on the table, dice and cube beside it.
    art["CoverImages/CoverImage1"] = {600, 200, [](Canvas& c) {
                                          woodTable(c, 600, 200);
                                          auto [left, right] = board(c, {150, 12, 300, 176});
                                          openingPosition(c, left, right);
                                          drawDie(c, 480, 60, 40, 6);
                                          drawDie(c, 530, 95, 40, 3);
                                          cube(c, 70, 75, 44, 64);
                                          drawLamp(c, 600, 200, {.warmth = 0.22f});
                                      }};
    // Playing against the computer: a near corner of the board, a race of light checkers home
    // and a double of fives.
    art["CoverImages/CoverImage2"] = {600, 200, [](Canvas& c) {
                                          woodTable(c, 600, 200);
                                          auto [left, right] = board(c, {-120, -60, 840, 330});
                                          for (int column = 0; column < 6; ++column)
                                              stack(c, right, column, false, 1 + (column * 2) % 4,
                                                    lightChecker);
                                          for (int column = 2; column < 6; ++column)
                                              stack(c, left, column, true, 1 + column % 2, darkChecker);
                                          drawDie(c, 230, 80, 46, 5);
                                          drawDie(c, 290, 70, 46, 5);
                                          drawLamp(c, 600, 200, {.warmth = 0.22f});
                                      }};
    // Playing together: two players' checkers stacked face to face, the cube offered between them.
    art["CoverImages/CoverImage3"] = {600, 200, [](Canvas& c) {
                                          woodTable(c, 600, 200);
                                          for (int i = 0; i < 4; ++i) {
                                              drawDisc(c, 150 + i * 14, 100 - i * 6, 44, lightChecker);
                                              drawDisc(c, 450 - i * 14, 100 - i * 6, 44, darkChecker);
                                          }
                                          cube(c, 276, 76, 48, 2);
                                          drawLamp(c, 600, 200, {.warmth = 0.22f});
                                      }};
    return art;
}

} // namespace

bool drawBackgammonImages(const std::filesystem::path& bundle) {
    return writeImageArt(bundle, backgammon::BackgammonAssets::all(), catalogue());
}

} // namespace tools::uigallery
