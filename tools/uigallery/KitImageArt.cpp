#include "tools/uigallery/KitImageArt.hpp"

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

using host::Canvas;
using host::Path;
using host::Rect;
using host::Rgba;

const Rgba gold = Rgba::hex(0xE8C719);
const Rgba paleGold = Rgba::hex(0xEEE6B8);
const Rgba darkGold = Rgba::hex(0xCAA34F);
const Rgba brown = Rgba::hex(0x321C01);

host::LinearGradient vertical(std::vector<Rgba> colors, double top, double bottom) {
    return {host::evenStops(colors), {0, top}, {0, bottom}};
}

// A round button face in 50 x 50 points: a golden rim around a dark disc, a white symbol.
void roundFace(Canvas& c, const std::string& symbol, Rgba disc = Rgba::hex(0x2B2420), Rgba glyph = Rgba::white()) {
    Rect r{1, 1, 48, 48};
    c.fill(Path::ellipse(r), vertical({paleGold, darkGold, Rgba::hex(0x7A5A22)}, 1, 49));
    Rect inner{4.5, 4.5, 41, 41};
    c.fill(Path::ellipse(inner), host::RadialGradient{host::evenStops({disc.mixed(Rgba::white(), 0.12f), disc}),
                                                      {25, 20}, 0, 26});
    c.stroke(Path::ellipse(inner), Rgba::black(0.35f), {.lineWidth = 1});
    c.drawSymbol(symbol, {10, 10, 30, 30}, 24, glyph);
}

// Two thin golden lines that run out from a small diamond: the decoration behind emblems.
void lines(Canvas& c, double w, double h) {
    const double mid = h / 2;
    for (double dy : {-4.0, 4.0}) {
        host::LinearGradient fade{host::evenStops({gold.withAlpha(0), gold, gold, gold.withAlpha(0)}), {0, 0}, {w, 0}};
        c.fill(Path::rect({0, mid + dy - 0.75, w, 1.5}), fade);
    }
    Path diamond;
    diamond.moveTo({w / 2, mid - 9}).lineTo({w / 2 + 9, mid}).lineTo({w / 2, mid + 9}).lineTo({w / 2 - 9, mid}).close();
    c.fill(diamond, vertical({paleGold, darkGold}, mid - 9, mid + 9));
}

void text(Canvas& c, const std::string& s, const host::Font& font, Rect box, const host::Paint& paint) {
    host::TextAttributes a;
    a.font = font;
    host::TextLayoutOptions options;
    options.wrapWidth = box.width;
    options.alignment = host::TextAlignment::center;
    host::TextLayout layout(host::AttributedText::plain(s, a), options);
    c.drawText(layout, {box.x, box.y + (box.height - layout.size().height) / 2}, paint);
}

struct Art {
    double width, height;
    std::function<void(Canvas&)> draw;
};

std::map<std::string, Art> catalogue() {
    std::map<std::string, Art> art;
    auto round = [&](const char* name, const char* symbol) {
        art[name] = {50, 50, [symbol](Canvas& c) { roundFace(c, symbol); }};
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
    art["RoundButtons/SeatWhite"] = {50, 50, [](Canvas& c) { roundFace(c, "person.fill", Rgba::hex(0xF2EEE6), brown); }};
    art["RoundButtons/SeatBlack"] = {50, 50, [](Canvas& c) { roundFace(c, "person.fill", Rgba::hex(0x141414)); }};

    auto icon = [&](const char* name, const char* symbol, Rgba colour) {
        art[name] = {40, 40, [symbol, colour](Canvas& c) { c.drawSymbol(symbol, {0, 0, 40, 40}, 34, colour); }};
    };
    auto bot = [&](const char* name, Rgba colour) {
        art[name] = {40, 40, [colour](Canvas& c) {
                         c.fill(Path::ellipse({1, 1, 38, 38}), vertical({colour.mixed(Rgba::white(), 0.25f), colour}, 1, 39));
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
    art["Icons/Lines"] = {200, 40, [](Canvas& c) { lines(c, 200, 40); }};
    for (const char* side : {"L", "R"}) {
        bool left = side[0] == 'L';
        art[std::string("Icons/GameNameFrame_") + side] = {30, 40, [left](Canvas& c) {
            Path bracket;
            double x0 = left ? 26 : 4, x1 = left ? 6 : 24;
            bracket.moveTo({x0, 4}).curveTo({x1, 4}, {x1, 36}, {x0, 36});
            c.stroke(bracket, vertical({paleGold, darkGold}, 4, 36), {.lineWidth = 3, .cap = host::LineCap::round});
        }};
    }
    art["Icons/Playden"] = {60, 60, [](Canvas& c) {
        c.fill(Path::roundedRect({2, 2, 56, 56}, 14, true), vertical({Rgba::hex(0x4A3A2E), Rgba::hex(0x231C17)}, 2, 58));
        c.stroke(Path::roundedRect({3.5, 3.5, 53, 53}, 13, true), vertical({paleGold, darkGold}, 2, 58), {.lineWidth = 2});
        c.drawSymbol("dice.fill", {12, 12, 36, 36}, 32, paleGold);
    }};
    art["Logos/Playden"] = {240, 80, [](Canvas& c) {
        text(c, "Playden", host::Font::named("NotoSerif-Bold", 44), {0, 0, 240, 80},
             host::LinearGradient{host::evenStops({paleGold, gold, darkGold}), {0, 14}, {0, 66}});
    }};
    art["Logos/Quillfen"] = {80, 80, [](Canvas& c) {
        c.fill(Path::ellipse({4, 4, 72, 72}), Rgba::hex(0x1D1D1D));
        text(c, "Q", host::Font::named("Caveat-Bold", 52), {4, 4, 72, 72}, paleGold);
    }};
    art["Logos/QuillfenFull"] = {240, 80, [](Canvas& c) {
        text(c, "Quillfen", host::Font::named("Caveat-Bold", 56), {0, 0, 240, 80}, paleGold);
    }};
    art["DailyChallengesCoverImage"] = {400, 200, [](Canvas& c) {
        c.fillRect({0, 0, 400, 200}, vertical({Rgba::hex(0x638BC7), Rgba::hex(0xF4C57C), Rgba::hex(0xE79C3B)}, 0, 200));
        for (int i = 0; i < 5; ++i) {
            c.drawSymbol("star.fill", {40.0 + i * 70, 40.0 + (i % 2) * 30, 50, 50}, 40, Rgba::white(0.85f));
        }
    }};

    // The win-screen badge, layer by layer (each 200 x 200, stacked centred).
    art["Winscreen/Winscreen_0Back"] = {200, 200, [](Canvas& c) {
        for (int i = 0; i < 16; ++i) {
            double a0 = i * std::numbers::pi / 8, a1 = a0 + std::numbers::pi / 16;
            Path ray;
            ray.moveTo({100, 100}).lineTo({100 + 100 * std::cos(a0), 100 + 100 * std::sin(a0)})
                .lineTo({100 + 100 * std::cos(a1), 100 + 100 * std::sin(a1)}).close();
            c.fill(ray, host::RadialGradient{host::evenStops({gold.withAlpha(0.7f), gold.withAlpha(0)}), {100, 100}, 20, 100});
        }
    }};
    art["Winscreen/Winscreen_1Ring"] = {200, 200, [](Canvas& c) {
        c.stroke(Path::ellipse({30, 30, 140, 140}), vertical({paleGold, darkGold, Rgba::hex(0x7A5A22)}, 30, 170), {.lineWidth = 10});
    }};
    art["Winscreen/Winscreen_2Circle"] = {200, 200, [](Canvas& c) {
        c.fill(Path::ellipse({40, 40, 120, 120}), host::RadialGradient{host::evenStops({Rgba::hex(0x4A3A2E), Rgba::hex(0x160B04)}), {100, 90}, 0, 70});
    }};
    art["Winscreen/Winscreen_3Diamond"] = {200, 200, [](Canvas& c) {
        Path diamond;
        diamond.moveTo({100, 55}).lineTo({145, 100}).lineTo({100, 145}).lineTo({55, 100}).close();
        c.fill(diamond, vertical({paleGold, gold, darkGold}, 55, 145));
    }};
    art["Winscreen/Winscreen_4Crown"] = {200, 200, [](Canvas& c) {
        Path crown;
        crown.moveTo({70, 62}).lineTo({70, 30}).lineTo({85, 45}).lineTo({100, 24}).lineTo({115, 45}).lineTo({130, 30})
            .lineTo({130, 62}).close();
        c.fill(crown, vertical({paleGold, gold, darkGold}, 24, 62));
    }};
    return art;
}

} // namespace

bool drawKitImages(const std::filesystem::path& bundle) {
    auto art = catalogue();
    for (const ui::ImageAsset& asset : ui::UIAssets::all()) {
        auto it = art.find(std::string(asset.name));
        if (it == art.end()) {
            std::fprintf(stderr, "no art for %s\n", std::string(asset.name).c_str());
            return false;
        }
        const Art& a = it->second;
        host::ImageSurface image(static_cast<int>(a.width * 2), static_cast<int>(a.height * 2));
        host::Canvas canvas(image, 2.0);
        a.draw(canvas);
        std::filesystem::path file = bundle / (std::string(asset.name) + "@2x.png");
        std::filesystem::create_directories(file.parent_path());
        if (!image.writePng(file)) {
            std::fprintf(stderr, "could not write %s\n", file.c_str());
            return false;
        }
    }
    return true;
}

} // namespace tools::uigallery
