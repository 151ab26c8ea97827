#include "tools/uigallery/KitImageArt.hpp"

#include "tools/uigallery/ImageArt.hpp"
#include "tools/uigallery/TableArt.hpp"

#include "host/graphics/Canvas.hpp"
#include "uicomponents/UIAssets.hpp"

#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <numbers>
#include <string>

namespace tools::uigallery {
namespace {

const Rgba gold = Rgba::hex(0xE8C719);
const Rgba paleGold = Rgba::hex(0xEEE6B8);
const Rgba darkGold = Rgba::hex(0xCAA34F);
const Rgba brown = Rgba::hex(0x321C01);

host::LinearGradient vertical(std::vector<Rgba> colors, double top, double bottom) {
    return {host::evenStops(colors), {0, top}, {0, bottom}};
}

// A round button face in 50 x 50 points: a golden rim around a dark disc, a white symbol.
void roundFace(Canvas& c, const std::string& symbol, Rgba disc = Rgba::hex(0x2B2420),
               Rgba glyph = Rgba::white()) {
    Rect r{1, 1, 48, 48};
    c.fill(Path::ellipse(r), vertical({paleGold, darkGold, Rgba::hex(0x7A5A22)}, 1, 49));
    Rect inner{4.5, 4.5, 41, 41};
    c.fill(Path::ellipse(inner),
           host::RadialGradient{host::evenStops({disc.mixed(Rgba::white(), 0.12f), disc}), {25, 20}, 0, 26});
    c.stroke(Path::ellipse(inner), Rgba::black(0.35f), {.lineWidth = 1});
    c.drawSymbol(symbol, {10, 10, 30, 30}, 24, glyph);
}

// Two thin golden lines that run out from a small diamond: the decoration behind emblems.
void lines(Canvas& c, double w, double h) {
    const double mid = h / 2;
    for (double dy : {-4.0, 4.0}) {
        host::LinearGradient fade{
            host::evenStops({gold.withAlpha(0), gold, gold, gold.withAlpha(0)}), {0, 0}, {w, 0}};
        c.fill(Path::rect({0, mid + dy - 0.75, w, 1.5}), fade);
    }
    Path diamond;
    diamond.moveTo({w / 2, mid - 9})
        .lineTo({w / 2 + 9, mid})
        .lineTo({w / 2, mid + 9})
        .lineTo({w / 2 - 9, mid})
        .close();
    c.fill(diamond, vertical({paleGold, darkGold}, mid - 9, mid + 9));
}

void text(Canvas& c, const std::string& s, const host::Font& font, Rect box, const host::Paint& paint) {
    host::TextAttributes a;
    a.font = font;
    host::TextLayoutOptions options;
    options.wrapWidth = box.width;
    options.alignment = host::TextAlignment::center;
    host::TextLayout layout(host::AttributedText::plain(s, a), options);
    // Centred in the box both ways: a line is laid out only as wide as its text.
    c.drawText(
        layout,
        {box.x + (box.width - layout.size().width) / 2, box.y + (box.height - layout.size().height) / 2},
        paint);
}

// The round buttons: a symbol on the kit's round face.
void addRoundButtons(ImageArtCatalogue& art) {
    auto round = [&](const char* name, const char* symbol) {
        art[name] = {50, 50, [symbol](Canvas& c) {
                         roundFace(c, symbol);
                     }};
    };
    round("RoundButtons/Back", "chevron.backward");
    round("RoundButtons/BearOff", "rectangle.portrait.and.arrow.right");
    round("RoundButtons/Daily", "star.fill");
    round("RoundButtons/Facebook", "globe");
    round("RoundButtons/Forfeit", "flag.fill");
    round("RoundButtons/Hint", "lightbulb");
    round("RoundButtons/Home", "house.fill");
    round("RoundButtons/Leaderboard", "trophy.fill");
    round("RoundButtons/Mail", "envelope.fill");
    round("RoundButtons/Menu", "line.3.horizontal");
    round("RoundButtons/More", "ellipsis");
    round("RoundButtons/New", "plus");
    round("RoundButtons/Reset", "arrow.counterclockwise");
    round("RoundButtons/Rules", "book.fill");
    round("RoundButtons/Seat", "person.fill");
    round("RoundButtons/Settings", "gearshape.fill");
    round("RoundButtons/Share", "square.and.arrow.up");
    round("RoundButtons/Stats", "chart.bar.fill");
    round("RoundButtons/Undo", "arrow.uturn.backward");
    art["RoundButtons/SeatWhite"] = {50, 50, [](Canvas& c) {
                                         roundFace(c, "person.fill", Rgba::hex(0xF2EEE6), brown);
                                     }};
    art["RoundButtons/SeatBlack"] = {50, 50, [](Canvas& c) {
                                         roundFace(c, "person.fill", Rgba::hex(0x141414));
                                     }};
}

// The small icons: symbols, bot faces and the frames around a game's name.
void addIcons(ImageArtCatalogue& art) {
    auto icon = [&](const char* name, const char* symbol, Rgba colour) {
        art[name] = {40, 40, [symbol, colour](Canvas& c) {
                         c.drawSymbol(symbol, {0, 0, 40, 40}, 34, colour);
                     }};
    };
    auto bot = [&](const char* name, Rgba colour) {
        art[name] = {40, 40, [colour](Canvas& c) {
                         c.fill(Path::ellipse({1, 1, 38, 38}),
                                vertical({colour.mixed(Rgba::white(), 0.25f), colour}, 1, 39));
                         c.drawSymbol("cpu", {6, 6, 28, 28}, 24, Rgba::white());
                     }};
    };
    bot("Icons/AI", Rgba::hex(0x5E6071));
    bot("Icons/AI_Blue", Rgba::hex(0x3061AA));
    bot("Icons/AI_Red", Rgba::hex(0xA62100));
    bot("Icons/AI_Yellow", Rgba::hex(0xCB9819));
    icon("Icons/Daily", "star.fill", gold);
    icon("Icons/Hamburger", "line.3.horizontal", Rgba::white());
    icon("Icons/Home", "house.fill", Rgba::white());
    art["Icons/Lines"] = {200, 40, [](Canvas& c) {
                              lines(c, 200, 40);
                          }};
    for (const char* side : {"L", "R"}) {
        bool left = side[0] == 'L';
        art[std::string("Icons/GameNameFrame_") + side] = {
            30, 40, [left](Canvas& c) {
                Path bracket;
                double x0 = left ? 26 : 4, x1 = left ? 6 : 24;
                bracket.moveTo({x0, 4}).curveTo({x1, 4}, {x1, 36}, {x0, 36});
                c.stroke(bracket, vertical({paleGold, darkGold}, 4, 36),
                         {.lineWidth = 3, .cap = host::LineCap::round});
            }};
    }
}

// The application's marks and the daily challenges' cover.
void addLogosAndCovers(ImageArtCatalogue& art) {
    art["Icons/Playden"] = {60, 60, [](Canvas& c) {
                                c.fill(Path::roundedRect({2, 2, 56, 56}, 14, true),
                                       vertical({Rgba::hex(0x4A3A2E), Rgba::hex(0x231C17)}, 2, 58));
                                c.stroke(Path::roundedRect({3.5, 3.5, 53, 53}, 13, true),
                                         vertical({paleGold, darkGold}, 2, 58), {.lineWidth = 2});
                                c.drawSymbol("dice.fill", {12, 12, 36, 36}, 32, paleGold);
                            }};
    // The name in gold, and under it the kit's golden lines running out from their diamond.
    art["Logos/Playden"] = {
        240, 100, [](Canvas& c) {
            text(c, "Playden", host::Font::named("NotoSerif-Bold", 44), {0, 0, 240, 76},
                 host::LinearGradient{host::evenStops({paleGold, gold, darkGold}), {0, 14}, {0, 66}});
            c.save();
            c.translate(30, 70);
            lines(c, 180, 30);
            c.restore();
        }};
    art["Logos/Quillfen"] = {80, 80, [](Canvas& c) {
                                 c.fill(Path::ellipse({4, 4, 72, 72}), Rgba::hex(0x1D1D1D));
                                 text(c, "Q", host::Font::named("Caveat-Bold", 52), {4, 4, 72, 72}, paleGold);
                             }};
    art["Logos/QuillfenFull"] = {
        240, 80, [](Canvas& c) {
            text(c, "Quillfen", host::Font::named("Caveat-Bold", 56), {0, 0, 240, 80}, paleGold);
        }};
    art["DailyChallengesCoverImage"] = {
        400, 200, [](Canvas& c) {
            c.fillRect({0, 0, 400, 200},
                       vertical({Rgba::hex(0x638BC7), Rgba::hex(0xF4C57C), Rgba::hex(0xE79C3B)}, 0, 200));
            for (int i = 0; i < 5; ++i) {
                c.drawSymbol("star.fill", {40.0 + i * 70, 40.0 + (i % 2) * 30, 50, 50}, 40,
                             Rgba::white(0.85f));
            }
        }};
}

void addWinScreenBadge(ImageArtCatalogue& art) {
    // The win-screen badge, layer by layer, each centred on the badge (shown at 0.4 of this size):
    // rays, a turning ring, a dark medallion, and above them a crown and a bobbing diamond. Shown
    // that small, each is drawn at one pixel a point.
    art["Winscreen/Winscreen_0Back"] = {
        1000, 1000,
        [](Canvas& c) {
            for (int i = 0; i < 24; ++i) {
                double a0 = i * std::numbers::pi / 12, a1 = a0 + std::numbers::pi / 24;
                Path ray;
                ray.moveTo({500, 500})
                    .lineTo({500 + 500 * std::cos(a0), 500 + 500 * std::sin(a0)})
                    .lineTo({500 + 500 * std::cos(a1), 500 + 500 * std::sin(a1)})
                    .close();
                c.fill(ray, host::RadialGradient{host::evenStops({gold.withAlpha(0.55f), gold.withAlpha(0)}),
                                                 {500, 500},
                                                 150,
                                                 500});
            }
        },
        1};
    art["Winscreen/Winscreen_1Ring"] = {
        700, 700,
        [](Canvas& c) {
            c.stroke(Path::ellipse({30, 30, 640, 640}),
                     vertical({paleGold, darkGold, Rgba::hex(0x7A5A22)}, 30, 670), {.lineWidth = 26});
            for (int i = 0; i < 36; ++i) {
                double a = i * std::numbers::pi / 18;
                c.fill(Path::ellipse({350 + 320 * std::cos(a) - 6, 350 + 320 * std::sin(a) - 6, 12, 12}),
                       brown);
            }
        },
        1};
    art["Winscreen/Winscreen_2Circle"] = {
        580, 580,
        [](Canvas& c) {
            c.fill(Path::ellipse({0, 0, 580, 580}),
                   host::RadialGradient{
                       host::evenStops({Rgba::hex(0x5A4636), Rgba::hex(0x160B04)}), {290, 250}, 0, 320});
            c.stroke(Path::ellipse({14, 14, 552, 552}), gold.withAlpha(0.6f), {.lineWidth = 4});
            c.drawSymbol("trophy.fill", {140, 130, 300, 300}, 260,
                         vertical({paleGold, gold, darkGold}, 130, 430));
        },
        1};
    // The diamond and the crown are shifted far up by the badge (690 and 508 points): their
    // canvases are tall and their pictures sit low, so they land just above the medallion.
    art["Winscreen/Winscreen_3Diamond"] = {
        110, 1100,
        [](Canvas& c) {
            Path diamond;
            diamond.moveTo({55, 795}).lineTo({110, 850}).lineTo({55, 935}).lineTo({0, 850}).close();
            c.fill(diamond,
                   vertical({Rgba::hex(0xFFFFFF), Rgba::hex(0x9FD8F0), Rgba::hex(0x3061AA)}, 795, 935));
            c.stroke(diamond, Rgba::white(0.8f), {.lineWidth = 3});
        },
        1};
    art["Winscreen/Winscreen_4Crown"] = {
        340, 900,
        [](Canvas& c) {
            c.translate(0, 578);
            Path crown;
            crown.moveTo({20, 200})
                .lineTo({10, 40})
                .lineTo({95, 120})
                .lineTo({170, 10})
                .lineTo({245, 120})
                .lineTo({330, 40})
                .lineTo({320, 200})
                .close();
            c.fill(crown, vertical({paleGold, gold, darkGold}, 10, 200));
            c.stroke(crown, brown.withAlpha(0.7f), {.lineWidth = 5});
            for (double x : {90.0, 170.0, 250.0}) {
                c.fill(Path::ellipse({x - 14, 150, 28, 28}), Rgba::hex(0xA62100));
            }
        },
        1};
}

ImageArtCatalogue catalogue() {
    ImageArtCatalogue art;
    addRoundButtons(art);
    addIcons(art);
    addLogosAndCovers(art);
    addWinScreenBadge(art);
    return art;
}

} // namespace

namespace {

// The artwork behind a loading table: a lamp-lit wooden table seen from above, with discs,
// dice and cards lying about in the warm light and the corners falling into shadow.
void heroArt(Canvas& c, double w, double h) {
    c.fillRect({0, 0, w, h}, vertical({Rgba::hex(0x6B4226), Rgba::hex(0x4A2C18), Rgba::hex(0x2A170C)}, 0, h));
    for (int i = 0; i < 26; ++i) {
        // The grain: long faint streaks across the planks.
        const double y = h * (i + 0.5) / 26;
        c.fill(Path::rect({0, y, w, 1.5 + (i % 3)}),
               Rgba::hex(0x1E0F06).withAlpha(0.10f + 0.04f * static_cast<float>(i % 4)));
    }
    auto disc = [&](double x, double y, double r, Rgba face) {
        drawDisc(c, x, y, r, face);
    };
    auto die = [&](double x, double y, double s, int pips) {
        drawDie(c, x, y, s, pips);
    };
    auto card = [&](double x, double y, const char* suit, Rgba ink) {
        c.fill(Path::roundedRect({x + 6, y + 8, 120, 170}, 10, true), Rgba::black(0.35f));
        c.fill(Path::roundedRect({x, y, 120, 170}, 10, true), Rgba::hex(0xFBF8F1));
        c.stroke(Path::roundedRect({x + 6, y + 6, 108, 158}, 7, true), ink.withAlpha(0.35f),
                 {.lineWidth = 2});
        text(c, suit, host::Font::named("DejaVuSans", 64), {x, y + 45, 120, 80}, ink);
    };
    disc(w * 0.16, h * 0.30, 46, Rgba::hex(0x1A1A1A));
    disc(w * 0.25, h * 0.22, 46, Rgba::hex(0xEDE8DC));
    disc(w * 0.21, h * 0.43, 46, Rgba::hex(0xEDE8DC));
    disc(w * 0.78, h * 0.70, 52, Rgba::hex(0x8E1B12));
    disc(w * 0.86, h * 0.58, 52, Rgba::hex(0x1A1A1A));
    die(w * 0.62, h * 0.20, 90, 5);
    die(w * 0.72, h * 0.28, 90, 3);
    // The cards lie to the left: the loading text sits over the middle of the lower half, and
    // depending on the window's shape anywhere from 0.3 to 0.7 of the width and 0.5 to 0.9 of
    // the height of the artwork is under it. That stretch of table stays bare.
    card(w * 0.04, h * 0.58, "\u2665", Rgba::hex(0xB3261E));
    card(w * 0.14, h * 0.63, "\u2660", Rgba::hex(0x1D1D1D));
    // The lamp: warm light in the middle, the corners in shadow.
    drawLamp(c, w, h, {.warmth = 0.28f, .height = 0.42, .reach = 0.45, .shade = 0.65f, .shadeReach = 0.72});
}

} // namespace

bool drawRunnerImages(const std::filesystem::path& bundle) {
    const double w = 1200, h = 800;
    return writeImageArt(bundle / "HeroArt.png", ImageArt{w, h, [w, h](Canvas& c) { heroArt(c, w, h); }, 1});
}

bool drawKitImages(const std::filesystem::path& bundle) {
    return writeImageArt(bundle, ui::UIAssets::all(), catalogue());
}

} // namespace tools::uigallery
