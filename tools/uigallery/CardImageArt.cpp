#include "tools/uigallery/CardImageArt.hpp"

#include "games/cards/screens/CardUIAssets.hpp"
#include "games/hearts/screens/HeartsAssets.hpp"
#include "games/klondike/screens/KlondikeAssets.hpp"
#include "host/graphics/Canvas.hpp"
#include "tools/uigallery/ImageArt.hpp"
#include "tools/uigallery/TableArt.hpp"

#include <cmath>
#include <string>

namespace tools::uigallery {
namespace {

using host::Font;
using host::FontDesign;
using host::FontWeight;

// How one deck prints its faces.
struct DeckLook {
    Rgba paper, red, black, frame;
    Font index, centre;
    bool innerFrame;
};

const Rgba felt = Rgba::hex(0x1F5A3A);

DeckLook classicDeck() {
    return {Rgba::hex(0xFBF6E9),
            Rgba::hex(0xB3261E),
            Rgba::hex(0x1B1B1B),
            Rgba::hex(0xB89B5E),
            Font::system(15, FontWeight::bold, FontDesign::serif),
            Font::system(34, FontWeight::regular, FontDesign::serif),
            true};
}
DeckLook simpleDeck() {
    return {Rgba::white(),
            Rgba::hex(0xD23C3C),
            Rgba::hex(0x2A2A2A),
            Rgba::clear(),
            Font::system(14, FontWeight::light),
            Font::system(28, FontWeight::light),
            false};
}
DeckLook artsyDeck() {
    return {Rgba::hex(0xE7F1EC),
            Rgba::hex(0xD9573B),
            Rgba::hex(0x1D6F6A),
            Rgba::hex(0x1D6F6A),
            Font::system(15, FontWeight::medium, FontDesign::serif),
            Font::system(36, FontWeight::regular),
            true};
}
DeckLook boldDeck() {
    return {Rgba::white(),
            Rgba::hex(0xE0201B),
            Rgba::black(),
            Rgba::clear(),
            Font::system(16, FontWeight::bold),
            Font::system(32, FontWeight::bold),
            false};
}
DeckLook largeDeck() {
    return {Rgba::white(),
            Rgba::hex(0xE0201B),
            Rgba::black(),
            Rgba::clear(),
            Font::system(24, FontWeight::black),
            Font::system(30, FontWeight::black),
            false};
}

// A card face of `width` by 1.4 times as high, its top-left corner at the origin.
void card(Canvas& c, const DeckLook& look, const std::string& rank, const std::string& suit, bool red,
          double width) {
    const double height = width * 1.4;
    const Rgba ink = red ? look.red : look.black;
    c.fill(Path::roundedRect({1.5, 2.5, width, height}, width * 0.08, true), Rgba::black(0.3f));
    c.fill(Path::roundedRect({0, 0, width, height}, width * 0.08, true), look.paper);
    c.stroke(Path::roundedRect({0.5, 0.5, width - 1, height - 1}, width * 0.08, true), Rgba::black(0.25f),
             {.lineWidth = 1});
    if (look.innerFrame) {
        c.stroke(Path::roundedRect({width * 0.2, height * 0.12, width * 0.6, height * 0.76}, 3, true),
                 look.frame, {.lineWidth = 1});
    }
    const double indexX = width * 0.12, indexSize = look.index.size;
    centredText(c, rank, look.index, indexX + indexSize * 0.25, indexSize * 0.8, ink);
    centredText(c, suit, Font::system(indexSize * 0.8), indexX + indexSize * 0.25, indexSize * 1.75, ink);
    centredText(c, suit, look.centre, width / 2, height / 2, ink);
}

// A deck's preview: an ace of hearts leaning on a king of spades, on the felt.
void deckPreview(Canvas& c, const DeckLook& look) {
    c.fillRect({0, 0, 128, 128}, vertical(felt.mixed(Rgba::white(), 0.15f), felt, 0, 128));
    c.save();
    c.translate(22, 24);
    c.rotate(-0.16);
    card(c, look, "K", "\u2660", false, 58);
    c.restore();
    c.save();
    c.translate(52, 20);
    c.rotate(0.12);
    card(c, look, "A", "\u2665", true, 58);
    c.restore();
}

ImageArtCatalogue cardCatalogue() {
    ImageArtCatalogue art;
    art["Themes/Classic"] = {128, 128, [](Canvas& c) {
                                 deckPreview(c, classicDeck());
                             }};
    art["Themes/Simple"] = {128, 128, [](Canvas& c) {
                                deckPreview(c, simpleDeck());
                            }};
    art["Themes/Artsy"] = {128, 128, [](Canvas& c) {
                               deckPreview(c, artsyDeck());
                           }};
    art["Themes/Bold"] = {128, 128, [](Canvas& c) {
                              deckPreview(c, boldDeck());
                          }};
    art["Themes/Large"] = {128, 128, [](Canvas& c) {
                               deckPreview(c, largeDeck());
                           }};
    return art;
}

const Rgba wine = Rgba::hex(0x822D2D);

// Four cards fanned from a point below the picture, as a hand is held.
void hand(Canvas& c, double cx, double cy, double width,
          const std::vector<std::pair<std::string, std::string>>& faces) {
    const double spread = 0.2;
    for (std::size_t i = 0; i < faces.size(); ++i) {
        const double angle = (static_cast<double>(i) - (static_cast<double>(faces.size()) - 1) / 2) * spread;
        c.save();
        c.translate(cx, cy);
        c.rotate(angle);
        c.translate(-width / 2, -width * 2.1);
        const bool red = faces[i].second == "\u2665" || faces[i].second == "\u2666";
        card(c, boldDeck(), faces[i].first, faces[i].second, red, width);
        c.restore();
    }
}

void tableCloth(Canvas& c, double w, double h) {
    c.fillRect({0, 0, w, h},
               vertical(wine.mixed(Rgba::white(), 0.12f), wine.mixed(Rgba::black(), 0.45f), 0, h));
    drawCornerShade(c, w, h, 0.45f, 0.7);
}

ImageArtCatalogue heartsCatalogue() {
    ImageArtCatalogue art;
    // A red heart on a white card.
    art["Icon"] = {50, 50, [](Canvas& c) {
                       c.save();
                       c.translate(11, 4);
                       card(c, boldDeck(), "", "", true, 30);
                       c.restore();
                       centredText(c, "\u2665", Font::system(30, FontWeight::bold), 26, 26,
                                   Rgba::hex(0xE0201B));
                   }};
    // The wine-red box with the tops of a hand of hearts along its bottom edge. The shared game
    // box prints the title and subtitle over all of the lid but a strip at the bottom, so the
    // cards stay there, showing their indices.
    art["GameBox"] = gameBoxArt({.body = std::pair{Rgba::hex(0xC5435B), Rgba::hex(0x6A1426)}}, [](Canvas& c) {
        DeckLook small = boldDeck();
        small.index = Font::system(11, FontWeight::bold);
        small.centre = Font::system(13, FontWeight::bold);
        const std::pair<const char*, const char*> faces[] = {
            {"10", "\u2665"}, {"J", "\u2665"}, {"Q", "\u2660"}, {"K", "\u2665"}, {"A", "\u2665"}};
        const double angles[] = {-0.1, 0.06, -0.04, 0.08, -0.06};
        for (int i = 0; i < 5; ++i) {
            c.save();
            c.translate(66 + i * 28, 172);
            c.rotate(angles[i]);
            const std::string suit = faces[i].second;
            card(c, small, faces[i].first, suit, suit == "\u2665", 26);
            c.restore();
        }
    });
    // The menu's cover: a trick of four cards in the middle of the table.
    art["CoverImages/CoverImage1"] = {
        600, 200, [](Canvas& c) {
            tableCloth(c, 600, 200);
            const std::pair<const char*, const char*> trick[] = {
                {"7", "\u2665"}, {"Q", "\u2660"}, {"A", "\u2665"}, {"2", "\u2663"}};
            for (int i = 0; i < 4; ++i) {
                c.save();
                c.translate(300 + (i - 1.5) * 70, 100);
                c.rotate((i - 1.5) * 0.12);
                c.translate(-34, -48);
                const std::string suit = trick[i].second;
                card(c, classicDeck(), trick[i].first, suit, suit == "\u2665", 68);
                c.restore();
            }
        }};
    // Playing against bots: a hand held up in the middle. A menu page shows the middle band of
    // its head picture (about 60 of its 200 rows at either edge are cut), so the cards stand there.
    art["CoverImages/CoverImage2"] = {
        600, 200, [](Canvas& c) {
            tableCloth(c, 600, 200);
            hand(c, 300, 186, 62,
                 {{"3", "\u2663"}, {"9", "\u2666"}, {"J", "\u2665"}, {"Q", "\u2660"}, {"K", "\u2665"}});
        }};
    // Playing together: two hands across the table from each other, a heart between them.
    art["CoverImages/CoverImage3"] = {
        600, 200, [](Canvas& c) {
            tableCloth(c, 600, 200);
            hand(c, 130, 162, 44, {{"5", "\u2665"}, {"8", "\u2660"}, {"K", "\u2666"}});
            hand(c, 470, 162, 44, {{"2", "\u2663"}, {"Q", "\u2665"}, {"A", "\u2660"}});
            centredText(c, "\u2665", Font::system(90, FontWeight::bold), 300, 100,
                        Rgba::hex(0xE0201B).withAlpha(0.85f));
        }};
    return art;
}

const Rgba baize = Rgba::hex(0x2E7A4B);

// Klondike's green baize, lighter at the top.
void baizeCloth(Canvas& c, double w, double h) {
    c.fillRect({0, 0, w, h},
               vertical(baize.mixed(Rgba::white(), 0.15f), baize.mixed(Rgba::black(), 0.45f), 0, h));
    drawCornerShade(c, w, h, 0.4f, 0.7);
}

// A card's back: a red lattice inside a white border.
void cardBack(Canvas& c, double width) {
    const double height = width * 1.4;
    c.fill(Path::roundedRect({1.5, 2.5, width, height}, width * 0.08, true), Rgba::black(0.3f));
    c.fill(Path::roundedRect({0, 0, width, height}, width * 0.08, true), Rgba::white());
    const Path inner = Path::roundedRect({width * 0.08, width * 0.08, width * 0.84, height - width * 0.16},
                                         width * 0.05, true);
    c.fill(inner, Rgba::hex(0xB3261E));
    c.save();
    c.clip(inner);
    Path lattice;
    for (double d = -height; d < width; d += width * 0.14) {
        lattice.moveTo({d, 0}).lineTo({d + height, height});
        lattice.moveTo({d + height, 0}).lineTo({d, height});
    }
    c.stroke(lattice, Rgba::white(0.18f), {.lineWidth = 1});
    c.restore();
}

// A column of the tableau from (x, y): `hidden` backs, then the faces, each showing its top.
void tableauColumn(Canvas& c, double x, double y, double width, int hidden,
                   const std::vector<std::pair<std::string, std::string>>& faces) {
    double top = y;
    for (int i = 0; i < hidden; ++i, top += width * 0.22) {
        c.save();
        c.translate(x, top);
        cardBack(c, width);
        c.restore();
    }
    for (const auto& [rank, suit] : faces) {
        c.save();
        c.translate(x, top);
        card(c, boldDeck(), rank, suit, suit == "\u2665" || suit == "\u2666", width);
        c.restore();
        top += width * 0.42;
    }
}

// A cover: a row of tableau columns over the baize, and, when `daily`, the day's sun above them.
ImageArt klondikeCover(int firstHidden, bool daily) {
    return {600, 200, [firstHidden, daily](Canvas& c) {
                baizeCloth(c, 600, 200);
                const std::vector<std::vector<std::pair<std::string, std::string>>> faces = {
                    {{"K", "\u2660"}, {"Q", "\u2665"}},
                    {{"9", "\u2663"}},
                    {{"7", "\u2666"}, {"6", "\u2660"}},
                    {{"A", "\u2665"}},
                    {{"J", "\u2663"}},
                    {{"5", "\u2665"}, {"4", "\u2663"}},
                    {{"10", "\u2666"}}};
                for (std::size_t i = 0; i < faces.size(); ++i) {
                    tableauColumn(c, 40 + static_cast<double>(i) * 76, 22, 56,
                                  (firstHidden + static_cast<int>(i)) % 4, faces[i]);
                }
                if (daily) {
                    c.fill(Path::ellipse({510, 14, 70, 70}), Rgba::hex(0xF6C342).withAlpha(0.92f));
                    centredText(c, "1", Font::system(34, FontWeight::black), 545, 49, Rgba::hex(0x7A4A00));
                }
            }};
}

ImageArtCatalogue klondikeCatalogue() {
    ImageArtCatalogue art;
    // The ace of spades.
    art["Icon"] = {50, 50, [](Canvas& c) {
                       c.save();
                       c.translate(10, 3);
                       card(c, boldDeck(), "A", "\u2660", false, 31);
                       c.restore();
                   }};
    // The green box with the four aces along its right, where they are built up.
    art["GameBox"] = gameBoxArt({.width = 580, .body = std::pair{Rgba::hex(0x4F9C6B), Rgba::hex(0x1F5A37)}},
                                [](Canvas& c) {
                                    const char* suits[] = {"\u2660", "\u2665", "\u2663", "\u2666"};
                                    for (int i = 0; i < 4; ++i) {
                                        c.save();
                                        c.translate(330 + i * 58, 40);
                                        card(c, boldDeck(), "A", suits[i], i % 2 == 1, 50);
                                        c.restore();
                                    }
                                });
    art["CoverImages/CoverImage1"] = klondikeCover(0, false);
    art["CoverImages/CoverImage2"] = klondikeCover(2, false);
    art["CoverImages/Daily"] = klondikeCover(1, true);
    art["CoverImages/Klondike"] = klondikeCover(3, false);
    return art;
}

} // namespace

bool drawCardImages(const std::filesystem::path& bundle) {
    return writeImageArt(bundle, cards::CardUIAssets::Themes::all(), cardCatalogue());
}

bool drawKlondikeImages(const std::filesystem::path& bundle) {
    return writeImageArt(bundle, klondike::KlondikeAssets::all(), klondikeCatalogue());
}

bool drawHeartsImages(const std::filesystem::path& bundle) {
    return writeImageArt(bundle, hearts::HeartsAssets::all(), heartsCatalogue());
}

} // namespace tools::uigallery
