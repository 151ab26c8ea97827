#include "games/yacht/visuals/YachtScorePad.hpp"
#include "games/yacht/visuals/tests/PadModel.hpp"

#include "host/async/TestMainLoop.hpp"
#include "host/graphics/Canvas.hpp"
#include "host/graphics/ImageSurface.hpp"
#include "platform/widgets3d/QFFont.hpp"
#include "host/scene/CollisionComponent.hpp"
#include "localizations/Localizations.hpp"
#include "uicomponents/Contrast.hpp"
#include "host/scene/MeshResource.hpp"
#include "host/scene/ModelEntity.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <map>
#include <numbers>
#include <set>

namespace yacht {
namespace {

using testing::padModel;

host::RgbaBitmap page(std::uint8_t shade) {
    return {2, 2, std::vector<std::uint8_t>(16, shade)};
}

YachtScorePad::Options padOptions(std::int64_t seats,
                                  std::shared_ptr<YachtScoresheetConfiguration> configuration = nullptr) {
    YachtScorePad::Options options;
    options.seats = seats;
    options.drawer = [](const YachtScoreSheetData&) {
        return page(200);
    };
    options.channels = nullptr;
    options.configuration = std::move(configuration);
    return options;
}

// A page that cannot be drawn keeps the picture it had and is tried again 0.3 s after every
// failure, for as long as it fails; a page that draws again ends the retries.
TEST(YachtScorePad, AFailingDrawIsRetriedEveryThreeTenthsOfASecondUntilItDraws) {
    host::TestMainLoop loop;
    int attempts = 0;
    bool failing = false;
    auto pad = YachtScorePad::make(padModel(), nullptr, [&](const YachtScoreSheetData&) {
        ++attempts;
        return failing ? host::RgbaBitmap{} : page(200);
    });
    loop.runUntilIdle();
    ASSERT_EQ(attempts, 1);
    const auto drawn = pad->pageTexture()->bitmap();

    failing = true;
    YachtScoreSheetData data;
    data.activeSeat = 1;
    pad->show(data);
    std::vector<double> attemptTimes;
    for (int frame = 0; frame < 60 * 20; ++frame) {
        const int before = attempts;
        loop.advance(1.0 / 60.0);
        if (attempts != before)
            attemptTimes.push_back(loop.now());
    }
    ASSERT_GE(attemptTimes.size(), 60u) << "still retrying after 20 s";
    for (std::size_t i = 1; i < attemptTimes.size(); ++i)
        EXPECT_NEAR(attemptTimes[i] - attemptTimes[i - 1], 0.3, 1.5 / 60.0) << i;
    EXPECT_EQ(pad->pageTexture()->bitmap(), drawn) << "the old page stays";

    failing = false;
    data.activeSeat = 0;
    pad->show(data);
    loop.runUntilIdle();
    EXPECT_EQ(pad->pageTexture()->bitmap(), page(200));
}

// The page is drawn by a task on the main loop, after the requests of the moment: of two
// requests in a row only the second is drawn, and the page is current once it is on.
TEST(YachtScorePad, OnlyTheLatestOfTwoRequestsIsDrawn) {
    host::TestMainLoop loop;
    std::vector<std::optional<std::int64_t>> drawnFor;
    auto pad = YachtScorePad::make(padModel(), nullptr, [&](const YachtScoreSheetData& data) {
        drawnFor.push_back(data.activeSeat);
        return page(static_cast<std::uint8_t>(100 + data.activeSeat.value_or(0)));
    });
    loop.runUntilIdle();
    drawnFor.clear();
    YachtScoreSheetData first, second;
    first.activeSeat = 1;
    second.activeSeat = 2;
    pad->show(first);
    pad->show(second);
    EXPECT_FALSE(pad->isPageCurrent());
    loop.runUntilIdle();
    EXPECT_EQ(drawnFor, (std::vector<std::optional<std::int64_t>>{2}));
    EXPECT_TRUE(pad->isPageCurrent());
    EXPECT_EQ(pad->pageTexture()->bitmap(), page(102));
}

YachtScoreSheetData choosing(std::int64_t seat, std::set<YachtCategory> open) {
    YachtScoreSheetData data;
    data.activeSeat = seat;
    data.pressable = true;
    for (YachtCategory category : open)
        data.possibleScores[category] = 7;
    return data;
}

// Only the open cells of the seat on turn show and take clicks; a click selects (a cell of
// another seat changes nothing), each press of the confirm button sends the selection (the view
// model marks once and takes the choice away), and a turn that moves on clears the selection.
TEST(YachtScorePad, ACellOfTheSeatOnTurnIsSelectedThenConfirmed) {
    host::TestMainLoop loop;
    auto pad = YachtScorePad::make(padModel(), nullptr, padOptions(3));
    std::vector<YachtCategory> marked;
    auto subscription = pad->confirmedCategory.sink([&](const YachtSelectedCategoryMessage& message) {
        EXPECT_EQ(message.player, 1);
        marked.push_back(message.category);
    });
    pad->show(choosing(1, {YachtCategory::choice, YachtCategory::yacht}));
    pad->update();
    for (std::int64_t seat = 0; seat < 3; ++seat) {
        for (YachtCategory category : allYachtCategories) {
            const bool open =
                seat == 1 && (category == YachtCategory::choice || category == YachtCategory::yacht);
            EXPECT_EQ(pad->scoreButton(seat, category)->isEnabled(), open)
                << seat << " " << rawValue(category);
        }
    }

    struct Press {
        std::int64_t seat;
        YachtCategory category;
        std::optional<YachtCategory> selected;
    };
    const Press presses[] = {
        {0, YachtCategory::choice, std::nullopt},          // another seat's cell
        {1, YachtCategory::choice, YachtCategory::choice}, // an open cell
        {0, YachtCategory::yacht, YachtCategory::choice},  // another seat's cell keeps the selection
        {1, YachtCategory::ones, std::nullopt},            // a cell that cannot be marked clears it
        {1, YachtCategory::yacht, YachtCategory::yacht},
    };
    for (const auto& press : presses) {
        pad->pressedUpPressable({pad->scoreButton(press.seat, press.category)});
        EXPECT_EQ(pad->selectedCategory(), press.selected) << press.seat << " " << rawValue(press.category);
        EXPECT_EQ(pad->isConfirmButtonShowing(), press.selected.has_value());
    }
    const host::Vec3 frame = pad->markers().selectedCell->position(),
                     cell = pad->cellCentre(1, YachtCategory::yacht);
    EXPECT_FLOAT_EQ(frame.x, cell.x);
    EXPECT_FLOAT_EQ(frame.z, cell.z);
    EXPECT_TRUE(marked.empty()) << "nothing is marked before the confirm";

    loop.advance(YachtScorePad::confirmGrow);
    pad->update();
    EXPECT_FLOAT_EQ(pad->confirmButtonHolder()->scale().x, 1.0f) << "grown";
    pad->confirmSelection();
    pad->confirmSelection();
    EXPECT_EQ(marked, (std::vector<YachtCategory>{YachtCategory::yacht, YachtCategory::yacht}))
        << "one message a press";
    EXPECT_EQ(pad->selectedCategory(), YachtCategory::yacht) << "until the view model answers";
    auto answered = choosing(1, {YachtCategory::choice, YachtCategory::yacht});
    answered.pressable = false;
    pad->show(answered);
    EXPECT_EQ(pad->selectedCategory(), std::nullopt);
    loop.advance(YachtScorePad::confirmShrink);
    pad->update();
    EXPECT_FALSE(pad->confirmButtonHolder()->isEnabled()) << "shrunk away";
    pad->confirmSelection();
    EXPECT_EQ(marked.size(), 2u) << "nothing selected, nothing sent";

    pad->show(choosing(2, {YachtCategory::choice}));
    EXPECT_EQ(pad->selectedCategory(), std::nullopt) << "the turn moved on";
    loop.advance(3.0); // one late frame: the pointer still arrives over the new seat's column
    pad->update();
    EXPECT_FLOAT_EQ(pad->markers().activePlayer->position().x, pad->cellCentre(2, YachtCategory::ones).x);
    EXPECT_TRUE(pad->scoreButton(2, YachtCategory::choice)->isEnabled());
    EXPECT_FALSE(pad->scoreButton(1, YachtCategory::yacht)->isEnabled());
    auto waiting = choosing(2, {YachtCategory::choice});
    waiting.pressable = false;
    pad->show(waiting);
    EXPECT_FALSE(pad->scoreButton(2, YachtCategory::choice)->isEnabled()) << "not the player here to choose";
    pad->pressedUpPressable({pad->scoreButton(2, YachtCategory::choice)});
    EXPECT_EQ(pad->selectedCategory(), std::nullopt);
}

// A click on the page outside an open cell picks the pad up or puts it down; so does one on a
// closed cell, which the pointer never reaches while the cell is hidden.
TEST(YachtScorePad, AClickOnThePageOutsideTheOpenCellsPicksThePadUp) {
    host::TestMainLoop loop;
    auto pad = YachtScorePad::make(padModel(), nullptr, padOptions(2));
    int toggles = 0;
    pad->onPickUpOrPutDown = [&] {
        ++toggles;
    };
    pad->show(choosing(0, {YachtCategory::choice}));
    pad->pressedUpPressable({pad->pickUpRegion()});
    EXPECT_EQ(toggles, 1);
    pad->pressedUpPressable({pad->scoreButton(0, YachtCategory::choice), pad->pickUpRegion()});
    EXPECT_EQ(toggles, 1) << "the open cell above the page takes the click";
    EXPECT_EQ(pad->selectedCategory(), YachtCategory::choice);
}

// What the configuration asks for: a pad that stays on the table has no pick-up region (and so
// nothing to put down); the others are picked up, and with a put-down region a click beside the
// picked-up pad, or its close button, puts it down. The close button grows while the pad is up
// and shrinks away, the region goes and the selection is cleared when it is put down.
TEST(YachtScorePad, TheConfigurationDecidesHowThePadIsPickedUpAndPutDown) {
    using Mode = ScoresheetPickUpMode;
    const struct {
        Mode mode;
        bool putDownBeside;
        bool pickedUp, regionBeside;
    } cases[] = {
        {Mode::stayOnTable, true, false, false},
        {Mode::addAsPointOfInterest, false, true, false},
        {Mode::addAsPointOfInterest, true, true, true},
        {Mode::trackDevicePose, true, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode) * 10 + c.putDownBeside);
        host::TestMainLoop loop;
        YachtScoresheetConfigurationDesktop::Values values;
        values.pickupMode = c.mode;
        values.putDownWhenClickingOutsideScoresheet = c.putDownBeside;
        auto pad =
            YachtScorePad::make(padModel(), nullptr,
                                padOptions(2, std::make_shared<YachtScoresheetConfigurationDesktop>(values)));
        int clicks = 0;
        pad->onPickUpOrPutDown = [&] {
            ++clicks;
        };
        EXPECT_EQ(pad->pickUpRegion() != nullptr, c.pickedUp);
        EXPECT_EQ(pad->putDownRegion() != nullptr, c.regionBeside);
        if (c.pickedUp) {
            EXPECT_TRUE(pad->isPickUpRegionAttached());
            EXPECT_TRUE(pad->pickUpRegion()->has<host::CollisionComponent>());
        }
        pad->setPickedUp(true);
        EXPECT_EQ(pad->isPickedUp(), c.pickedUp);
        if (!c.pickedUp)
            continue;
        EXPECT_FALSE(pad->isPickUpRegionAttached()) << "picked up, the page takes no clicks";
        EXPECT_FALSE(pad->pickUpRegion()->has<host::CollisionComponent>());

        pad->show(choosing(0, {YachtCategory::choice}));
        pad->pressedUpPressable({pad->scoreButton(0, YachtCategory::choice)});
        loop.advance(YachtScorePad::closeGrow);
        pad->update();
        EXPECT_TRUE(pad->closeButtonHolder()->isEnabled());
        EXPECT_FLOAT_EQ(pad->closeButtonHolder()->scale().x, YachtScorePad::closeButtonScale);
        if (c.regionBeside) {
            EXPECT_TRUE(pad->putDownRegion()->isEnabled());
            pad->pressedUpPressable({pad->putDownRegion()});
            EXPECT_EQ(clicks, 1) << "a click beside the pad";
        }
        pad->closeButtonPressed();
        EXPECT_EQ(clicks, c.regionBeside ? 2 : 1) << "the close button";

        pad->setPickedUp(false);
        EXPECT_EQ(pad->selectedCategory(), std::nullopt);
        EXPECT_TRUE(pad->isPickUpRegionAttached()) << "put down, the page picks it up again";
        EXPECT_TRUE(pad->pickUpRegion()->has<host::CollisionComponent>());
        loop.advance(YachtScorePad::closeShrink);
        pad->update();
        EXPECT_FALSE(pad->closeButtonHolder()->isEnabled()) << "shrunk away";
        if (c.regionBeside) {
            EXPECT_FALSE(pad->putDownRegion()->isEnabled());
        }
        pad->closeButtonPressed();
        EXPECT_EQ(clicks, c.regionBeside ? 2 : 1) << "put down, the close button does nothing";
    }
}

// Read right to left, every seat's cell (and the pointer over the seat on turn) lies mirrored
// across the pad's middle, so seat 0 is the rightmost column.
TEST(YachtScorePad, RightToLeftColumnsRunFromTheRight) {
    host::TestMainLoop loop;
    auto leftToRight = YachtScorePad::make(
        padModel(), nullptr,
        padOptions(4, std::make_shared<YachtScoresheetConfigurationDesktop>(
                          YachtScoresheetConfigurationDesktop::Values{.rightToLeft = false})));
    auto rightToLeft = YachtScorePad::make(
        padModel(), nullptr,
        padOptions(4, std::make_shared<YachtScoresheetConfigurationDesktop>(
                          YachtScoresheetConfigurationDesktop::Values{.rightToLeft = true})));
    for (std::int64_t seat = 0; seat < 4; ++seat) {
        for (YachtCategory category :
             {YachtCategory::ones, YachtCategory::fourOfAKind, YachtCategory::yacht}) {
            const host::Vec3 plain = leftToRight->cellCentre(seat, category),
                             mirrored = rightToLeft->cellCentre(seat, category);
            EXPECT_NEAR(mirrored.x, -plain.x, 1e-6) << seat;
            EXPECT_FLOAT_EQ(mirrored.z, plain.z);
        }
    }
    EXPECT_GT(rightToLeft->cellCentre(0, YachtCategory::ones).x,
              rightToLeft->cellCentre(3, YachtCategory::ones).x);
    EXPECT_NEAR(rightToLeft->markers().activePlayer->position().x,
                -leftToRight->markers().activePlayer->position().x, 1e-6);
    rightToLeft->show({});
    EXPECT_TRUE(rightToLeft->data().rightToLeft) << "the page is drawn right to left";
}

// The pad's page wears all five drawn channels, each as large as the page.
TEST(YachtScorePad, ThePageIsDrawnInFiveChannels) {
    host::TestMainLoop loop;
    auto options = padOptions(2);
    options.drawer = drawScoreSheet;
    options.channels = drawScoreSheetChannels;
    auto pad = YachtScorePad::make(padModel(), nullptr, options);
    loop.runUntilIdle();
    const auto textures = pad->pageTextures();
    ASSERT_EQ(textures.size(), 5u);
    for (const auto& texture : textures) {
        EXPECT_EQ(texture->width(), YachtScoreSheetLayout::width);
        EXPECT_EQ(texture->height(), YachtScoreSheetLayout::height);
    }
    auto page = std::static_pointer_cast<host::ModelEntity>(pad->entity()->findEntity("YachtScorePadPage"));
    const auto& paper = std::get<host::PhysicallyBasedMaterial>(page->model()->materials[0]);
    EXPECT_EQ(paper.baseColor.texture->resource, textures[0]);
    EXPECT_EQ(paper.metallic.texture->resource, textures[1]);
    EXPECT_EQ(paper.normal.texture->resource, textures[2]);
    EXPECT_EQ(paper.roughness.texture->resource, textures[3]);
    EXPECT_EQ(paper.emissiveColor.texture->resource, textures[4]);
}

std::string labelText(const YachtScorePad& pad, YachtCategory category) {
    auto label = std::dynamic_pointer_cast<platform::QFLabel>(pad.possibleScoreLabel(category));
    return label ? label->styledStrings().front().string.description() : "";
}

// After a throw, each open cell of the seat on turn shows what its category would score, in the
// value style over its own cell; a category the seat has marked shows none; the numbers go when
// the seat has marked and when the turn passes.
TEST(YachtScorePad, PossibleScoresShowOverTheOpenCellsUntilTheMark) {
    host::TestMainLoop loop;
    auto pad = YachtScorePad::make(padModel(), nullptr, padOptions(3));
    const auto& holder = pad->possibleScoresEntity();
    EXPECT_FALSE(holder->isEnabled()) << "no throw yet";

    const std::vector<std::int64_t> dice{3, 3, 3, 5, 5};
    YachtScoreSheetData data;
    data.activeSeat = 1;
    data.scores[1][YachtCategory::threes] = 6;
    data.possibleScores = possibleScores(dice); // threes included: marked cells still show none
    pad->show(data);
    pad->update();
    ASSERT_TRUE(holder->isEnabled());
    EXPECT_FLOAT_EQ(holder->position().x, pad->cellCentre(1, YachtCategory::ones).x);

    struct Case {
        YachtCategory category;
        bool shown;
        const char* text;
    };
    const Case cases[] = {
        // Nothing to score is pencilled as a dash: a handwritten 0 reads as a 6.
        {YachtCategory::ones, true, "\u2013"},  {YachtCategory::threes, false, ""},
        {YachtCategory::fives, true, "10"},     {YachtCategory::choice, true, "19"},
        {YachtCategory::yacht, true, "\u2013"},
    };
    for (const auto& c : cases) {
        const auto& label = pad->possibleScoreLabel(c.category);
        EXPECT_EQ(label->entity()->isEnabled(), c.shown) << rawValue(c.category);
        if (!c.shown)
            continue;
        EXPECT_EQ(labelText(*pad, c.category), c.text) << rawValue(c.category);
        const host::Vec3 at = label->entity()->position(pad->entity().get());
        const host::Vec3 cell = pad->cellCentre(1, c.category);
        EXPECT_NEAR(at.x, cell.x, 1e-5f) << rawValue(c.category);
        EXPECT_NEAR(at.z, cell.z, 1e-5f) << rawValue(c.category);
        EXPECT_GT(at.y, cell.y) << "over the page";
        auto shown = std::dynamic_pointer_cast<platform::QFLabel>(label);
        ASSERT_TRUE(shown);
        EXPECT_EQ(shown->styledStrings().front().style.colors, YachtScorePad::possibleScoreStyle().colors);
    }
    for (YachtCategory category : allYachtCategories) {
        if (category == YachtCategory::threes)
            continue;
        const std::int64_t points = possibleScores(dice).at(category);
        EXPECT_EQ(labelText(*pad, category), points == 0 ? "\u2013" : std::to_string(points))
            << rawValue(category);
    }

    // Marked: the engine's sheet has the category, and no dice are left to score.
    data.scores[1][YachtCategory::choice] = 19;
    data.possibleScores.clear();
    data.latestSeat = 1;
    data.latestCategory = YachtCategory::choice;
    pad->show(data);
    pad->update();
    EXPECT_FALSE(holder->isEnabled()) << "gone after the mark";

    pad->show(choosing(1, {YachtCategory::yacht}));
    ASSERT_TRUE(holder->isEnabled());
    YachtScoreSheetData next;
    next.activeSeat = 2;
    pad->show(next);
    EXPECT_FALSE(holder->isEnabled()) << "gone when the turn passes";
}

// A number's size `moment` seconds into the cycle when its swell starts at `start`.
float swollen(double moment, double start) {
    const double phase = (moment - start) / 0.4;
    if (phase < 0 || phase > 1)
        return 1.0f;
    return 1.0f + 0.4f * static_cast<float>((1 - std::cos(2 * std::numbers::pi * phase)) / 2);
}

// The numbers swell one after another in row order, starting a second into every 1.9 s cycle:
// with only ones and yacht open they swell 0.5/12 s apart (positions in the list, not rows).
TEST(YachtScorePad, PossibleScoresPulseInRowOrder) {
    host::TestMainLoop loop;
    auto pad = YachtScorePad::make(padModel(), nullptr, padOptions(2));
    auto data = choosing(0, {YachtCategory::yacht, YachtCategory::ones});
    pad->show(data);
    const auto scale = [&](YachtCategory category) {
        return pad->possibleScoreLabel(category)->entity()->scale().x;
    };
    struct Case {
        double elapsed;
        double shown; // the moment of the cycle the pulse shows
    };
    const Case cases[] = {
        {0.5, 0.5},   {1.1, 1.1},       {1.2, 1.2},
        {1.25, 1.25}, {1.3, 1.3},       {1.39, 1.39},
        {1.6, 1.6},   {1.9 + 1.2, 1.2}, {60 * 1.9 + 1.15, 1.15},
    };
    double at = 0.0;
    for (const auto& c : cases) {
        loop.advance(c.elapsed - at);
        at = c.elapsed;
        pad->update();
        EXPECT_NEAR(scale(YachtCategory::ones), swollen(c.shown, 1.0), 1e-3f) << c.elapsed;
        EXPECT_NEAR(scale(YachtCategory::yacht), swollen(c.shown, 1.0 + 0.5 / 12), 1e-3f) << c.elapsed;
        EXPECT_FLOAT_EQ(scale(YachtCategory::twos), 1.0f) << "a closed category never swells";
    }
    pad->show(data);
    pad->update();
    EXPECT_NEAR(scale(YachtCategory::ones), swollen(1.15, 1.0), 1e-3f) << "the same dice keep their pulse";
}

// The pulse asks for every frame while a number swells, and for none between the swells, in
// every cycle.
TEST(YachtScorePad, PossibleScoresAreDueEveryFrameOnlyWhileTheySwell) {
    host::TestMainLoop loop;
    auto pad = YachtScorePad::make(padModel(), nullptr, padOptions(2));
    pad->show(choosing(0, {YachtCategory::yacht, YachtCategory::ones}));
    // The yacht's swell ends 1.4417 s into the cycle.
    struct Case {
        double elapsed;
        double due;
    };
    const Case cases[] = {
        {0.7, 0.3}, {1.2, 0.0},       {1.25, 0.0},           {1.45, 1.45},          {1.5, 1.4},
        {1.7, 1.2}, {1.9 + 1.2, 0.0}, {40 * 1.9 + 0.7, 0.3}, {40 * 1.9 + 1.2, 0.0},
    };
    double at = 0.0;
    for (const auto& c : cases) {
        loop.advance(c.elapsed - at);
        at = c.elapsed;
        pad->update();
        const host::FrameDue due = pad->secondsUntilDue();
        ASSERT_TRUE(due.has_value()) << c.elapsed;
        EXPECT_NEAR(*due, c.due, 1e-6) << c.elapsed;
    }
}

// The pencilled numbers stand out from the page they lie on, bare or under the grey plate of
// an open cell or the tint of the latest mark, as text must (4.5 : 1 at least).
TEST(YachtScorePad, PossibleScoresStandOutFromThePage) {
    static const auto tables = loc::installLocalizations();
    YachtScoreSheetData data;
    data.columns = {{"You", "Yo", host::Rgba::hex(0xD64545), nullptr},
                    {"Bot", "Bo", host::Rgba::hex(0x3D7BD9), nullptr}};
    data.activeSeat = 0;
    const auto page = drawScoreSheet(data);
    ASSERT_TRUE(page.isValid());
    using L = YachtScoreSheetLayout;
    const auto x = static_cast<std::size_t>(L::columnLeft(2, 0) + L::columnWidth(2) / 2);
    const auto y = static_cast<std::size_t>(L::rowTop(YachtCategory::choice) + L::rowHeight / 2);
    const std::size_t at = (y * static_cast<std::size_t>(page.width) + x) * 4;
    const host::Rgba paper{page.pixels[at] / 255.0f, page.pixels[at + 1] / 255.0f,
                           page.pixels[at + 2] / 255.0f, 1.0f};
    // A translucent plate of `hex` at `opacity` over the paper.
    const auto under = [&](std::uint32_t hex, float opacity) {
        const host::Rgba plate = host::Rgba::hex(hex);
        return host::Rgba{paper.r + (plate.r - paper.r) * opacity, paper.g + (plate.g - paper.g) * opacity,
                          paper.b + (plate.b - paper.b) * opacity, 1.0f};
    };
    const host::Rgba pencil = YachtScorePad::possibleScoreStyle().colors.front();
    for (const host::Rgba& behind : {paper, under(0xB8B8B8, 0.15f), under(0x5F809F, 0.22f)})
        EXPECT_GE(ui::contrastRatio(pencil, behind), ui::minimumTextContrast)
            << behind.r << " " << behind.g << " " << behind.b;
}

// A digit in the pencilled numbers' face, drawn dark on white: which pixels are ink.
struct DigitInk {
    int width = 0, height = 0;
    std::vector<bool> ink;
    bool at(int x, int y) const { return ink[static_cast<std::size_t>(y * width + x)]; }
};
DigitInk digitInk(const std::string& digit) {
    const auto font =
        platform::QFFont::forType(YachtScorePad::possibleScorePlaceholderStyle().fontType)->font;
    host::TextAttributes attributes;
    attributes.font = font.withSize(120);
    const host::TextLayout layout(host::AttributedText::plain(digit, attributes));
    host::ImageSurface surface(static_cast<int>(layout.size().width) + 40,
                               static_cast<int>(layout.size().height) + 40);
    host::Canvas canvas(surface);
    canvas.fillRect({0, 0, static_cast<double>(surface.width()), static_cast<double>(surface.height())},
                    host::Rgba::white());
    canvas.drawText(layout, {20, 20}, host::Rgba::black());
    const auto bitmap = surface.toRgbaBitmap();
    DigitInk out{bitmap.width, bitmap.height, {}};
    for (std::size_t i = 0; i + 3 < bitmap.pixels.size(); i += 4)
        out.ink.push_back(bitmap.pixels[i] < 128);
    return out;
}

// How far the top of the digit's ink stands right of its foot, in the ink's heights: a "7"
// puts its bar over a foot far to the left; a "1" that leans like one reads as one.
double lean(const DigitInk& d) {
    int top = d.height, bottom = -1;
    for (int y = 0; y < d.height; ++y)
        for (int x = 0; x < d.width; ++x)
            if (d.at(x, y)) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    const int quarter = std::max(1, (bottom - top + 1) / 4);
    auto centre = [&](int from, int to) {
        double sum = 0;
        int count = 0;
        for (int y = from; y < to; ++y)
            for (int x = 0; x < d.width; ++x)
                if (d.at(x, y)) {
                    sum += x;
                    ++count;
                }
        return count ? sum / count : 0.0;
    };
    return (centre(top, top + quarter) - centre(bottom + 1 - quarter, bottom + 1)) / (bottom - top + 1);
}

// The paper a digit closes in: background no path from the picture's edge reaches, as a share of
// the picture. An open "0" reads as a "C".
double enclosedShare(const DigitInk& d) {
    std::vector<bool> reached(d.ink.size(), false);
    std::deque<std::pair<int, int>> open;
    for (int x = 0; x < d.width; ++x)
        open.insert(open.end(), {{x, 0}, {x, d.height - 1}});
    for (int y = 0; y < d.height; ++y)
        open.insert(open.end(), {{0, y}, {d.width - 1, y}});
    while (!open.empty()) {
        const auto [x, y] = open.front();
        open.pop_front();
        if (x < 0 || y < 0 || x >= d.width || y >= d.height)
            continue;
        const auto i = static_cast<std::size_t>(y * d.width + x);
        if (reached[i] || d.ink[i])
            continue;
        reached[i] = true;
        open.insert(open.end(), {{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}});
    }
    int enclosed = 0;
    for (std::size_t i = 0; i < d.ink.size(); ++i)
        enclosed += !reached[i] && !d.ink[i];
    return static_cast<double>(enclosed) / static_cast<double>(d.ink.size());
}

// The pencilled numbers are read at a glance from the seat: their "1" stands upright, not
// leaning like the "7", and their "0" closes round its paper (of "10" and "30" too).
TEST(YachtScorePad, PencilledDigitsAreToldApart) {
    const double seven = lean(digitInk("7"));
    const double one = lean(digitInk("1"));
    EXPECT_GT(seven, 0.15) << "the measure: a 7's bar stands right of its foot";
    EXPECT_LT(std::abs(one), 0.08) << "the 1 stands upright (a 7 leans " << seven << ")";
    EXPECT_GT(enclosedShare(digitInk("0")), 0.02) << "the 0 closes";
    EXPECT_LT(enclosedShare(digitInk("C")), 0.002) << "the measure: a C is open";
}

// Each seat's column is headed as its occupant: a person's seat by its colour's name (the one
// player alone at the table as "you"), a bot's as a bot in the bot colour's dark shade; the
// short name is the first two characters, and a new header draws the page again.
TEST(YachtScorePad, TheHeadersNameTheSeatsOccupants) {
    static const auto tables = loc::installLocalizations();
    host::TestMainLoop loop;
    auto pad = YachtScorePad::make(padModel(), nullptr, padOptions(4));
    loop.runUntilIdle();
    pad->setPlayerIcon(0, platform::PlayerColor::singlePlayerGray);
    pad->setBotIcon(1, platform::AIColor::red);
    pad->setPlayerIcon(2, platform::PlayerColor::yellow);
    pad->setBotIcon(7, platform::AIColor::blue); // no such column: ignored
    EXPECT_FALSE(pad->isPageCurrent());
    loop.runUntilIdle();
    EXPECT_TRUE(pad->isPageCurrent());
    const auto& columns = pad->data().columns;
    ASSERT_EQ(columns.size(), 4u);
    const struct {
        std::size_t seat;
        std::string name;
        std::string shortName;
        std::optional<host::Rgba> color;
    } expected[] = {
        {0, platform::QFString::localized("Nametag.You").description(), "", std::nullopt},
        {1, platform::QFString::localized("Nametag.AI").description(), "", host::Rgba::hex(0xA62100)},
        {2, platform::QFString::localized("Multiplayer.Color.Yellow").description(), "", std::nullopt},
        {3, "", "", std::nullopt},
    };
    for (const auto& e : expected) {
        SCOPED_TRACE(e.seat);
        EXPECT_EQ(columns[e.seat].name, e.name);
        EXPECT_EQ(columns[e.seat].shortName, YachtScoresheetPlayerIcon::firstTwoCharacters(e.name));
        if (e.color) {
            EXPECT_EQ(columns[e.seat].color, e.color);
        }
    }
    EXPECT_FALSE(columns[0].name.empty());
    EXPECT_NE(columns[1].name, "[Nametag.AI]");
}

// Short names count characters as a reader does: not bytes, nor an accent apart from its letter.
TEST(YachtScorePad, AShortNameIsTheFirstTwoCharacters) {
    const struct {
        std::string text, shortName;
    } cases[] = {{"You", "Yo"},  {"D", "D"},      {"", ""},           {"Öl", "Öl"},
                 {"Grün", "Gr"}, {"Ärger", "Är"}, {"日本語", "日本"}, {"E\u0301mile", "E\u0301m"}};
    for (const auto& c : cases)
        EXPECT_EQ(YachtScoresheetPlayerIcon::firstTwoCharacters(c.text), c.shortName) << c.text;
}

} // namespace
} // namespace yacht
