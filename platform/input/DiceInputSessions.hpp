#pragma once

#include "platform/input/Dice.hpp"
#include "platform/input/InputHandlers.hpp"
#include "platform/input/SessionParts.hpp"

namespace platform {

// The dice sessions (a hovered die is a SourcedHoverSession). Each tells the coordinator first; the hover and
// select sessions then tell the handler before the listener, the pick-up session the listener before the
// handler (so the game hears the throw before the host lets go of its drag). None logs or keeps an ended
// flag.

class DicePickupSessionImpl final
    : public SessionOver<DicePickupSessionImpl, DicePickupSession, DiceInputListener, DiceInputHandler> {
public:
    // The leader is the first die equal to `leader` (index 0 when none is). The start time is
    // the main loop's clock now.
    static std::shared_ptr<DicePickupSessionImpl>
    make(const std::vector<std::shared_ptr<Dice>>& dice, const std::shared_ptr<Dice>& leader,
         std::shared_ptr<const DiceAssetManifest> assets, DicePickUpMode pickUpMode,
         const CoordinatorPtr& coordinator, std::shared_ptr<DiceInputListener> listener,
         const std::shared_ptr<DiceInputHandler>& handler, InputSource source);
    const std::vector<std::shared_ptr<DiceTrackedPosition>>& dicePositions() const override {
        return positions_;
    }
    std::int64_t leaderIndex() const override { return leaderIndex_; }
    const std::shared_ptr<const DiceAssetManifest>& assets() const override { return assets_; }
    DicePickUpMode pickUpMode() const override { return pickUpMode_; }
    double startTime() const override { return startTime_; }
    void drop() override;
    void cancel() override;

    InputSource inputSource;

private:
    explicit DicePickupSessionImpl(Parts parts) : SessionOver(std::move(parts)) {}
    void finish(bool dropped);

    std::vector<std::shared_ptr<DiceTrackedPosition>> positions_;
    std::int64_t leaderIndex_ = 0;
    std::shared_ptr<const DiceAssetManifest> assets_;
    DicePickUpMode pickUpMode_ = DicePickUpMode::floatAboveTable;
    double startTime_ = 0;
};

class DiceSelectSession final
    : public SessionOver<DiceSelectSession, SelectionSession, DiceInputListener, DiceInputHandler> {
public:
    void drop() override;
    void cancel() override;

private:
    friend SessionOver;
    explicit DiceSelectSession(Parts parts) : SessionOver(std::move(parts)) {}
    void finish(bool dropped);
};

} // namespace platform
