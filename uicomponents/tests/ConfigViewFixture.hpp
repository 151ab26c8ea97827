#pragma once

#include "localizations/Localizations.hpp"
#include "platform/contract/PlayerSlotState.hpp"
#include "platform/foundation/QFString.hpp"

#include "host/async/TestMainLoop.hpp"
#include "host/ui/UI.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace ui::testing {

// A game's configuration views (ConfigUIType, ShortConfigUIType) under test: the localized
// strings installed, a manual clock, and the two callbacks a view is built with, recording what
// it sends: `update` into `updates`, `setSeats` into `seatChanges`.
template <typename Game> struct ConfigViewFixture : ::testing::Test {
    using Update = typename Game::ConfigurationUpdateType;
    using Seats = std::vector<platform::PlayerSlotState<Game>>;

    host::TestMainLoop loop;
    std::vector<Update> updates;
    std::vector<Seats> seatChanges;
    std::function<void(const Update&)> update = [this](const Update& u) {
        updates.push_back(u);
    };
    std::function<void(Seats)> setSeats = [this](Seats s) {
        seatChanges.push_back(std::move(s));
    };

    ConfigViewFixture() { loc::installLocalizations(); }
    ~ConfigViewFixture() override { platform::installQFStringLocalizer(nullptr); }

    // Drawn, half a second of animations run, drawn again.
    void settle(host::ui::ViewHost& view) {
        view.render();
        loop.advance(0.5);
        view.render();
    }
};

} // namespace ui::testing
