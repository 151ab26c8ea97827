#pragma once

#include "games/reversi/session/ReversiPages.hpp"
#include "games/reversi/session/ReversiTable.hpp"

#include "platform/headless/SilentPages.hpp"

#include <optional>

namespace reversi {

// A table that shows nothing and keeps only what a headless match or a test asks about:
// the enabled tiles, the scores, the hint and the marker. Its listener is the instance.
class SilentReversiTable final : public ReversiTable {
public:
    void setTileListener(std::weak_ptr<ReversiTileListener> l) override { listener = std::move(l); }
    void setUpTiles() override { ++setUps; }
    void resetBoard() override {
        enabledTiles.clear();
        ++resets;
    }
    void showPosition(const BoardModel&) override {}
    void dropDisk(int, int, platform::MetaAnimator&) override { ++drops; }
    void flipDisks(int, const std::vector<int>& tiles, platform::MetaAnimator&) override {
        flips += static_cast<int>(tiles.size());
    }
    void snapDisksToRest(const BoardModel&) override {}
    void enableTiles(const std::vector<int>& tiles, bool forLocal) override {
        enabledTiles = tiles;
        enabledForLocalPlayer = forLocal;
    }
    void disableAllTiles() override { enabledTiles.clear(); }
    void restMarker() override { markedTile.reset(); }
    void markLastPlaced(int tileIndex) override { markedTile = tileIndex; }
    void setScores(int b, int w) override {
        black = b;
        white = w;
    }
    void setOccupants(const platform::PlayerSlotOccupant&, const platform::PlayerSlotOccupant&) override {}
    void setHintMessage(const platform::QFString& message) override { hint = message; }
    void showHint() override { hintShown = true; }
    void hideHint() override { hintShown = false; }
    void tick(double) override {}
    host::FrameDue secondsUntilDue() const override { return host::notDue; }
    void tearDown() override { ++tearDowns; }

    // Presses a tile as the mouse would: only where the instance accepts it.
    bool press(int tileIndex) {
        auto l = listener.lock();
        if (!l || !l->acceptsTile(tileIndex))
            return false;
        l->tilePressed(tileIndex);
        return true;
    }

    std::weak_ptr<ReversiTileListener> listener;
    std::vector<int> enabledTiles;
    bool enabledForLocalPlayer = false;
    std::optional<int> markedTile;
    int black = 0, white = 0;
    platform::QFString hint = platform::QFString::empty();
    bool hintShown = false;
    int setUps = 0, resets = 0, drops = 0, flips = 0, tearDowns = 0;
};

// Pages that show nothing and remember the last one asked for.
class SilentReversiPages final : public platform::SilentPages<ReversiPages> {
public:
    void showPass(std::function<void()> action) override {
        page = Page::pass;
        passAction = std::move(action);
    }
    void showWin(const std::vector<platform::PlayerSlotOccupant>&,
                 const ReversiGameStatistics& stats) override {
        page = Page::win;
        winStats = stats;
        ++wins;
    }
    void close() override {
        SilentPages::close();
        passAction = nullptr;
    }

    std::function<void()> passAction;
    std::optional<ReversiGameStatistics> winStats;
    int wins = 0;
};

} // namespace reversi
