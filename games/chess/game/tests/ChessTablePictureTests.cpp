// Pictures of the chess table as a player sees it: the skin loaded through the session's asset
// loader from the forge's files, the table built by the session factory's presentation.
#include "games/chess/game/ChessSessionFactory.hpp"
#include "games/chess/session/tests/ChessMatchFixture.hpp"
#include "games/chess/visuals/ChessBoardGeometry.hpp"
#include "games/chess/visuals/ChessBoardPresentation.hpp"

#include "games/chess/game/ChessTableWidgetSet.hpp"

#include "core3dassets/UI3DAssetsSmall/UI3DAssetsSmall.hpp"
#include "host/scene/CollisionComponent.hpp"
#include "platform/entities/ScalerComponent.hpp"
#include "platform/entities/EntityHelpers.hpp"
#include "platform/pictures/CatalogueModelRequest.hpp"
#include "runner/camera/SeatView.hpp"
#include "platform/pictures/PixelWalk.hpp"
#include "platform/pictures/TablePicture.hpp"
#include "host/ui/tests/TestSupportRendering.hpp"
#include "host/testing/TemporaryFolder.hpp"
#include "runner/tests/CatalogueLoadedManifest.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace chess {
namespace {

using namespace chesswright;
using namespace testing;

struct PictureFixture : ChessMatchFixture {
    host::testing::TemporaryFolder dir{"playden-chess"};
    platform::TablePicture picture;
    std::shared_ptr<ChessBoardPresentation> board;

    std::shared_ptr<ChessTableWidgetSet> widgets;

    // `viewingSeat`: the seat the table is turned to, as the session turns it to this device's
    // player; `withWidgets`: the hint box and the badges of the interface kit stand on the table.
    explicit PictureFixture(std::int64_t skin,
                            std::vector<platform::PlayerSlotState<Chess>> seats = {localSeat(), botSeat()},
                            std::size_t viewingSeat = 0, bool withWidgets = false)
        : ChessMatchFixture(std::move(seats)) {
        auto table = host::Entity::make("Table root");
        picture.gameRoot->removeFromParent();
        table->addChild(picture.gameRoot);
        picture.anchor->addChild(table);
        table->setOrientation(runner::turnTowardsSeat(viewingSeat, 2));
        const bool topDown = skin == 3;
        const glm::vec3 focus = topDown ? glm::vec3(0.0f, 0.035f, 0.0f) : glm::vec3(0.0f, 0.0f, 0.078f);
        const glm::vec3 direction = topDown ? glm::vec3(0.0f, 1.0f, 0.00001f) : glm::vec3(0.0f, 2.0f, 1.0f);
        picture.aim(focus, direction, topDown ? 0.62f : 0.5f, {0.0f, 0.0f, -1.0f});

        // The skin through the session's loader, as the application loads it.
        const auto manifest =
            runner::testing::loadCatalogueManifest<Chess>(loop, dir.path(), ChessGameConfiguration{skin});
        ChessBoardServices services;
        services.shadows = runner::SimpleAmbientOcclusionHandler::make(true, picture.gameRoot, 1.0f);
        // The squares' markers of the interface kit.
        auto kit = std::make_shared<platform::BasicUiAssets>();
        const platform::CatalogueModelRequest markers;
        markers.modelFlattened(kit->feedbackBaseModel, assets3d::UI3DAssetsSmall::uiFeedbackBaseModel());
        markers.modelFlattened(kit->customFeedbackBaseModel_NormalHightlight,
                               platform::QFModelAsset::uiFeedbackBaseNormalHightlightModel());
        markers.modelFlattened(kit->customFeedbackBaseModel_Cancel,
                               platform::QFModelAsset::uiFeedbackBaseCancelModel());
        markers.modelFlattened(kit->customFeedbackBaseModel_CancelHightlight,
                               platform::QFModelAsset::uiFeedbackBaseCancelHightlightModel());
        markers.modelFlattened(kit->customFeedbackBaseModel_Warning,
                               platform::QFModelAsset::uiFeedbackBaseWarningModel());
        services.feedback = std::make_shared<platform::QFFeedbackService>(kit);
        if (withWidgets) {
            auto ui = std::make_shared<platform::BasicUiAssets>();
            const platform::CatalogueModelRequest request;
            request.modelWithHierarchy(ui->hintBoxModel, assets3d::UI3DAssetsSmall::uiHintBoxHintBoxModel());
            request.modelFlattened(ui->hintBoxHeaderModel,
                                   assets3d::UI3DAssetsSmall::uiHintBoxHeaderHintBoxHeaderModel());
            widgets = std::make_shared<ChessTableWidgetSet>(
                platform::InGameWidgets::from(ui, nullptr, nullptr, nullptr), picture.gameRoot);
            services.widgets = widgets;
        }
        board = ChessBoardPresentation::make(manifest, picture.gameRoot, services);
        presentation = board;
    }

    // The markers have faded to what they show by the time the picture is taken.
    std::optional<host::RgbaBitmap> take(const std::string& name) const {
        for (const auto& marker : board->tileMarkers())
            platform::QFFeedbackSystem::updateMarker(*marker, 1.0);
        return picture.take(name);
    }

    void dragAndDrop(GridPosition from, GridPosition to) {
        host::Entity& piece = *board->pieceEntity(*at(from)->tag);
        board->pickedUp(piece);
        piece.setPosition(geometry::squareCentre(BoardLocation(to), 0.03f), board->root().get());
        board->dropped(piece);
        loop.runUntilSettled();
    }
};

struct Tally {
    int light = 0, dark = 0, green = 0, yellow = 0;
    // The squares' markers: available (the kit's off-white plate), cancel (red) and warning
    // (mustard).
    int available = 0, cancel = 0, warning = 0;
};

Tally tally(const host::RgbaBitmap& image) {
    Tally t;
    platform::forEachPixel(image, [&](platform::PixelColor p) {
        t.light += p.r > 210 && p.g > 200 && p.b > 180;
        t.dark += p.r < 60 && p.g < 60 && p.b < 60;
        t.green += p.g > p.r + 40 && p.g > p.b + 30;
        t.yellow += p.r > 170 && p.g > 140 && p.b < 120 && p.r > p.b + 80;
        t.available += p.r > 240 && p.g > 240 && p.b > 238;
        t.cancel += p.r > 220 && p.g < 120 && p.b < 110;
        t.warning += p.r > 220 && p.g > 210 && p.b < 130;
    });
    return t;
}

TEST(ChessTablePicture, TheTopDownSkinShowsTheBoardAndThirtyTwoTokens) {
    PictureFixture f(3);
    f.start(Chess::newGameCreationData({}));
    f.play(2.1); // every piece has dropped onto its square
    const auto image = f.take("chess-start-topdown");
    if (!image)
        PLAYDEN_SKIP_WITHOUT_RENDERING("no off-screen rendering here");
    const Tally t = tally(*image);
    EXPECT_GT(t.light, 20000) << "light squares and white tokens";
    EXPECT_GT(t.dark, 8000) << "black tokens";
}

TEST(ChessTablePicture, TheClassicSkinMidMatchWithAHeldPiece) {
    PictureFixture f(0, {localSeat(), localSeat()});
    f.start(creationFromFen("r1bqkb1r/pppp1ppp/2n2n2/4p3/2B1P3/5N2/PPPP1PPP/RNBQK2R w KQkq - 4 4"));
    f.play(2.1);
    f.dragAndDrop(GridPosition::f3, GridPosition::g5);
    f.play(0.6);
    f.dragAndDrop(GridPosition::d7, GridPosition::d5);
    f.play(0.6);
    f.dragAndDrop(GridPosition::e4, GridPosition::d5);
    f.play(1.0);
    // The player holds the black knight over the board: its squares light up.
    host::Entity& knight = *f.board->pieceEntity(*f.at(GridPosition::c6)->tag);
    // It is hit through its resting look, which carries the catalogue's seven colliders of the
    // classic knight.
    std::shared_ptr<host::Entity> look = knight.findEntity("StaticModel");
    if (!look)
        look = platform::firstModelEntity(knight);
    ASSERT_TRUE(look && look->has<host::CollisionComponent>());
    EXPECT_EQ(look->get<host::CollisionComponent>()->shapes.size(), 7u);
    EXPECT_TRUE(look.get() == &knight || !knight.has<host::CollisionComponent>()) << "only the look is hit";
    f.board->pickedUp(knight);
    knight.setPosition(geometry::squareCentre(BoardLocation(GridPosition::c6), 0.05f) +
                           host::Vec3(0.01f, 0.0f, 0.02f),
                       f.board->root().get());
    const auto image = f.take("chess-middle-classic");
    if (!image)
        PLAYDEN_SKIP_WITHOUT_RENDERING("no off-screen rendering here");
    const Tally t = tally(*image);
    EXPECT_GT(t.available, 8000) << "the held knight's squares";
    EXPECT_GT(t.yellow, 400) << "the last move's squares";
    EXPECT_GT(t.light, 8000);
}

// Black plays on another device: its move ends with the check mark floating over its square.
TEST(ChessTablePicture, AMoveFromAnotherDeviceIsMarkedWithACheckMark) {
    platform::NetworkParticipant elsewhere;
    elsewhere.id = 77;
    PictureFixture f(
        0, {localSeat(), platform::PlayerSlotState<Chess>::player(platform::NetworkPlayer{elsewhere, {}})});
    f.start(Chess::newGameCreationData({}));
    f.play(2.1);
    f.dragAndDrop(GridPosition::e2, GridPosition::e4);
    f.play(1.0);
    f.execute(ChessStateUpdateType{ChessStateUpdateType::humanMove{
        testing::humanMove(BoardLocation(GridPosition::e7), BoardLocation(GridPosition::e5)), std::nullopt}});
    for (int frame = 0; frame < 120 && !f.board->moveCheckMark().isShown(); ++frame)
        f.play(1.0 / 60);
    ASSERT_TRUE(f.board->moveCheckMark().isShown()) << "once black's pawn has arrived";
    f.play(0.4);
    const auto image = f.take("chess-remote-move-classic");
    if (!image)
        PLAYDEN_SKIP_WITHOUT_RENDERING("no off-screen rendering here");
    int greenish = 0;
    for (std::size_t i = 0; i + 3 < image->pixels.size(); i += 4)
        greenish +=
            image->pixels[i + 1] > image->pixels[i] + 20 && image->pixels[i + 1] > image->pixels[i + 2] + 20;
    EXPECT_GT(greenish, 150) << "the pale green check mark over e5";
}

// The jade and brass set: a capture is fought. The scene plays the parts' clips as well.
TEST(ChessTablePicture, TheJadeAndBrassSetFightsACapture) {
    PictureFixture f(1, {localSeat(), localSeat()});
    f.start(creationFromFen("4k3/8/8/3p4/4P3/8/8/4K3 w - - 0 1"));
    auto playWithClips = [&](double seconds) {
        for (double t = 0; t < seconds; t += 1.0 / 60) {
            f.play(1.0 / 60);
            f.picture.scene->update(1.0 / 60);
        }
    };
    playWithClips(2.1);
    const int victim = *f.at(GridPosition::d5)->tag;
    f.dragAndDrop(GridPosition::e4, GridPosition::d5);
    // The pawn has stopped short, both face each other, and the strike has just landed.
    playWithClips(2.3);
    host::Entity& taken = *f.board->pieceEntity(victim);
    ASSERT_TRUE(taken.findEntity("ShatterReference"));
    EXPECT_TRUE(taken.findEntity("ShatterReference")->isEnabled());
    EXPECT_FALSE(taken.findEntity("StaticModel")->isEnabled());
    const auto image = f.take("chess-fight-jadebrass");
    playWithClips(4.0);
    EXPECT_TRUE(f.board->isIdle());
    EXPECT_TRUE(taken.findEntity("StaticModel")->isEnabled());
    if (!image)
        PLAYDEN_SKIP_WITHOUT_RENDERING("no off-screen rendering here");
    EXPECT_GT(tally(*image).green, 200) << "the jade pieces and the board's dark squares";
}

TEST(ChessTablePicture, TheEndOfAMatchWithItsGraveyards) {
    PictureFixture f(3, {localSeat(), localSeat()});
    f.start(creationFromFen("r1bqkb1r/pppp1ppp/2n2n2/4p2Q/2B1P3/8/PPPP1PPP/RNB1K1NR w KQkq - 4 4"));
    f.play(2.1);
    f.dragAndDrop(GridPosition::h5, GridPosition::f7);
    f.play(2.0); // the queen arrives and the taken pawn reaches its graveyard
    EXPECT_FALSE(f.instance->isPlaying()) << "scholar's mate";
    EXPECT_EQ(f.pages->page, SilentChessPages::Page::none) << "the end stands on the table for a while";
    EXPECT_EQ(f.board->hintMessageShown(), platform::QFString::localized("Chess.Checkmate"));
    const auto image = f.take("chess-end-topdown");
    f.play(2.5); // the 3 s of the end's text after the taken pawn's hop to white's end of the board
    EXPECT_EQ(f.pages->page, SilentChessPages::Page::win);
    if (!image)
        PLAYDEN_SKIP_WITHOUT_RENDERING("no off-screen rendering here");
    EXPECT_GT(tally(*image).dark, 8000);
}

// The flat tokens from above: a carried pawn's squares show as available, its own square carries
// the cancel marker; a castling's pause; a check's warning on the checking rook's square and the
// king glowing red.
TEST(ChessTablePicture, TheTopDownTableWhileAPieceIsCarriedACastlingAndACheck) {
    PictureFixture f(3, {localSeat(), localSeat()});
    f.start(creationFromFen("r3k2r/ppp2ppp/8/8/8/8/PPP2PPP/R3K2R w KQkq - 0 1"));
    f.play(2.1);
    host::Entity& pawn = *f.board->pieceEntity(*f.at(GridPosition::b2)->tag);
    f.board->pickedUp(pawn);
    pawn.setPosition(geometry::squareCentre(BoardLocation(GridPosition::b4), 0.03f), f.board->root().get());
    f.play(0.3);
    EXPECT_EQ(f.board->grabState().hoveredTile, BoardLocation(GridPosition::b4));
    const auto carried = f.take("chess-carried-topdown");
    f.board->dropped(pawn);
    f.loop.runUntilSettled();
    f.play(0.5);

    f.dragAndDrop(GridPosition::e8, GridPosition::g8);
    f.play(0.3);
    EXPECT_EQ(f.board->hintMessageShown(), platform::QFString::localized("Chess.CastlingText"));
    const auto castling = f.take("chess-castling-topdown");
    f.play(1.5);

    f.instance->restart(creationFromFen("6k1/5pp1/8/8/8/8/5PPP/3R2K1 w - - 0 1"),
                        platform::GamePlayerSlots<Chess>{f.slots});
    f.loop.runUntilSettled();
    f.play(2.1);
    f.dragAndDrop(GridPosition::d1, GridPosition::d8);
    f.play(1.2);
    EXPECT_TRUE(f.instance->isPlaying()) << "the king escapes to h7";
    const auto check = f.take("chess-check-topdown");
    if (!carried || !castling || !check)
        PLAYDEN_SKIP_WITHOUT_RENDERING("no off-screen rendering here");
    EXPECT_GT(tally(*carried).cancel, 1500) << "the carried pawn's own square";
    // The warning as its model draws it, through its own opacity texture: a mustard rim round the
    // square, most of it outside the token (about 190 px here; none while it is hidden).
    EXPECT_GT(tally(*check).warning, 120) << "the checking rook's square";
    // Red well above its green and blue: the halo over a dark square (the tokens cast no shadow
    // that would darken it).
    int red = 0;
    platform::forEachPixel(
        *check, [&](platform::PixelColor p) { red += p.r > 170 && p.r > p.g + 100 && p.r > p.b + 100; });
    EXPECT_GT(red, 60) << "the king's halo";
}

// Black's device of a group match: the table turned to black's seat, black's tokens near, their
// symbols and the turn hint upright at the bottom of the picture.
TEST(ChessTablePicture, BlacksDeviceSeesTheTableFromBlacksSide) {
    platform::NetworkParticipant elsewhere;
    elsewhere.id = 77;
    PictureFixture f(
        3, {platform::PlayerSlotState<Chess>::player(platform::NetworkPlayer{elsewhere, {}}), localSeat()}, 1,
        true);
    f.start(Chess::newGameCreationData({}));
    for (int frame = 0; frame < 75; ++frame) {
        f.play(1.0 / 30);
        platform::ScalerSystem::step(*f.widgets->hintBox()->entity(), 1.0 / 30);
    }
    const auto image = f.take("chess-black-device-topdown");
    if (!image)
        PLAYDEN_SKIP_WITHOUT_RENDERING("no off-screen rendering here");
    // Black's tokens fill the lower half of the picture, white's the upper.
    int darkBelow = 0, darkAbove = 0;
    platform::forEachPixel(*image, [&](int, int y, platform::PixelColor p) {
        if (p.r < 60 && p.g < 60 && p.b < 60)
            (y > image->height / 2 ? darkBelow : darkAbove) += 1;
    });
    EXPECT_GT(darkBelow, 3 * darkAbove) << "black's pieces stand near";
}

} // namespace
} // namespace chess
