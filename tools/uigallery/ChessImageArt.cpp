#include "tools/uigallery/ChessImageArt.hpp"

#include "games/chess/screens/ChessAssets.hpp"
#include "host/graphics/Canvas.hpp"
#include "tools/uigallery/ImageArt.hpp"
#include "tools/uigallery/TableArt.hpp"

#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <utility>

namespace tools::uigallery {
namespace {

// The colours of one set: the squares, the frame, and the two armies (body and ink).
struct SetLook {
    Rgba light, dark, frame;
    Rgba whiteBody, whiteInk, blackBody, blackInk;
};

const SetLook classical{Rgba::hex(0xEAD3A8), Rgba::hex(0x8B5A33), Rgba::hex(0x4A2C17), Rgba::hex(0xF4E8D0),
                        Rgba::hex(0x6B4A2B), Rgba::hex(0x2B1B10), Rgba::hex(0xC9A57A)};
const SetLook jadeBrass{Rgba::hex(0xE3D7B5), Rgba::hex(0x3F6E5A), Rgba::hex(0x2A3B33), Rgba::hex(0xD7B25A),
                        Rgba::hex(0x6E5216), Rgba::hex(0x3E9E78), Rgba::hex(0x143F2E)};
const SetLook minimal{Rgba::hex(0xF2F2F0), Rgba::hex(0xB9BCC2), Rgba::hex(0x6D717A), Rgba::hex(0xFFFFFF),
                      Rgba::hex(0x5A5E66), Rgba::hex(0x2E3138), Rgba::hex(0xD5D8DE)};

// The solid and the outlined symbol of each piece, king to pawn.
const char* solid(char piece) {
    switch (piece) {
    case 'K':
        return "\u265A";
    case 'Q':
        return "\u265B";
    case 'R':
        return "\u265C";
    case 'B':
        return "\u265D";
    case 'N':
        return "\u265E";
    default:
        return "\u265F";
    }
}
const char* outlined(char piece) {
    switch (piece) {
    case 'K':
        return "\u2654";
    case 'Q':
        return "\u2655";
    case 'R':
        return "\u2656";
    case 'B':
        return "\u2657";
    case 'N':
        return "\u2658";
    default:
        return "\u2659";
    }
}

void glyph(Canvas& c, const char* text, double size, double cx, double cy, const host::Paint& paint) {
    host::TextAttributes a;
    a.font = host::Font::named("DejaVuSans", size);
    host::TextLayout layout(host::AttributedText::plain(text, a), host::TextLayoutOptions{});
    c.drawText(layout, {cx - layout.size().width / 2, cy - layout.size().height / 2}, paint);
}

// A piece standing at (cx, cy) with its shadow: the solid symbol in the body colour, the outlined
// one over it in the ink.
void piece(Canvas& c, char type, bool white, const SetLook& look, double size, double cx, double cy) {
    glyph(c, solid(type), size, cx + size * 0.05, cy + size * 0.07, Rgba::black(0.35f));
    glyph(c, solid(type), size, cx, cy, white ? look.whiteBody : look.blackBody);
    glyph(c, outlined(type), size, cx, cy, white ? look.whiteInk : look.blackInk);
}

// `files` by `ranks` squares of `side` from (x, y), light in the top left corner, in a frame.
void board(Canvas& c, double x, double y, int files, int ranks, double side, const SetLook& look) {
    const double rim = side * 0.3;
    c.fill(Path::roundedRect({x - rim, y - rim, files * side + 2 * rim, ranks * side + 2 * rim}, rim, true),
           vertical(look.frame.mixed(Rgba::white(), 0.15f), look.frame, y - rim, y + ranks * side + rim));
    for (int f = 0; f < files; ++f) {
        for (int r = 0; r < ranks; ++r)
            c.fill(Path::rect({x + f * side, y + r * side, side, side}),
                   (f + r) % 2 == 0 ? look.light : look.dark);
    }
}

void table(Canvas& c, double w, double h) {
    c.fillRect({0, 0, w, h}, vertical(Rgba::hex(0x4B4F5C), Rgba::hex(0x1D2029), 0, h));
}

// A preview of a skin: a corner of its board with a piece of each army.
void preview(Canvas& c, const SetLook& look) {
    c.fillRect({0, 0, 128, 128}, vertical(look.frame.mixed(Rgba::white(), 0.2f), look.frame, 0, 128));
    board(c, 14, 14, 3, 3, 33.3, look);
    piece(c, 'N', true, look, 46, 14 + 33.3 * 0.5, 14 + 33.3 * 2.5);
    piece(c, 'Q', false, look, 46, 14 + 33.3 * 2.5, 14 + 33.3 * 0.5);
    piece(c, 'P', true, look, 40, 14 + 33.3 * 1.5, 14 + 33.3 * 1.5);
}

// A promotion picture: the white piece on a cream tile.
void promotion(Canvas& c, char type) {
    c.fillRect({0, 0, 110, 110}, vertical(Rgba::hex(0xF5EBD6), Rgba::hex(0xE2D1AE), 0, 110));
    piece(c, type, true, classical, 78, 55, 55);
}

ImageArtCatalogue catalogue() {
    ImageArtCatalogue art;
    // A white knight on a corner of the classic board.
    art["Icon"] = {50, 50, [](Canvas& c) {
                       c.save();
                       c.clip(Path::roundedRect({0, 0, 50, 50}, 10, true));
                       board(c, 0, 0, 2, 2, 25, classical);
                       c.restore();
                       piece(c, 'N', true, classical, 40, 25, 25);
                   }};
    // The slate box; the shared game box prints title and subtitle on its left, the king and the
    // queen of both armies stand on its right.
    art["GameBox"] = gameBoxArt({.width = 580, .body = std::pair{Rgba::hex(0x6B7489), Rgba::hex(0x2B3042)}},
                                [](Canvas& c) {
                                    board(c, 330, 20, 5, 4, 40, classical);
                                    piece(c, 'K', false, classical, 50, 350 + 40, 20 + 20);
                                    piece(c, 'Q', false, classical, 50, 350 + 80, 20 + 20);
                                    piece(c, 'K', true, classical, 50, 350 + 120, 20 + 140);
                                    piece(c, 'Q', true, classical, 50, 350 + 160, 20 + 140);
                                });
    // The menu's cover: both armies in their opening rows across the board.
    art["CoverImages/CoverImage1"] = {600, 200, [](Canvas& c) {
                                          table(c, 600, 200);
                                          const double side = 23;
                                          board(c, 300 - 4 * side, 100 - 4 * side, 8, 8, side, classical);
                                          const char* back = "RNBQKBNR";
                                          const double x0 = 300 - 4 * side, y0 = 100 - 4 * side;
                                          for (int f = 0; f < 8; ++f) {
                                              const double x = x0 + (f + 0.5) * side;
                                              piece(c, back[f], false, classical, 22, x, y0 + 0.5 * side);
                                              piece(c, 'P', false, classical, 20, x, y0 + 1.5 * side);
                                              piece(c, 'P', true, classical, 20, x, y0 + 6.5 * side);
                                              piece(c, back[f], true, classical, 22, x, y0 + 7.5 * side);
                                          }
                                          drawLamp(c, 600, 200, {});
                                      }};
    // Playing against the computer: a white knight leaps towards the black king.
    art["CoverImages/CoverImage2"] = {
        600, 200, [](Canvas& c) {
            table(c, 600, 200);
            const double side = 60;
            board(c, 60, -20, 8, 4, side, jadeBrass);
            piece(c, 'K', false, jadeBrass, 64, 60 + 5.5 * side, -20 + 1.5 * side);
            piece(c, 'N', true, jadeBrass, 64, 60 + 3.5 * side, -20 + 1.5 * side);
            piece(c, 'P', false, jadeBrass, 56, 60 + 6.5 * side, -20 + 2.5 * side);
            piece(c, 'Q', true, jadeBrass, 64, 60 + 1.5 * side, -20 + 2.5 * side);
            drawLamp(c, 600, 200, {});
        }};
    // Playing together: the two kings face each other across the board.
    art["CoverImages/CoverImage3"] = {600, 200, [](Canvas& c) {
                                          table(c, 600, 200);
                                          board(c, 190, 20, 4, 3, 55, minimal);
                                          piece(c, 'K', true, classical, 140, 120, 100);
                                          piece(c, 'K', false, classical, 140, 480, 100);
                                          drawLamp(c, 600, 200, {});
                                      }};
    for (const auto& [name, look] : {std::pair{"Classical", &classical}, std::pair{"JadeBrass", &jadeBrass},
                                     std::pair{"Minimal", &minimal}})
        art[name] = {128, 128, [look = look](Canvas& c) {
                         preview(c, *look);
                     }};
    // The top-down skin: flat round tokens seen from above.
    art["2D"] = {128, 128, [](Canvas& c) {
                     c.fillRect({0, 0, 128, 128}, vertical(Rgba::hex(0x5A3A22), Rgba::hex(0x3A2414), 0, 128));
                     board(c, 14, 14, 3, 3, 33.3, classical);
                     auto token = [&](double x, double y, bool white, char type) {
                         c.fill(Path::ellipse({x - 14 + 2, y - 14 + 3, 28, 28}), Rgba::black(0.35f));
                         c.fill(Path::ellipse({x - 14, y - 14, 28, 28}),
                                white ? Rgba::hex(0xF4EDE0) : Rgba::hex(0x2A2A2E));
                         glyph(c, solid(type), 22, x, y, white ? Rgba::hex(0x2A2A2E) : Rgba::hex(0xF4EDE0));
                     };
                     token(14 + 33.3 * 0.5, 14 + 33.3 * 2.5, true, 'N');
                     token(14 + 33.3 * 2.5, 14 + 33.3 * 0.5, false, 'Q');
                     token(14 + 33.3 * 1.5, 14 + 33.3 * 1.5, true, 'P');
                 }};
    art["Promote_Bishop"] = {110, 110, [](Canvas& c) {
                                 promotion(c, 'B');
                             }};
    art["Promote_Knight"] = {110, 110, [](Canvas& c) {
                                 promotion(c, 'N');
                             }};
    art["Promote_Queen"] = {110, 110, [](Canvas& c) {
                                promotion(c, 'Q');
                            }};
    art["Promote_Rook"] = {110, 110, [](Canvas& c) {
                               promotion(c, 'R');
                           }};
    return art;
}

} // namespace

bool drawChessImages(const std::filesystem::path& bundle) {
    return writeImageArt(bundle, chess::ChessAssets::all(), catalogue());
}

} // namespace tools::uigallery
