#pragma once

#include "games/seabattle/session/SeaBattleBotVisuals.hpp"
#include "games/seabattle/session/SeaBattleTable.hpp"
#include "games/seabattle/visuals/SeaBattleAttackButton.hpp"
#include "games/seabattle/visuals/SeaBattleBigBobber.hpp"
#include "games/seabattle/visuals/SeaBattleCameraFraming.hpp"
#include "games/seabattle/visuals/SeaBattleMissileSilo.hpp"
#include "games/seabattle/visuals/SeaBattleEffects.hpp"
#include "games/seabattle/visuals/SeaBattleRadarAim.hpp"
#include "games/seabattle/visuals/SeaBattleRelayedShip.hpp"
#include "games/seabattle/visuals/SeaBattleSeatInstance.hpp"
#include "games/seabattle/visuals/SeaBattleShipSinker.hpp"
#include "games/seabattle/visuals/SeaBattleSound.hpp"
#include "games/seabattle/visuals/SeaBattleTableLocators.hpp"
#include "games/seabattle/visuals/SeaBattleTicker.hpp"

#include "host/scene/AnimationPlaybackController.hpp"
#include "host/scene/Entity.hpp"
#include "platform/foundation/UpdateTicker.hpp"
#include "platform/network/PickupSynchronizer.hpp"
#include "runner/pointsofinterest/PointOfInterestController.hpp"
#include "runner/tableservices/TableServices.hpp"

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace seabattle {

// The table's scenery, laid out for the game root's origin: the water of the pools, the grids
// over them, the frames and soil around them, the covers on them while the table changes, and
// the radar's frame with the backboard behind its face.
struct SeaBattleTableDecor {
    std::shared_ptr<host::Entity> water;
    // A pool's grids, at a fiftieth of their size: over the water while the fleet is placed, on
    // the water in the fight, and the grid's shadow on the pool's floor.
    std::shared_ptr<host::Entity> boardGrid;
    std::shared_ptr<host::Entity> waterGrid;
    std::shared_ptr<host::Entity> shadowGrid;
    std::shared_ptr<host::Entity> props;
    std::shared_ptr<host::Entity> soil;
    std::shared_ptr<host::Entity> poolCoverFadeIn;
    std::shared_ptr<host::Entity> poolCoverExplode;
    std::shared_ptr<host::Entity> radar;
    std::shared_ptr<host::Entity> radarBackboard;
};

// The models the table clones.
struct SeaBattleTableModels {
    SeaBattleTableDecor decor;
    std::shared_ptr<host::Entity> ownPool;
    std::shared_ptr<host::Entity> targetPool;
    // By ship type, in the order of SeaBattleShipType.
    std::array<std::shared_ptr<host::Entity>, 5> ships;
    std::array<std::shared_ptr<host::Entity>, 5> sunkShips;
    // The ships in parts, whole (their parts found by name), and the ripples around each.
    std::array<std::shared_ptr<host::Entity>, 5> intactShips;
    std::array<std::shared_ptr<host::Entity>, 5> ripples;
    // The ripples around a missile floating where it fell into the water.
    std::shared_ptr<host::Entity> missileRipples;
    std::shared_ptr<host::Entity> missPeg;
    std::shared_ptr<host::Entity> hitPeg;
    // The looks of the radar's attack buttons, one button per cell.
    SeaBattleAttackButtonModels attackButton;
    std::shared_ptr<host::Entity> highlight;
    // The ring that comes down on the cell fired at and the ripples spreading from it.
    std::shared_ptr<host::Entity> targetRing;
    std::shared_ptr<host::Entity> pressRipple;
    std::shared_ptr<host::Entity> missile;
    // The effects' particle models.
    SeaBattleParticleTemplates particles;
    // The game box the fleet comes out of in the opening (its lid a child named "Lid"), and its
    // clip that swings the lid open (its first instant shows the box closed).
    std::shared_ptr<host::Entity> gameBox;
    std::shared_ptr<const host::AnimationResource> gameBoxOpen;
    // The opening's locators ("Carrier" and the other ship types, "Missile1", "Missile2") and
    // their flight out of the game box to the docks and onto the two pools, relative to the
    // game box while the flight begins and to the game root by its end.
    std::shared_ptr<host::Entity> introLocators;
    std::shared_ptr<const host::AnimationResource> introFlight;
    // Each seat's missile silo (its missile stands on "MissilePlacement"), with its opening
    // and closing clips.
    std::shared_ptr<host::Entity> silo;
    std::shared_ptr<const host::AnimationResource> siloOpen;
    std::shared_ptr<const host::AnimationResource> siloClose;
    // A bot's drawn face for each emotion, in the order of SeaBattleBotEmotion.
    std::array<std::shared_ptr<host::Entity>, 8> emojis;
    // Where each side's pool, docks, silo and face and the game box stand (SeaBattleTableLocators).
    std::shared_ptr<host::Entity> locators;
};

// The hint box and the two placement buttons (confirm, random placement); the in-game
// interface makes them, the table places and drives them.
class SeaBattleTableWidgets : public platform::Tickable {
public:
    virtual void setPlacementControls(bool visible, bool canConfirm, bool canShuffle) = 0;
    virtual void setOccupants(const platform::PlayerSlotOccupant& near,
                              const platform::PlayerSlotOccupant& far) = 0;
    virtual void setHintMessage(const platform::QFString& message, bool withHeader) = 0;
    virtual void showHint() = 0;
    virtual void hideHint() = 0;
};

// What the table needs of the session around it, all optional. Ships and grid cells are
// registered through `listen`; every seat's fleet is known to the pick-up synchroniser, and only
// the near fleet has hulls here.
struct SeaBattleTableServices : runner::TableServices {
    std::shared_ptr<SeaBattleTableWidgets> widgets;
    SeaBattleSoundPlayer playSound;
    // Starts the lake's ambience looping at an entity; answers how to stop it.
    std::function<std::function<void()>(host::Entity&)> playLakeAmbience;
    // Puts the sea battle's own table under the match (true) or the plain one back (false).
    std::function<void(bool)> setSeaBattleTable;
    // The wall clock a missile's flight is timed on (seconds since the reference date); a table
    // without one times it on the frames it is played.
    std::function<double()> now;
};

// Sea battle on the 3D table: the player's pool with the fleet and its docks in front, the
// pool of the seat fired at behind it, and between them the upright radar whose 10 x 10 cells
// the player fires at, one attack button per cell. Pegs mark the other seat's attacks on the
// player's pool (white in open water, red on a hull); the player's own show on the radar's
// buttons (aimed, missed, hit, sunk). Sunk hulls heel over in the
// water, and the missile flies from the attacker's silo to the far pool with its splash or
// burst. While the player drags a ship, the cells it would land on light up. In the fight the fleet lies low
// in the water and rocks. The far fleet stays hidden; a ship of it that sinks is laid on the radar over its
// cells. Ships move to their places over a few frames; a held ship follows the mouse and lands on the grid
// cells under it.
class SeaBattleTablePresentation final : public SeaBattleTable,
                                         public std::enable_shared_from_this<SeaBattleTablePresentation> {
public:
    SeaBattleTablePresentation(SeaBattleTableModels models, std::shared_ptr<host::Entity> gameRoot,
                               SeaBattleTableServices services = {});
    ~SeaBattleTablePresentation() override;

    // SeaBattleTable
    void setListener(std::weak_ptr<SeaBattleTableListener> listener) override {
        listener_ = std::move(listener);
    }
    void setSeats(std::int64_t nearSeat, std::int64_t farSeat) override;
    void recordSeats(SeaBattleGameDataLocal& local) override;
    void frameCamera(SeaBattleGameState state) override;
    void setSpectating(bool spectating) override;
    void showIntro(double elapsed, double seconds) override;
    void showMatch(const SeaBattleGameSerialized& match) override;
    void moveShip(std::int64_t seat, SeaBattleShipType type, std::optional<SeaBattlePose> pose,
                  bool refused) override;
    void lowerFleets(double seconds) override;
    void showFleetsFighting() override;
    void setAttackingSeat(std::optional<std::int64_t> seat) override;
    void setPlacementControls(bool visible, bool canConfirm, bool canShuffle) override;
    void setFollowsRemoteDrags(bool follows) override;
    void setAttackEnabled(bool enabled) override;
    void showAttackPressed(const GridPosition& cell) override;
    void launchMissile(std::int64_t attacker, std::int64_t target, const GridPosition& cell,
                       SeaBattleShotOutcome outcome, const SeaBattleGameSerialized& match,
                       platform::MetaAnimator& animator) override;
    void setOccupants(const platform::PlayerSlotOccupant& near,
                      const platform::PlayerSlotOccupant& far) override;
    void setHintMessage(const platform::QFString& message, bool withHeader) override;
    void showHint() override;
    void hideHint() override;
    void tick(double deltaTime) override;
    // Due while anything moves: the intro, fleets lowering, ships gliding, missiles, smoke, the
    // aim, fires, silos; at the next rocking step while hulls rock on the water (not once it
    // has calmed); and when the widgets are.
    host::FrameDue secondsUntilDue() const override;
    // The hulls afloat rock slowly: no point of one moves more than about 2 px a second even
    // from the placing view, the closest the camera comes (0.003 of a unit a second from the
    // heave, roll and pitch together, at about 730 px a unit). A new pose every 0.2 s moves
    // them under half a pixel a step, as smooth to the eye as every frame, and lets a still
    // fight draw five small frames a second rather than the display's rate, until the water
    // calms down (SeaBattleBigBobber) and it draws none.
    static constexpr double rockingStepSeconds = 0.2;
    void tearDown() override;

    // How a seat's avatar shows on the table: a face over the seat's side (the player's own
    // beside the near pool, the other seat's beside the radar), made on first use.
    std::shared_ptr<AnySeaBattleBotPresentation> botPresentation(std::int64_t seat) override;

    // Input on the table's entities (ships and the cells of the attacked grid).
    bool hovers(const host::Entity& entity) const;
    void setHovered(const host::Entity& entity, bool hovered);
    bool picksUp(const host::Entity& entity) const;
    void pickedUp(const host::Entity& entity);
    void pressed(const host::Entity& entity);
    void dropped(const host::Entity& entity);
    void pickupCancelled(const host::Entity& entity);
    // Placement buttons.
    void confirmPressed();
    void shufflePressed();

    // For tests and pictures.
    const std::shared_ptr<host::Entity>& ship(SeaBattleShipType type) const {
        return nearSide().ship(type).hull();
    }
    const std::shared_ptr<host::Entity>& farShip(SeaBattleShipType type) const {
        return farSide().ship(type).hull();
    }
    // The scene of a seat (the near side's or the far side's), if the table shows the seat.
    const SeaBattleSeatInstance* seatInstance(std::int64_t seat) const;
    const std::shared_ptr<host::Entity>& cellTile(const GridPosition& cell) const;
    // The cells a held ship would land on, lit on the player's pool (one tile per cell).
    const std::array<std::shared_ptr<host::Entity>, 5>& dropPreview() const { return dropPreview_; }
    const std::shared_ptr<host::Entity>& radar() const { return radar_; }
    // The scenery placed on the table (each a clone of its model, or none without one).
    struct Decor {
        std::shared_ptr<host::Entity> props, soil, poolCoverFadeIn, poolCoverExplode, radarFrame,
            radarBackboard;
    };
    const Decor& decor() const { return decor_; }
    // The attacks marked: pegs on the player's pool and struck buttons on the radar.
    std::size_t pegCount() const;
    // The missiles floating on the player's water where the other seat missed.
    const std::map<GridPosition, SeaBattleSeatInstance::FloatingMissile>& floatingMissiles() const {
        return nearSide().floatingMissiles();
    }
    const ParticleManager& particles() const { return particles_; }
    const SeaBattleMissileSilo& silo(bool near) const { return (near ? nearSide() : farSide()).silo(); }
    const SeaBattleBigBobber& bobber() const { return bobber_; }
    // The cell of the radar just fired at, and the marks the player's shots left on the radar:
    // the look a struck button shows (nothing for a cell not struck).
    const SeaBattleRadarAim& radarAim() const { return *aim_; }
    std::shared_ptr<host::Entity> radarPeg(const GridPosition& cell) const;
    // Whether the radar's button of the cell shows a sunk ship.
    bool isRadarPegSunk(const GridPosition& cell) const;
    // The radar's button of a cell (the cell inside the grid).
    const SeaBattleAttackButton& attackButton(const GridPosition& cell) const;
    const std::shared_ptr<host::Entity>& gameBox() const { return gameBox_; }
    // The opening's two missiles, flying out of the game box onto the pools.
    const std::array<std::shared_ptr<host::Entity>, 2>& introMissiles() const { return introMissiles_; }
    bool isMoving() const;
    bool isSinking() const { return ticker_.count(SeaBattleTicker::Kind::shipSinker) > 0; }
    const SeaBattleTicker& ticker() const { return ticker_; }
    // Whether the near fleet's ship moves as another device drags it now.
    bool followsRemoteDrag(SeaBattleShipType type) const { return nearSide().ship(type).relayed->relays(); }

private:
    using Ship = SeaBattleSeatInstance::Ship;

    static std::size_t index(SeaBattleShipType type) { return static_cast<std::size_t>(type); }
    std::optional<SeaBattleShipType> shipOf(const host::Entity& entity) const;
    std::optional<GridPosition> cellOf(const host::Entity& entity) const;
    SeaBattleSeatInstance& nearSide() { return *seats_[0]; }
    const SeaBattleSeatInstance& nearSide() const { return *seats_[0]; }
    SeaBattleSeatInstance& farSide() { return *seats_[1]; }
    const SeaBattleSeatInstance& farSide() const { return *seats_[1]; }
    void placeShipTarget(SeaBattleShipType type);
    // Sends a mover after a hull that is not where its target is (or is turned otherwise).
    void glideShip(SeaBattleShipType type, bool executed = false);
    float shipHeight() const;
    void settleFleet(double deltaTime);
    // The hulls afloat take their next rocking step once it is due.
    void rockHulls(double deltaTime);
    void showDropPreview();
    void setAfloat(bool afloat);
    void showNearShip(SeaBattleShipType type, bool sunk);
    // A ship of the near fleet just sunk: its parts blow up one by one, then it goes down;
    // `sunk` runs once it lies still.
    void sinkNearShip(SeaBattleShipType type, std::function<void()> sunk);
    void showFarSunkShip(SeaBattleShipType type, const SeaBattlePose& pose);
    // The far fleet's hull where its board has it: shown only to a device that watches, and
    // only while it is afloat.
    void showFarHull(SeaBattleShipType type);
    // A ship of the far fleet just sunk: its pegs on the radar blow up one by one and char, then
    // its wreck settles onto the radar's face; `sunk` runs once it lies still.
    void sinkFarShip(SeaBattleShipType type, const SeaBattleGameBoardNetworked& board,
                     std::function<void()> sunk);
    // The sinking has reached the cell: its button burns again and shows the ship sunk.
    void charRadarPeg(const GridPosition& cell, const SeaBattleGameBoardNetworked& target);
    // The radar's button of a cell, or nothing outside the grid.
    SeaBattleAttackButton* findAttackButton(const GridPosition& cell);
    const SeaBattleAttackButton* findAttackButton(const GridPosition& cell) const;
    void addPeg(bool near, const GridPosition& cell, bool hit, float height);
    // Wrecks the part of the near fleet's ship on the cell; its explosion locator, if a ship is
    // there.
    std::shared_ptr<host::Entity> wreckNearPart(const GridPosition& cell);
    // An explosion bursts at a ship part's locator, heard there.
    void burstAt(const std::shared_ptr<host::Entity>& locator);
    // Every radar button in line with the board fired at: `full` at once, as a restore shows it.
    void refreshRadar(const SeaBattleGameBoardNetworked& target, bool full);
    using VisualState = SeaBattleShipInstanceLocal::VisualState;
    // Both sides' ships of the type in the state, each as the device may see it.
    void showShips(SeaBattleShipType type, VisualState state);
    // A missile fallen into the player's water floats and rocks at the cell, ripples around it.
    void floatMissile(const std::shared_ptr<host::Entity>& missile, const GridPosition& cell);
    void clearPegs();
    // The grid fired at and its corner keys, as the fight's camera frames them.
    void framedAttackGrid(SeaBattleFramedPlaces& places) const;
    // Whether a ship is still going down.
    bool hasSinkerRunning() const;
    // The missile in the air leaves the ticker and the scene.
    void removeMissileInFlight();
    // Launches the missile; `landed` runs when it arrives, inside the frame's ticks.
    void startFlight(bool fromNear, const GridPosition& cell, std::function<void()> landed);
    double now() const;
    // The missile's landing; a ship it sinks goes down, and `sunk` runs once it lies still (at
    // once when the board names no ship there).
    void impact(bool onNear, const GridPosition& cell, SeaBattleShotOutcome outcome,
                const SeaBattleGameSerialized& match, std::function<void()> sunk);
    void play(SeaBattleSound sound, host::Entity& at);
    double introAt() const;
    void showIntroFrame();
    void showIntroProps(double at);
    void placeDecor();
    void showIntroDecor(double at);
    void makeIntroFlight();
    void showIntroFlight(double at);
    void placeFaces();
    void showSeaBattleTable(bool shown);
    // The pick-up synchroniser: every seat's ships registered under their ids, ownership of a
    // dragged ship, and another device's drags starting and ending.
    void registerShipsForSync();
    void unregisterShipsForSync();
    void requestOwnership(SeaBattleShipType type, bool start);
    void remoteDragsStarted(const std::vector<std::int64_t>& ids);
    void remoteDragsEnded(const std::vector<std::int64_t>& ids);
    // The ship of this device's seat under a synchronised id, if the id names one.
    std::optional<SeaBattleShipType> nearShipType(std::int64_t id) const;

    SeaBattleTableModels models_;
    SeaBattleTableLocators locators_;
    std::shared_ptr<host::Entity> gameRoot_;
    SeaBattleTableServices services_;
    std::weak_ptr<SeaBattleTableListener> listener_;
    std::int64_t nearSeat_ = 0, farSeat_ = 1;
    std::shared_ptr<host::Entity> radar_;
    std::shared_ptr<host::Entity> radarFace_;
    Decor decor_;
    // The seats' scenes: the near side (the player's seat) first, then the far side.
    std::array<std::shared_ptr<SeaBattleSeatInstance>, 2> seats_;
    std::shared_ptr<host::Entity> gameBox_;
    std::shared_ptr<host::AnimationPlaybackController> gameBoxPlayback_;
    std::shared_ptr<host::Entity> introLocators_;
    std::shared_ptr<host::AnimationPlaybackController> introPlayback_;
    std::array<std::shared_ptr<host::Entity>, 2> introMissiles_;
    std::array<std::shared_ptr<host::Entity>, 5> shipLocators_; // by ship type
    std::map<std::int64_t, std::shared_ptr<class EmojiSeaBattleBotPresentation>> faces_;
    SeaBattleBigBobber bobber_;
    // Time passed since the hulls last took a rocking step.
    double rockingOwed_ = 0.0;
    std::function<void()> stopLake_;
    std::vector<std::shared_ptr<host::Entity>> cells_; // the far grid, row by row
    std::optional<GridPosition> hoveredCell_;
    std::shared_ptr<host::Entity> cellHighlight_;
    std::array<std::shared_ptr<host::Entity>, 5> dropPreview_;
    std::vector<std::shared_ptr<SeaBattleAttackButton>> attackButtons_; // the radar's cells, row by row
    std::unique_ptr<SeaBattleRadarAim> aim_;
    // The short jobs of the shots: the missile in the air, ships going down.
    SeaBattleTicker ticker_;
    std::shared_ptr<host::Entity> missileInFlight_;
    // The time the table has been played, for a table without a wall clock.
    double playedSeconds_ = 0.0;
    ParticleManager particles_;
    double introElapsed_ = 0.0, introSeconds_ = 0.0;
    bool introSounded_ = false, introBlasted_ = false, introFired_ = false;
    // The fleet lies low in the water (the fight), and how far its settling has come.
    bool afloat_ = false;
    double lowerElapsed_ = 0.0, lowerSeconds_ = 0.0;
    // A grid sinks 0.0345 where a hull sinks 0.0413, at the same pace: the share of the
    // descent after which the grids are under.
    static constexpr double gridShareOfDescent = 0.0345 / 0.0413;
    bool attackEnabled_ = false;
    bool followsRemoteDrags_ = false;
    std::optional<bool> seaBattleTableShown_;
    bool cameraFramed_ = false;
    bool spectating_ = false;
    std::vector<std::int64_t> synchronizedIds_;
    std::shared_ptr<platform::PickupSynchronizerListener> syncListener_;
};

} // namespace seabattle
