#pragma once

#include "games/reversi/assets/ReversiAssetManifest.hpp"
#include "games/reversi/session/ReversiTable.hpp"
#include "games/reversi/visuals/LocalData.hpp"
#include "games/reversi/visuals/ReversiScoreLabel.hpp"

#include "host/scene/Entity.hpp"
#include "host/scene/FrameDue.hpp"
#include "platform/entities/QFAudioGroup.hpp"
#include "platform/foundation/UpdateTicker.hpp"
#include "runner/ambientocclusion/SimpleAmbientOcclusionHandler.hpp"
#include "runner/pointsofinterest/PointOfInterestController.hpp"
#include "runner/tableservices/TableServices.hpp"

#include <functional>
#include <memory>

namespace reversi {

// The name plates and the turn hint box; the in-game interface makes them. The disc counts and
// colour circles on the plates are the table's own. The table places the entities: the hint box
// before the plates, each name plate at the front of its seat's plate.
class ReversiTableWidgets : public platform::Tickable {
public:
    virtual std::shared_ptr<host::Entity> hintBoxEntity() const = 0;
    // Seat 0 plays black, seat 1 white.
    virtual std::shared_ptr<host::Entity> nameTagEntity(int seat) const = 0;
    virtual void setOccupants(const platform::PlayerSlotOccupant& black,
                              const platform::PlayerSlotOccupant& white) = 0;
    virtual void setHintMessage(const platform::QFString& message) = 0;
    virtual void showHint() = 0;
    virtual void hideHint() = 0;
};

// What the table needs of the session around it, all optional. Tiles are registered through
// `listen` as pressables; the camera frames the board and plates from the player's side.
struct ReversiBoardServices : runner::TableServices {
    std::shared_ptr<ReversiTableWidgets> widgets;
};

// Reversi on the 3D table: the board and its shadow, 64 tiles with their opponent twins, the
// discs, the marker over the last placed disc and the score plates, all under the game root.
// Discs drop in 0.25 s and flip in 0.2 s each, one after the other, with their sounds.
class ReversiBoardPresentation final : public ReversiTable {
public:
    // Builds the static scene. The plates face the player of seat 1 when that seat is ours.
    ReversiBoardPresentation(ReversiAssetManifest assets, std::shared_ptr<host::Entity> gameRoot,
                             bool localPlayerIsWhite, ReversiBoardServices services = {});

    void setTileListener(std::weak_ptr<ReversiTileListener> listener) override {
        listener_ = std::move(listener);
    }
    void setUpTiles() override;
    void resetBoard() override;
    void showPosition(const BoardModel& board) override;
    void dropDisk(int seat, int tileIndex, platform::MetaAnimator& animator) override;
    void flipDisks(int seat, const std::vector<int>& tiles, platform::MetaAnimator& animator) override;
    void snapDisksToRest(const BoardModel& board) override;
    void enableTiles(const std::vector<int>& tiles, bool forLocalPlayer) override;
    void disableAllTiles() override;
    void restMarker() override;
    void markLastPlaced(int tileIndex) override;
    void setScores(int black, int white) override;
    void setOccupants(const platform::PlayerSlotOccupant& black,
                      const platform::PlayerSlotOccupant& white) override;
    void setHintMessage(const platform::QFString& message) override;
    void showHint() override;
    void hideHint() override;
    void tick(double deltaTime) override;
    host::FrameDue secondsUntilDue() const override;
    void tearDown() override;

    // Input on a tile entity: whether it may be hovered now, and its press.
    bool hovers(const host::Entity& entity) const;
    // A hovered tile is drawn larger and a little higher; the mark goes with the hover or when
    // the tiles are switched off.
    void setTileHovered(const host::Entity& entity, bool hovered);
    static constexpr float hoveredTileScale = 1.3f;
    void pressed(const host::Entity& entity);

    const LocalData& localData() const { return localData_; }
    const std::shared_ptr<host::Entity>& scoreRoot() const { return scoreRoot_; }

private:
    std::optional<int> tileIndexOf(const host::Entity& entity) const;
    void placeAtRest(int seat, int tileIndex);

    // The models the table clones (the classic board and discs) and its sounds; without sounds
    // the table plays silently.
    ReversiAssetManifest assets_;
    std::shared_ptr<host::Entity> gameRoot_;
    ReversiBoardServices services_;
    std::weak_ptr<ReversiTileListener> listener_;
    LocalData localData_;
    std::shared_ptr<host::Entity> scoreRoot_;
    std::shared_ptr<host::Entity> shadowPlane_;
    std::shared_ptr<ReversiScoreLabel> blackCount_, whiteCount_;
    bool hintShown_ = false;
};

} // namespace reversi
