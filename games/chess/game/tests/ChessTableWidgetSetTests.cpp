#include "games/chess/game/ChessTableWidgetSet.hpp"
#include "games/chess/visuals/tests/ChessEmptyModels.hpp"

#include "host/async/TestMainLoop.hpp"
#include "host/graphics/ImageSurface.hpp"
#include "host/scene/PerspectiveCamera.hpp"
#include "host/text/TextTransforms.hpp"
#include "localizations/Localizations.hpp"
#include "platform/foundation/QFString.hpp"
#include "platform/widgets3d/QFHintBox.hpp"
#include "runner/camera/CameraController.hpp"
#include "runner/camera/SceneCameraFrame.hpp"
#include "uicomponents/Contrast.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace chess {
namespace {

// The hint box's plate is cream: chess's turn hints and notes must read as dark text like every
// hint box's own message, not as light grey with a blurred shadow.
TEST(ChessTableWidgetSet, HintMessagesReadDarkOnTheCreamPlate) {
    host::TestMainLoop loop;
    loc::installLocalizations();
    const auto widgets = platform::InGameWidgets::from(nullptr, nullptr, nullptr, nullptr);
    const auto reference = std::dynamic_pointer_cast<platform::QFHintBox>(
        widgets.makeHintBox(platform::QFString::verbatim("Hint"), platform::QFString::verbatim("Message")));
    ASSERT_TRUE(reference);
    const auto plain = reference->messageLabel()->styledStrings().front().style;
    auto root = host::Entity::make("game root");
    ChessTableWidgetSet set(widgets, root);
    const auto box = std::dynamic_pointer_cast<platform::QFHintBox>(set.hintBox());
    ASSERT_TRUE(box);
    const std::function<void()> shows[] = {
        [&] {
            set.setHintMessage(platform::QFString::verbatim("Your turn"),
                               platform::QFString::verbatim("Pick a piece"));
        },
        [&] { set.setHintNote(platform::QFString::verbatim("Castling"), false); },
    };
    for (const auto& show : shows) {
        show();
        loop.runUntilIdle();
        const auto& style = box->messageLabel()->styledStrings().front().style;
        EXPECT_EQ(style.colors, plain.colors);
        EXPECT_FALSE(style.shadow.has_value());
    }
    platform::installQFStringLocalizer(nullptr);
}

// Alerts ("Checkmate!", "White gave up") stand out from the hint box's plate as well as its
// messages do: the text's colour against both ends of the plate's cream gradient.
TEST(ChessTableWidgetSet, AlertsReadOnThePlate) {
    host::TestMainLoop loop;
    loc::installLocalizations();
    const auto widgets = platform::InGameWidgets::from(nullptr, nullptr, nullptr, nullptr);
    auto root = host::Entity::make("game root");
    ChessTableWidgetSet set(widgets, root);
    const auto box = std::dynamic_pointer_cast<platform::QFHintBox>(set.hintBox());
    ASSERT_TRUE(box);
    set.setHintNote(platform::QFString::verbatim("Checkmate!"), true);
    loop.runUntilIdle();
    const auto& style = box->messageLabel()->styledStrings().front().style;
    const char* resources = std::getenv("PLAYDEN_RESOURCES");
    const auto plate =
        host::ImageSurface::loadPng(std::string(resources ? resources : "resources") +
                                    "/UI3DAssets_UI3DAssetsSmall.bundle/UI/HintBox/HintBox_BaseColor.png");
    ASSERT_TRUE(plate);
    for (const int y : {0, plate->height() / 2, plate->height() - 1}) {
        const host::Rgba behind = plate->pixel(plate->width() / 2, y);
        for (const auto& colour : style.colors)
            EXPECT_GE(ui::contrastRatio(colour, behind), ui::minimumTextContrast) << "row " << y;
    }
    platform::installQFStringLocalizer(nullptr);
}

// The board and its hint box as the camera frames them in a 1280 x 800 window.
struct FramedHint {
    static constexpr host::Vec2 window{1280, 800};
    host::TestMainLoop loop;
    platform::InGameWidgets widgets = platform::InGameWidgets::from(nullptr, nullptr, nullptr, nullptr);
    std::shared_ptr<runner::PointOfInterestController> registry =
        std::make_shared<runner::PointOfInterestController>(host::Entity::make("ui root"));
    std::shared_ptr<host::Entity> gameRoot = host::Entity::make("game root");
    std::shared_ptr<ChessBoardPresentation> board;
    std::shared_ptr<host::Scene> scene = std::make_shared<host::Scene>();
    std::shared_ptr<host::Entity> camera = host::PerspectiveCamera::makeEntity();
    std::unique_ptr<runner::CameraController> controller;
    ChessTableWidgetSet set{widgets, gameRoot};
    std::shared_ptr<platform::QFHintBox> box = std::dynamic_pointer_cast<platform::QFHintBox>(set.hintBox());

    FramedHint() {
        ChessBoardServices services;
        services.pointOfInterest =
            std::make_shared<runner::GamePointOfInterestController>(registry, platform::SessionType::chess);
        board = ChessBoardPresentation::make(testing::emptyModels(), gameRoot, services);
        auto root = host::Entity::make("root");
        scene->addAnchor(root);
        root->addChild(camera);
        auto frame = std::make_shared<runner::SceneCameraFrame>(scene, runner::DeviceOrientation::landscape,
                                                                runner::HorizontalSizeClass::regular);
        frame->setViewSize(window.x, window.y);
        controller = std::make_unique<runner::CameraController>(frame);
        controller->activePointOfInterestChanged(registry->activePointOfInterest(), std::nullopt);
    }
    ~FramedHint() { board->tearDown(); }

    // The box grown to its shown size, with what it says now.
    void show() {
        set.showHint();
        loop.runUntilIdle();
        box->entity()->setScale(host::Vec3(platform::QFHintBox::fullScale));
    }
    // Where a point of a label shows in the window.
    host::Vec2 onScreen(const platform::QFLabel& label, host::Vec3 local) const {
        const auto at = host::PerspectiveCamera::project(
            *camera, host::Vec3(label.entity()->worldMatrix() * glm::vec4(local, 1.0f)), window);
        EXPECT_TRUE(at);
        return at.value_or(host::Vec2(0.0f));
    }
    // How long a label's width and its height are drawn in the window, in pixels.
    float drawnWidth(const platform::QFLabel& label) const {
        return glm::length(onScreen(label, {label.size().x, 0, 0}) - onScreen(label, {0, 0, 0}));
    }
    float drawnHeight(const platform::QFLabel& label) const {
        return glm::length(onScreen(label, {0, label.size().y, 0}) - onScreen(label, {0, 0, 0}));
    }
};

// The camera stands far back to take in the graveyards, and a long hint is shrunk to fit its
// plate: in a 1280 by 800 window the longest turn hints, English and German, must still be
// drawn at least 7 pixels a letter to be read at a glance.
TEST(ChessTableWidgetSet, TheLongestTurnHintsAreDrawnLargeEnoughToReadInTheWindow) {
    FramedHint f;
    ASSERT_TRUE(f.box);
    for (const std::string message :
         {"Pick one of your pieces that can move", "Wähle eine deiner Figuren, die ziehen kann"}) {
        SCOPED_TRACE(message);
        f.set.setHintMessage(platform::QFString::verbatim("Your turn"),
                             platform::QFString::verbatim(message));
        f.show();
        const auto letters = static_cast<float>(host::graphemeCount(message));
        EXPECT_GE(f.drawnWidth(*f.box->messageLabel()) / letters, 7.0f);
    }
}

// Every text of the box, the turn's header and message and an alert, stands at least 11 pixels
// high in a 1280 by 800 window.
TEST(ChessTableWidgetSet, EveryTextOfTheBoxIsAtLeastElevenPixelsHigh) {
    FramedHint f;
    ASSERT_TRUE(f.box);
    f.set.setHintMessage(platform::QFString::verbatim("Your turn"),
                         platform::QFString::verbatim("Pick a piece to move"));
    f.show();
    EXPECT_GE(f.drawnHeight(*f.box->headerLabel()), 11.0f) << "the header";
    EXPECT_GE(f.drawnHeight(*f.box->messageLabel()), 11.0f) << "the message";
    f.set.setHintNote(platform::QFString::verbatim("White gave up"), true);
    f.show();
    EXPECT_GE(f.drawnHeight(*f.box->messageLabel()), 11.0f) << "the alert";
    // In check the header is short and the long warning is the message.
    for (const char* warning : {"Your king is in check", "Dein König steht im Schach"}) {
        f.set.setHintMessage(platform::QFString::verbatim("Check!"), platform::QFString::verbatim(warning));
        f.show();
        EXPECT_GE(f.drawnHeight(*f.box->headerLabel()), 11.0f) << warning;
        EXPECT_GE(f.drawnHeight(*f.box->messageLabel()), 11.0f) << warning;
    }
}

// Each badge has its player's name under it in capitals, as the lobby writes names, at least 11
// pixels high in a 1280 by 800 window; an empty seat shows none.
TEST(ChessTableWidgetSet, EachBadgeNamesItsPlayer) {
    FramedHint f;
    using Occupant = platform::PlayerSlotOccupant;
    platform::PlayerData ada;
    ada.name = platform::PlayerName::custom("Ada");
    f.set.setOccupants(Occupant::localPlayer(ada), Occupant::none());
    const auto white = f.set.nameLabel(0), black = f.set.nameLabel(1);
    ASSERT_TRUE(white && black);
    EXPECT_TRUE(white->entity()->isEnabledInHierarchy());
    EXPECT_FALSE(black->entity()->isEnabledInHierarchy());
    EXPECT_EQ(white->styledStrings().front().style.cased("Ada"), "ADA");
    EXPECT_GE(f.drawnHeight(*white), 11.0f);
    f.set.setOccupants(Occupant::localPlayer(ada), Occupant::ai(platform::AIColor::red));
    EXPECT_TRUE(black->entity()->isEnabledInHierarchy());
    EXPECT_FALSE(f.set.nameLabel(2));
}

// The players' badges stand at their colours' ends of the board, clear of the board and of the
// hint box, and lean towards the player who sees the table here: black's when black alone plays
// here, white's otherwise; the camera's framing takes them in.
TEST(ChessTableWidgetSet, TheBadgesStandAtTheirColoursEndsFacingTheViewer) {
    FramedHint f;
    const runner::ViewRect rect =
        runner::framingRectangle(FramedHint::window.x, FramedHint::window.y,
                                 runner::DeviceOrientation::landscape, runner::HorizontalSizeClass::regular);
    using Occupant = platform::PlayerSlotOccupant;
    for (const bool blackHere : {false, true}) {
        SCOPED_TRACE(blackHere ? "black plays here" : "white plays here");
        const Occupant here = Occupant::localPlayer({}), there = Occupant::ai(platform::AIColor::red);
        f.set.setOccupants(blackHere ? there : here, blackHere ? here : there);
        for (int seat = 0; seat < 2; ++seat) {
            const auto badge = f.set.badgeEntity(seat);
            ASSERT_TRUE(badge);
            const glm::vec3 at = badge->position();
            EXPECT_GT(at.z * (seat == 0 ? 1.0f : -1.0f), geometry::boardSize / 2)
                << "beyond its colour's end";
            EXPECT_GT(std::abs(at.x), geometry::hintBoxHalfWidth + geometry::badgeHalfSize)
                << "clear of the box";
            EXPECT_GT(std::abs(at.x),
                      geometry::hintBoxHalfWidth * platform::QFHintBox::fullScale + geometry::badgeHalfSize)
                << "clear of the box grown to its shown size";
            const float towards = blackHere ? -1.0f : 1.0f;
            EXPECT_GT(badge->convertDirectionTo({0.0f, 0.0f, 1.0f}, nullptr).z * towards, 0.0f);
            // Where the camera frames white's view (black's is the same half turned).
            if (!blackHere) {
                const auto seen = host::PerspectiveCamera::project(*f.camera, at, FramedHint::window);
                ASSERT_TRUE(seen);
                EXPECT_TRUE(rect.contains(seen->x, seen->y)) << seen->x << "," << seen->y;
            }
        }
    }
    EXPECT_FALSE(f.set.badgeEntity(2));
}

} // namespace
} // namespace chess
