// Each device of a group match sees the table from its own player's side.
#include "games/chess/game/ChessTableWidgetSet.hpp"
#include "games/chess/visuals/tests/ChessTwoTables.hpp"

#include "host/scene/PerspectiveCamera.hpp"
#include "localizations/Localizations.hpp"
#include "platform/widgets3d/QFHintBox.hpp"
#include "runner/TableAnchorController.hpp"
#include "runner/camera/CameraController.hpp"
#include "runner/camera/SceneCameraFrame.hpp"

#include <gtest/gtest.h>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include <algorithm>

namespace chess {
namespace {

// A window of the desktop program, as the scene view host classes it.
struct Window {
    host::Vec2 size;
    runner::DeviceOrientation orientation;
    runner::HorizontalSizeClass sizeClass;
};
const Window wide{{1280, 800}, runner::DeviceOrientation::landscape, runner::HorizontalSizeClass::regular};
const Window narrow{{640, 800}, runner::DeviceOrientation::portrait, runner::HorizontalSizeClass::compact};

// What one device shows: its table turned by the table anchor to the device's seat, the game
// root on it, and the camera framing what the board asks for in the window.
struct DeviceView {
    Window window = wide;
    std::shared_ptr<host::Scene> scene = std::make_shared<host::Scene>();
    std::shared_ptr<host::Entity> root = host::Entity::make("root");
    std::shared_ptr<host::Entity> camera = host::PerspectiveCamera::makeEntity();
    std::shared_ptr<platform::UiRoot> uiRoot = platform::UiRoot::make();
    std::shared_ptr<runner::TableAnchor> anchor =
        std::make_shared<runner::TableAnchor>(host::Entity::make("Table root"), uiRoot, nullptr, 1.0f, 1.0f);
    std::shared_ptr<runner::PointOfInterestController> registry =
        std::make_shared<runner::PointOfInterestController>(host::Entity::make("ui root"));
    std::shared_ptr<ChessTableWidgetSet> widgets;
    std::shared_ptr<runner::CameraController> controller;

    DeviceView() {
        scene->addAnchor(root);
        root->addChild(camera);
        root->addChild(anchor->anchor());
    }

    void equip(const std::shared_ptr<host::Entity>& gameRoot, ChessBoardServices& services) {
        services.pointOfInterest =
            std::make_shared<runner::GamePointOfInterestController>(registry, platform::SessionType::chess);
        widgets = std::make_shared<ChessTableWidgetSet>(
            platform::InGameWidgets::from(nullptr, nullptr, nullptr, nullptr), gameRoot);
        services.widgets = widgets;
    }

    // As the session starts: the table turns to the seat of this device's participant, and the
    // camera frames the board.
    void seat(testing::TwoTables::Device& device, const std::vector<testing::TwoTables::Seat>& seats) {
        anchor->anchor()->addChild(device.root);
        runner::TableAnchorController<Chess>(anchor).rotateToSeat(device.network->localParticipant(), seats,
                                                                  false);
        auto frame = std::make_shared<runner::SceneCameraFrame>(scene, window.orientation, window.sizeClass);
        frame->setViewSize(window.size.x, window.size.y);
        controller = std::make_shared<runner::CameraController>(frame);
        controller->activePointOfInterestChanged(registry->activePointOfInterest(), std::nullopt);
    }

    // Where a point of an entity shows in the window (points, y down).
    host::Vec2 onScreen(const host::Entity& entity, host::Vec3 local = host::Vec3(0.0f)) const {
        const auto point = host::PerspectiveCamera::project(
            *camera, host::Vec3(entity.worldMatrix() * glm::vec4(local, 1.0f)), window.size);
        EXPECT_TRUE(point) << entity.name() << " lies behind the camera";
        return point.value_or(host::Vec2(-1.0f));
    }
    // Which way an entity's axis runs across the window, normalised.
    host::Vec2 screenDirection(const host::Entity& entity, host::Vec3 axis) const {
        return glm::normalize(onScreen(entity, axis * 0.01f) - onScreen(entity));
    }
};

// Both devices' players sit, white on the first, black on the second, and the tables settle.
void seatBothPlayers(testing::TwoTables& f, std::array<DeviceView, 2>& views) {
    const std::vector<testing::TwoTables::Seat> seats{
        testing::TwoTables::Seat::player(
            platform::NetworkPlayer{f.devices[0].network->localParticipant(), {}}),
        testing::TwoTables::Seat::player(
            platform::NetworkPlayer{f.devices[1].network->localParticipant(), {}})};
    for (std::size_t i = 0; i < 2; ++i)
        views[i].seat(f.devices[i], seats);
    f.play(1.0);
}

// White plays on device 0, black on device 1. Each sees its own pieces at the bottom of the
// window, the turn hint below the board, inside the window and reading left to right, and the
// flat tokens' symbols upright. (Black once saw the board as white does, the hint upside down
// at the top edge.)
TEST(ChessSeatView, EachDeviceSeesTheBoardFromItsOwnSideWithItsTextsUpright) {
    host::TestMainLoop loop;
    loc::installLocalizations();
    for (const std::int64_t skin : {0, 3}) {
        SCOPED_TRACE("skin " + std::to_string(skin));
        std::array<DeviceView, 2> views;
        testing::TwoTables f([&](std::size_t index, const std::shared_ptr<host::Entity>& gameRoot,
                                 ChessBoardServices& services) { views[index].equip(gameRoot, services); },
                             skin);
        seatBothPlayers(f, views);
        const runner::ViewRect rect =
            runner::framingRectangle(wide.size.x, wide.size.y, wide.orientation, wide.sizeClass);

        for (std::size_t i = 0; i < 2; ++i) {
            SCOPED_TRACE(i == 0 ? "white's device" : "black's device");
            const DeviceView& view = views[i];
            auto& device = f.devices[i];
            const auto whiteKing = device.table->pieceEntity(f.tagOn(device, testing::at(4, 0)));
            const auto blackKing = device.table->pieceEntity(f.tagOn(device, testing::at(4, 7)));
            const float own = view.onScreen(*(i == 0 ? whiteKing : blackKing)).y;
            const float theirs = view.onScreen(*(i == 0 ? blackKing : whiteKing)).y;
            EXPECT_GT(own, theirs + 200.0f) << "the player's own king stands near, at the bottom";
            if (skin == 3) {
                // Every token lies in the world as on white's device, its symbol upright on this
                // device's screen: the top of the symbol (the token's +z, as its atlas draws it)
                // points up the window.
                for (const auto& token : {whiteKing, blackKing}) {
                    EXPECT_LT(token->convertDirectionTo({0.0f, 0.0f, 1.0f}, nullptr).z, -0.99f)
                        << token->name() << " lies as on white's device";
                    EXPECT_LT(view.screenDirection(*token, {0.0f, 0.0f, 1.0f}).y, -0.9f)
                        << token->name() << "'s symbol stands upright";
                }
            }

            const auto box = std::dynamic_pointer_cast<platform::QFHintBox>(view.widgets->hintBox());
            ASSERT_TRUE(box);
            box->entity()->setScale(host::Vec3(platform::QFHintBox::fullScale)); // grown to its shown size
            const auto& label = *box->messageLabel();
            const host::BoundingBox bounds = label.entity()->visualBounds(true, nullptr);
            for (const host::Vec3 corner :
                 {bounds.min, bounds.max, host::Vec3(bounds.min.x, bounds.min.y, bounds.max.z),
                  host::Vec3(bounds.max.x, bounds.max.y, bounds.min.z)}) {
                const auto at = host::PerspectiveCamera::project(*view.camera, corner, wide.size);
                ASSERT_TRUE(at);
                EXPECT_TRUE(rect.contains(at->x, at->y))
                    << "the hint lies inside the window at " << at->x << "," << at->y;
                EXPECT_GT(at->y, own) << "the hint lies before the player's own pieces";
            }
            EXPECT_GT(view.screenDirection(*label.entity(), {1.0f, 0.0f, 0.0f}).x, 0.95f)
                << "the hint reads left to right";
        }
    }
    platform::installQFStringLocalizer(nullptr);
}

// Where a box of the world shows in a device's window: the rectangle its corners span.
runner::ViewRect onScreen(const DeviceView& view, const host::BoundingBox& box) {
    float left = 1e9f, right = -1e9f, top = 1e9f, bottom = -1e9f;
    for (int corner = 0; corner < 8; ++corner) {
        const host::Vec3 point((corner & 1) ? box.max.x : box.min.x, (corner & 2) ? box.max.y : box.min.y,
                               (corner & 4) ? box.max.z : box.min.z);
        const auto at = host::PerspectiveCamera::project(*view.camera, point, view.window.size);
        EXPECT_TRUE(at) << "a corner lies behind the camera";
        if (!at)
            continue;
        left = std::min(left, at->x), right = std::max(right, at->x);
        top = std::min(top, at->y), bottom = std::max(bottom, at->y);
    }
    return {left, top, right - left, bottom - top};
}

// The turn hint, grown to its shown size with its header ("YOUR TURN"), lies on screen wholly
// below the rim of the board's near edge, where the files are printed for the player who sits
// there, on both devices, for the standing and the top-down sets, in a wide and a narrow window.
// (The header once covered white's files c to f.)
TEST(ChessSeatView, TheTurnHintLeavesTheNearRimsFilesInSight) {
    host::TestMainLoop loop;
    loc::installLocalizations();
    for (const Window& window : {wide, narrow}) {
        for (const std::int64_t skin : {0, 3}) {
            SCOPED_TRACE("skin " + std::to_string(skin) + " in " + std::to_string(int(window.size.x)) +
                         " x " + std::to_string(int(window.size.y)));
            std::array<DeviceView, 2> views;
            testing::TwoTables f(
                [&](std::size_t index, const std::shared_ptr<host::Entity>& gameRoot,
                    ChessBoardServices& services) {
                    views[index].window = window;
                    views[index].equip(gameRoot, services);
                },
                skin);
            seatBothPlayers(f, views);

            for (std::size_t i = 0; i < 2; ++i) {
                SCOPED_TRACE(i == 0 ? "white's device" : "black's device");
                const DeviceView& view = views[i];
                // The rim's band along the viewer's edge, from the squares to the board's edge.
                const float side = i == 0 ? 1.0f : -1.0f, inner = 4 * geometry::squareSize,
                            outer = geometry::boardSize / 2;
                const glm::mat4 board = f.devices[i].table->root()->worldMatrix();
                const host::Vec3 a(board * glm::vec4(-inner, geometry::boardTop, side * inner, 1.0f));
                const host::Vec3 b(board * glm::vec4(inner, geometry::boardTop, side * outer, 1.0f));
                const runner::ViewRect marks = onScreen(view, {glm::min(a, b), glm::max(a, b)});

                const auto box = view.widgets->hintBox();
                box->entity()->setScale(host::Vec3(platform::QFHintBox::fullScale));
                const runner::ViewRect hint = onScreen(view, box->entity()->visualBounds(true, nullptr));
                EXPECT_GT(hint.y, marks.y + marks.height)
                    << "the hint, from " << hint.y << " down, below the near rim's marks, down to "
                    << marks.y + marks.height;
                EXPECT_LT(hint.x, marks.x + marks.width);
                EXPECT_GT(hint.x + hint.width, marks.x) << "the hint stands under the files it would cover";
            }
        }
    }
    platform::installQFStringLocalizer(nullptr);
}

} // namespace
} // namespace chess
