#include "games/yacht/game/tests/YachtPictureFixture.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <numbers>
#include <set>
#include <string>
#include <vector>

namespace yacht::testing {
namespace {

struct Tally {
    int paper = 0, ivory = 0, ink = 0, amber = 0, pencil = 0;
};

Tally tally(const host::RgbaBitmap& image) {
    Tally t;
    platform::forEachPixel(image, [&](platform::PixelColor p) {
        t.paper += p.r > 190 && p.g > 180 && p.b > 150;
        t.ink += p.r < 80 && p.g < 90 && p.b < 120 && p.b > p.r;
        t.ivory += p.r > 200 && p.g > 200 && p.b > 190;
        t.amber += p.r > 170 && p.g > 90 && p.g < 175 && p.b < 70;
        // The possible scores' dark steel blue (the pointer's blue is deeper and brighter, the
        // ink of the names greyer).
        t.pencil += p.r > 20 && p.r < 90 && p.g > 40 && p.g < 120 && p.b > 65 && p.b < 165 && p.b > p.r + 30;
    });
    return t;
}

// Read right to left, the pad is the catalogue's mirrored one and its page is drawn mirrored:
// the names stand on the right, the player's column (seat 0) is the rightmost. The name of the row
// under the pointer stays dark over its highlight, where the page shows it.
TEST(YachtTablePicture, RightToLeftPad) {
    PictureMatch match;
    auto flipped = std::make_shared<YachtAssetManifest>(*match.table->assets);
    flipped->scoresheetPadModel = loadModel(Yacht3DAssetsSmall::yachtScorePadYachtScorePadFlippedModel());
    match.table->assets = flipped;
    YachtScoresheetConfigurationDesktop::Values values;
    values.rightToLeft = true;
    match.table->looks.scoresheetConfiguration =
        std::make_shared<YachtScoresheetConfigurationDesktop>(values);
    match.start(YachtMatchFixture::newGame());
    match.play(1.0);
    ASSERT_TRUE(match.game().throwDice());
    ASSERT_TRUE(match.playUntil([&] { return !match.game().diceThrowHandler()->isBusy(); }, 5.0));
    match.framePad();
    auto& pad = *match.game().scorePad();
    pad.hoverChanged({pad.scoreButton(0, YachtCategory::choice)}, true);
    const auto picture = match.take("yacht-right-to-left");
    if (!picture)
        PLAYDEN_SKIP_WITHOUT_RENDERING("no off-screen rendering here");
    EXPECT_GT(tally(*picture).ink, 900) << "category names and numbers in ink";
    const auto plane = namePlane(pad, YachtCategory::choice, true);
    pad.entity()->addChild(plane);
    const auto name = runner::legibility::measureDrawnText(*picture, *match.camera, *plane);
    ASSERT_TRUE(name);
    EXPECT_GE(name->typicalContrast, runner::legibility::minimumTypicalContrast);
    // Seat 0's column lies right of seat 1's, next to the names.
    EXPECT_GT(pad.cellCentre(0, YachtCategory::choice).x, pad.cellCentre(1, YachtCategory::choice).x);
    EXPECT_TRUE(pad.scoreButton(0, YachtCategory::choice)->isEnabled());
}

// The game's pad is the handheld one: picked up, it floats before the camera (the viewer), its
// page filling much of the picture, and the page no longer takes clicks of its own.
TEST(YachtTablePicture, APickedUpPadFloatsBeforeTheCamera) {
    PictureMatch match;
    auto viewer = std::make_shared<platform::EntityDevicePoseProvider>();
    viewer->activeEntity = match.camera;
    match.table->looks.devicePoseProvider = viewer;
    match.table->looks.scoresheetConfiguration = std::make_shared<YachtScoresheetConfigurationHandheld>();
    match.start(YachtMatchFixture::newGame());
    match.play(1.0);
    const auto lying = match.take("yacht-pad-lying");
    if (!lying)
        PLAYDEN_SKIP_WITHOUT_RENDERING("no off-screen rendering here");
    match.game().pickUpPad();
    ASSERT_TRUE(match.playUntil([&] { return match.game().padPose().isHeld(); }, 3.0));
    match.play(0.3);
    EXPECT_FALSE(match.game().scorePad()->isPickUpRegionAttached());
    const auto held = match.take("yacht-pad-held");
    ASSERT_TRUE(held);
    EXPECT_GT(tally(*held).paper, 2 * tally(*lying).paper) << "the pad fills much more of the picture";
    EXPECT_GT(tally(*held).ink, 900) << "its page reads";
}

TEST(YachtTablePicture, StartMiddleAndEnd) {
    PictureMatch start;
    start.start(YachtMatchFixture::newGame());
    start.play(1.0);
    const auto opening = start.take("yacht-start");
    if (!opening)
        PLAYDEN_SKIP_WITHOUT_RENDERING("no off-screen rendering here");
    EXPECT_GT(tally(*opening).paper, 20000) << "the score pad lies on the table";

    // The player throws twice, locking the two most common faces in between; the pad then
    // offers its categories.
    ASSERT_TRUE(start.game().throwDice());
    ASSERT_TRUE(start.playUntil([&] { return !start.game().diceThrowHandler()->isBusy(); }, 5.0));
    const auto throwing = start.take("yacht-thrown");
    ASSERT_TRUE(start.game().scorePad()->data().pressable);
    start.framePad();
    const auto& pad = *start.game().scorePad();
    const auto open = tally(*start.take("yacht-open"));
    EXPECT_EQ(open.amber, 0) << "nothing selected yet";
    EXPECT_GT(open.pencil, 15) << "the possible scores pencilled over the open cells";
    EXPECT_EQ(tally(*opening).pencil, 0) << "no possible scores before a throw";
    start.game().scorePad()->pressedUpPressable({pad.scoreButton(0, YachtCategory::choice)});
    start.play(0.5);
    const auto choosing = start.take("yacht-choose");
    ASSERT_TRUE(choosing);
    EXPECT_GT(tally(*choosing).ink, 900) << "category names and numbers in ink";
    EXPECT_GT(tally(*choosing).amber, 40) << "a frame round the selected cell";

    const std::vector<platform::PlayerSlotState<Yacht>> bots = {
        botSeat(), botSeat(platform::EmberwickAIConfiguration::hard(), platform::AIColor::blue)};
    PictureMatch middle(bots);
    middle.start(YachtMatchFixture::newGame());
    ASSERT_TRUE(middle.playUntil([&] { return middle.real().currentRound >= 6; }, 900.0));
    ASSERT_TRUE(middle.playUntil([&] { return middle.real().currentThrowsLeft == 1; }, 60.0));
    middle.play(1.6); // the bot's shake, flight and alignment
    middle.take("yacht-middle");
    ASSERT_TRUE(middle.playUntil([&] { return !middle.instance->isPlaying(); }, 900.0));
    middle.play(2.0);
    middle.framePad();
    const auto end = middle.take("yacht-end");
    ASSERT_TRUE(end);
    EXPECT_GT(tally(*end).ink, 1500) << "a full sheet of numbers";
    // Pencilled scores cover more than fifteen pixels (above); a stray edge pixel of the pad's
    // shading may fall in the pencil's colours.
    EXPECT_LT(tally(*end).pencil, 5) << "no possible scores once the match is over";
}

// The pencilled numbers on the pad lying on the table, framed for choosing, are tall enough to
// read: the digits of every open cell of the player that scores stand at least 11 px high once
// they rest, as tall as the category names beside them.
TEST(YachtTablePicture, PencilledScoresAreTallEnoughToRead) {
    PictureMatch match;
    match.start(YachtMatchFixture::newGame());
    match.play(1.0);
    ASSERT_TRUE(match.game().throwDice());
    ASSERT_TRUE(match.playUntil([&] { return !match.game().diceThrowHandler()->isBusy(); }, 5.0));
    match.play(5.0); // the numbers' pulse is over
    match.framePad();
    const auto image = match.take("yacht-pencilled");
    if (!image)
        PLAYDEN_SKIP_WITHOUT_RENDERING("no off-screen rendering here");
    const auto& pad = *match.game().scorePad();
    const host::Vec2 size{static_cast<float>(image->width), static_cast<float>(image->height)};
    const auto onScreen = [&](const host::Vec3& onPad) {
        const auto world = pad.entity()->convertPositionTo(onPad, nullptr);
        return host::PerspectiveCamera::project(*match.camera, world, size);
    };
    const float rowDepth = YachtScorePadLooks::cellSize(2).y;
    int measured = 0;
    for (YachtCategory category : allYachtCategories) {
        const auto label = pad.possibleScoreLabel(category);
        const auto points = pad.data().possibleScores.find(category);
        // A score of nothing is a dash, not a number.
        if (!label->entity()->isEnabledInHierarchy() || points == pad.data().possibleScores.end() ||
            points->second == 0)
            continue;
        const host::Vec3 cell = pad.cellCentre(0, category);
        const auto top = onScreen(cell - host::Vec3(0.0f, 0.0f, rowDepth / 2));
        const auto bottom = onScreen(cell + host::Vec3(0.0f, 0.0f, rowDepth / 2));
        const auto left = onScreen(cell - host::Vec3(YachtScorePadLooks::cellSize(2).x / 2, 0.0f, 0.0f));
        const auto right = onScreen(cell + host::Vec3(YachtScorePadLooks::cellSize(2).x / 2, 0.0f, 0.0f));
        ASSERT_TRUE(top && bottom && left && right);
        // The number's strokes: clearly darker than the paper, inside the cell's rules.
        int highest = image->height, lowest = -1;
        for (int y = static_cast<int>(top->y) + 2; y <= static_cast<int>(bottom->y) - 2; ++y) {
            for (int x = static_cast<int>(left->x) + 4; x < static_cast<int>(right->x) - 4; ++x) {
                const auto p = platform::pixelAt(*image, x, y);
                if (p.r + p.g + p.b < 480) {
                    highest = std::min(highest, y);
                    lowest = std::max(lowest, y);
                }
            }
        }
        ASSERT_GE(lowest, highest) << rawValue(category) << ": no number in its cell";
        EXPECT_GE(lowest - highest + 1, 11) << rawValue(category);
        ++measured;
    }
    EXPECT_GE(measured, 4) << "the open cells of the first turn that score";
}

// The height of the ink (darker than the paper) of the name in a category's row of seat 0's side of
// the pad: from the left of the name column to a little short of the seat's cell, inside the row's
// rules. 0 when the row shows no name.
int nameHeight(PictureMatch& match, const host::RgbaBitmap& image, YachtCategory category) {
    const auto& pad = *match.game().scorePad();
    const host::Vec2 size{static_cast<float>(image.width), static_cast<float>(image.height)};
    const auto onScreen = [&](const host::Vec3& onPad) {
        const auto world = pad.entity()->convertPositionTo(onPad, nullptr);
        return host::PerspectiveCamera::project(*match.camera, world, size);
    };
    using L = YachtScoreSheetLayout;
    const host::Vec2 cellSize = YachtScorePadLooks::cellSize(2);
    // The page's pixels in pad metres, from the seats' columns, and the name column from the first.
    const float perPixel = cellSize.x / static_cast<float>(L::columnWidth(2));
    const float nameLeft = static_cast<float>(L::columnLeft(2, 0) - 22) * perPixel;
    const float nameRight = 6.0f * perPixel;
    const host::Vec3 cell = pad.cellCentre(0, category);
    const float edge = cell.x - cellSize.x / 2;
    const auto top = onScreen(cell - host::Vec3(0.0f, 0.0f, cellSize.y / 2));
    const auto bottom = onScreen(cell + host::Vec3(0.0f, 0.0f, cellSize.y / 2));
    const auto left = onScreen({edge - nameLeft, cell.y, cell.z});
    const auto right = onScreen({edge - nameRight, cell.y, cell.z});
    if (!top || !bottom || !left || !right)
        return 0;
    int highest = image.height, lowest = -1;
    for (int y = static_cast<int>(top->y) + 2; y <= static_cast<int>(bottom->y) - 2; ++y) {
        for (int x = static_cast<int>(std::min(left->x, right->x));
             x < static_cast<int>(std::max(left->x, right->x)); ++x) {
            const auto p = platform::pixelAt(image, x, y);
            if (p.r + p.g + p.b < 480) {
                highest = std::min(highest, y);
                lowest = std::max(lowest, y);
            }
        }
    }
    return lowest >= highest ? lowest - highest + 1 : 0;
}

// The category names in the pad's first column, the pad framed for choosing as above, stand at
// least 11 px high: the ink of each name, inside its row's rules. German names are longer.
TEST(YachtTablePicture, CategoryNamesAreTallEnoughToRead) {
    for (const char* locale : {"en_US", "de_DE"}) {
        SCOPED_TRACE(locale);
        const PageLanguage language(locale);
        PictureMatch match;
        match.start(YachtMatchFixture::newGame());
        match.play(1.0);
        match.framePad();
        const auto image = match.take(std::string("yacht-names-") + locale);
        if (!image)
            PLAYDEN_SKIP_WITHOUT_RENDERING("no off-screen rendering here");
        for (YachtCategory category : allYachtCategories)
            EXPECT_GE(nameHeight(match, *image, category), 11) << rawValue(category);
    }
}

// The confirm button under the pad, grown once a cell is chosen, in the game's window as its camera
// frames the pad for choosing, in 1280 x 800 and 640 x 800 windows under the table's light: its
// caption stands at least 11 pixels high and a typical stroke reads at 4.5 to 1 on its plate, in
// both languages (the German caption is longer and shrinks to fit). Measured so, the black
// caption on the kit's plate read at 2.2 to 3 : 1; a closer camera had shown it at 7.7 : 1.
TEST(YachtTablePicture, TheConfirmCaptionIsLargeAndClearEnoughToRead) {
    namespace U = assets3d::UI3DAssetsSmall;
    auto uiAssets = std::make_shared<platform::BasicUiAssets>();
    const platform::CatalogueModelRequest request;
    request.modelFlattened(uiAssets->buttonNeutralDefaultButtonRectlongModel,
                           U::uiButtonNeutralDefaultButtonRectlongModel());
    request.modelFlattened(uiAssets->buttonNeutralHoveredButtonRectlongModel,
                           U::uiButtonNeutralHoveredButtonRectlongModel());
    request.modelFlattened(uiAssets->buttonPressedButtonRectlongModel,
                           U::uiButtonPressedButtonRectlongModel());
    request.modelFlattened(uiAssets->buttonDisabledButtonRectlongModel,
                           U::uiButtonDisabledButtonRectlongModel());
    const auto widgets = platform::InGameWidgets::from(uiAssets, nullptr, nullptr, nullptr);
    for (const auto& [width, height] : {std::pair{1280, 800}, std::pair{640, 800}}) {
        for (const char* locale : {"en_US", "de_DE"}) {
            WindowedMatch windowed(locale, width, height);
            SCOPED_TRACE(windowed.shown());
            auto& match = windowed.match;
            std::shared_ptr<platform::AnyButton> button;
            match.table->looks.confirmButton = [&](std::function<void()> action) {
                button = makeConfirmButton(widgets, std::move(action));
                return button;
            };
            ASSERT_TRUE(match.startAndThrow());
            auto& pad = *match.game().scorePad();
            pad.pressedUpPressable({pad.scoreButton(0, YachtCategory::choice)});
            ASSERT_TRUE(pad.isConfirmButtonShowing());
            match.play(2.0); // grown
            const auto image = windowed.take("yacht-confirm");
            if (!image)
                PLAYDEN_SKIP_WITHOUT_RENDERING("no off-screen rendering here");
            ASSERT_TRUE(button);
            const auto& caption = *std::dynamic_pointer_cast<platform::QFButton>(button)->label(
                platform::QFButtonState::normal);
            ASSERT_FALSE(caption.entity()->children().empty());
            const auto drawn = runner::legibility::measureDrawnText(*image, *windowed.window.view.camera(),
                                                                    *caption.entity()->children().front());
            ASSERT_TRUE(drawn) << "the caption is in the window";
            EXPECT_GE(drawn->heightPixels, runner::legibility::minimumTextPixels);
            EXPECT_GE(drawn->typicalContrast, runner::legibility::minimumTypicalContrast)
                << "strongest " << drawn->strongestContrast;
        }
    }
}

// The name of the row the pointer is on, of the chosen row, and of the chosen row with the pointer
// still on it, in the game's window as its camera frames the pad for choosing, in 1280 x 800 and
// 640 x 800 windows under the table's light, in both languages: the name stands at least 11 pixels
// high and a typical stroke reads at 4.5 to 1 on the highlight round it. Measured so, the name under
// the translucent yellow read at 2.1 to 3.1 : 1 (the light over the letters lifts the dark ink far
// more than the pale paper). The names in no highlight: `EveryUnlitRowsNameReads`.
TEST(YachtTablePicture, TheHighlightedRowsNameReads) {
    enum class Lit { hovered, chosen, chosenUnderThePointer };
    for (const auto& [width, height] : {std::pair{1280, 800}, std::pair{640, 800}}) {
        for (const char* locale : {"en_US", "de_DE"}) {
            for (const Lit lit : {Lit::hovered, Lit::chosen, Lit::chosenUnderThePointer}) {
                WindowedMatch windowed(locale, width, height);
                SCOPED_TRACE(windowed.shown() + " lit " + std::to_string(static_cast<int>(lit)));
                auto& match = windowed.match;
                ASSERT_TRUE(match.startAndThrow());
                auto& pad = *match.game().scorePad();
                const auto cell = pad.scoreButton(0, YachtCategory::choice);
                if (lit != Lit::hovered)
                    pad.pressedUpPressable({cell});
                pad.hoverChanged({cell}, lit != Lit::chosen);
                match.play(2.0); // faded in
                const auto image = windowed.take("yacht-lit-row-" + std::to_string(static_cast<int>(lit)));
                if (!image)
                    PLAYDEN_SKIP_WITHOUT_RENDERING("no off-screen rendering here");
                const auto plane = namePlane(pad, YachtCategory::choice);
                pad.entity()->addChild(plane);
                const auto drawn =
                    runner::legibility::measureDrawnText(*image, *windowed.window.view.camera(), *plane);
                ASSERT_TRUE(drawn) << "the name is in the window";
                EXPECT_GE(drawn->heightPixels, runner::legibility::minimumTextPixels);
                EXPECT_GE(drawn->typicalContrast, runner::legibility::minimumTypicalContrast)
                    << "strongest " << drawn->strongestContrast;
            }
        }
    }
}

// Every row's name with no highlight on it (the twelve categories' and the total's), in the game's
// window as its camera frames the pad for choosing, in 1280 x 800 and 640 x 800 windows under the
// table's light, in both languages: each stands at least 11 pixels high and a typical stroke reads
// at 4.5 to 1 on the paper round it. Measured so, the names read at 3.3 to 4.8 : 1 while the page
// was sampled half from its quarter-size level, smaller than the pad is shown, which blurred the
// strokes' cores into the paper.
TEST(YachtTablePicture, EveryUnlitRowsNameReads) {
    using L = YachtScoreSheetLayout;
    std::vector<std::pair<std::string, double>> rows;
    for (YachtCategory category : allYachtCategories)
        rows.emplace_back(rawValue(category), L::rowTop(category));
    rows.emplace_back("total", L::totalTop());
    for (const auto& [width, height] : {std::pair{1280, 800}, std::pair{640, 800}}) {
        for (const char* locale : {"en_US", "de_DE"}) {
            WindowedMatch windowed(locale, width, height);
            SCOPED_TRACE(windowed.shown());
            auto& match = windowed.match;
            ASSERT_TRUE(match.startAndThrow());
            const auto image = windowed.take("yacht-unlit-rows");
            if (!image)
                PLAYDEN_SKIP_WITHOUT_RENDERING("no off-screen rendering here");
            auto& pad = *match.game().scorePad();
            for (const auto& [row, top] : rows) {
                const auto plane = namePlane(pad, top);
                pad.entity()->addChild(plane);
                const auto drawn =
                    runner::legibility::measureDrawnText(*image, *windowed.window.view.camera(), *plane);
                pad.entity()->removeChild(*plane);
                ASSERT_TRUE(drawn) << row << ": the name is in the window";
                EXPECT_GE(drawn->heightPixels, runner::legibility::minimumTextPixels) << row;
                EXPECT_GE(drawn->typicalContrast, runner::legibility::minimumTypicalContrast)
                    << row << ", strongest " << drawn->strongestContrast;
            }
        }
    }
}

// The scores written on the pad, in the game's window as its camera frames the pad for choosing,
// in 1280 x 800 and 640 x 800 windows under the table's light, in both languages: the numbers in
// the bot's cells (its newest among them, under its marker) and its total. Each stands at
// least 11 pixels high and a typical stroke reads at 4.5 to 1 on the paper round it. Measured so,
// the bot's newest, written in red under a deeper marker, read at 2.45 to 4.1 : 1.
TEST(YachtTablePicture, EveryWrittenScoreOnThePadReads) {
    using L = YachtScoreSheetLayout;
    for (const auto& [width, height] : {std::pair{1280, 800}, std::pair{640, 800}}) {
        for (const char* locale : {"en_US", "de_DE"}) {
            WindowedMatch windowed(locale, width, height);
            SCOPED_TRACE(windowed.shown());
            auto& match = windowed.match;
            ASSERT_TRUE(match.startAndThrow());
            auto& pad = *match.game().scorePad();
            ASSERT_TRUE(match.scoreAndThrowAgainAfterTheBot());
            match.play(5.0);
            const auto image = windowed.take("yacht-scores");
            if (!image)
                PLAYDEN_SKIP_WITHOUT_RENDERING("no off-screen rendering here");
            // A dash (nothing to score) is as thin as a stroke: only its ink is judged.
            const auto measure = [&](const std::shared_ptr<host::Entity>& plane, const std::string& what,
                                     bool dash) {
                pad.entity()->addChild(plane);
                const auto drawn =
                    runner::legibility::measureDrawnText(*image, *windowed.window.view.camera(), *plane);
                pad.entity()->removeChild(*plane);
                ASSERT_TRUE(drawn) << what << ": in the window";
                if (!dash) {
                    EXPECT_GE(drawn->heightPixels, runner::legibility::minimumTextPixels) << what;
                }
                EXPECT_GE(drawn->typicalContrast, runner::legibility::minimumTypicalContrast)
                    << what << ", strongest " << drawn->strongestContrast;
            };
            const auto& data = pad.data();
            ASSERT_TRUE(data.latestSeat && *data.latestSeat == 1) << "the bot's is the newest score";
            // The bot's column, off turn (the column on turn lies under its highlight).
            for (std::size_t seat = 1; seat < 2; ++seat) {
                for (const auto& [category, points] : data.scores.at(static_cast<std::int64_t>(seat)))
                    measure(cellPlane(pad, seat, L::rowTop(category)),
                            "seat " + std::to_string(seat) + " " + std::string(rawValue(category)),
                            points == 0);
                measure(cellPlane(pad, seat, L::totalTop()), "seat " + std::to_string(seat) + " total",
                        false);
            }
        }
    }
}

// Each die casts a soft shadow decal on the table, darker than the bare table around it; the
// decals go with the dice.
TEST(YachtTablePicture, TheDiceCastSoftShadowsOnTheTable) {
    auto darkness = [](const host::RgbaBitmap& image) {
        double sum = 0;
        for (std::size_t i = 0; i + 3 < image.pixels.size(); i += 4)
            sum += 765.0 - image.pixels[i] - image.pixels[i + 1] - image.pixels[i + 2];
        return sum;
    };
    PictureMatch bare;
    bare.start(YachtMatchFixture::newGame());
    bare.play(1.0);
    PictureMatch shaded;
    shaded.table->looks.shadows = runner::SimpleAmbientOcclusionHandler::make(true, shaded.table->root, 1.0f);
    shaded.start(YachtMatchFixture::newGame());
    shaded.play(1.0);
    ASSERT_EQ(shaded.table->looks.shadows->effects().size(), 5u);
    std::set<std::string> shaded_dice;
    for (const auto& effect : shaded.table->looks.shadows->effects())
        shaded_dice.insert(effect.entity->name());
    EXPECT_EQ(shaded_dice, (std::set<std::string>{"Die 0", "Die 1", "Die 2", "Die 3", "Die 4"}));

    // Close to the dice, where the shadows lie.
    for (PictureMatch* match : {&bare, &shaded})
        match->aim({-0.02f, 0.0f, 0.2f}, glm::normalize(glm::vec3(0.3f, 2.0f, 1.4f)), 0.28f);
    const auto without = bare.take("yacht-dice-unshaded");
    if (!without)
        PLAYDEN_SKIP_WITHOUT_RENDERING("no off-screen rendering here");
    const auto with = shaded.take("yacht-dice-shadows");
    ASSERT_TRUE(with);
    EXPECT_GT(darkness(*with), darkness(*without) * 1.001) << "shadows darken the table under the dice";

    shaded.instance->tearDown();
    EXPECT_TRUE(shaded.table->looks.shadows->effects().empty());
    shaded.instance = nullptr;
}

} // namespace
} // namespace yacht::testing
