#pragma once

#include "host/async/MainLoop.hpp"
#include "host/reactive/Published.hpp"
#include "platform/animation/QFMaterialFactory.hpp"
#include "platform/foundation/FatalError.hpp"
#include "platform/input/AnyInputCoordinator.hpp"
#include "platform/ingame/InGameUIAssetSet.hpp"
#include "platform/ingame/PlayerIconManager.hpp"
#include "platform/network/InGameReceiveLoop.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <variant>

namespace platform {

// The in-game interface of one match: what covers the table (nothing, the game's own screen,
// the options menu or one of three notices) and the game screen to return to when a cover is
// dismissed. Views observe `showing` and animate each change with one spring; a completion
// runs once that spring has settled. It also keeps the shared 3D interface assets and the
// services 3D widgets need. Main loop only.
template <typename Game>
class InGameUI : public OpponentDisconnectedNotice, public std::enable_shared_from_this<InGameUI<Game>> {
public:
    using Page = typename Game::InGameUIType;

    struct Showing {
        struct inGameUi {
            Page page;
        };
        struct none {};
        struct ingameHamburger {};
        // This device lost the session; the cause says what the player is told (a lost
        // connection, or a match that cannot go on because its shared record was lost).
        struct networkError {
            host::SessionLoss cause = host::SessionLoss::connection;
        };
        struct opponentDisconnected {};
        // The connection dropped and is being made again; goes by itself once it is back.
        struct reconnecting {};
        std::variant<inGameUi, none, ingameHamburger, networkError, opponentDisconnected, reconnecting>
            value = none{};

        template <typename Case> bool is() const { return std::holds_alternative<Case>(value); }
    };

    // Where the 3D interface assets come from: the set loaded for this match, or none at all.
    struct AssetMode {
        struct normal {
            std::shared_ptr<const InGameUIAssetSet> assets;
        };
        struct appClip {};
        std::variant<normal, appClip> value = appClip{};
    };

    // The spring every change of `showing` is drawn with (response 0.5 s, damping 1.0) counts
    // as settled after this long; dismissal completions run then.
    static constexpr double springSettleSeconds = 0.5;

    InGameUI(AssetMode assetMode, std::shared_ptr<PlayerIconManager> playerIconManager,
             std::shared_ptr<QFMaterialFactoryable> materialFactory,
             std::shared_ptr<AnyInputCoordinator> inputCoordinator)
        : assetMode(std::move(assetMode)), playerIconManager(std::move(playerIconManager)),
          materialFactory(std::move(materialFactory)), inputCoordinator(std::move(inputCoordinator)) {}

    // The interface of a match whose shared assets have been loaded.
    static std::shared_ptr<InGameUI> create(std::shared_ptr<const InGameUIAssetSet> assets,
                                            std::shared_ptr<PlayerIconManager> playerIconManager,
                                            std::shared_ptr<QFMaterialFactoryable> materialFactory,
                                            std::shared_ptr<AnyInputCoordinator> inputCoordinator) {
        return std::make_shared<InGameUI>(AssetMode{typename AssetMode::normal{std::move(assets)}},
                                          std::move(playerIconManager), std::move(materialFactory),
                                          std::move(inputCoordinator));
    }

    const Showing& showing() const { return showing_.get(); }
    // Every new value of `showing`, sent just before it is stored.
    host::AnyPublisher<Showing> showingPublisher() const { return showing_.publisher(); }
    const std::optional<Page>& currentInGameUi() const { return currentInGameUi_; }

    bool isShowingIngameHamburger() const {
        return showing().template is<typename Showing::ingameHamburger>();
    }
    // True opens the options menu; false closes it when it is open and does nothing otherwise.
    void setShowingIngameHamburger(bool show) {
        if (show) {
            showIngameHamburger();
        } else if (isShowingIngameHamburger()) {
            dismiss();
        }
    }

    // The shared 3D interface assets; a programming error in a build without them.
    const InGameUIAssetSet& uiAssets() const {
        if (auto normal = std::get_if<typename AssetMode::normal>(&assetMode.value); normal && normal->assets)
            return *normal->assets;
        fatalError("appClip does not support uiAssets");
    }

    // Shows the game's screen and remembers it as the screen to return to.
    void showInGameUi(Page page) {
        currentInGameUi_ = page;
        change(Showing{typename Showing::inGameUi{std::move(page)}}, nullptr);
    }
    void showIngameHamburger() { change(Showing{typename Showing::ingameHamburger{}}, nullptr); }
    void showNetworkError(host::SessionLoss cause = host::SessionLoss::connection) {
        change(Showing{typename Showing::networkError{cause}}, nullptr);
    }
    void showOpponentDisconnected() override {
        change(Showing{typename Showing::opponentDisconnected{}}, nullptr);
    }
    // The players who left are back: their notice goes (any other cover stays).
    void showOpponentsBack() override {
        if (showing().template is<typename Showing::opponentDisconnected>())
            dismiss();
    }
    void showConnectionLost(host::SessionLoss cause) override { showNetworkError(cause); }
    // Over whatever shows but a lost session's notice, which stays.
    void showReconnecting() override {
        if (!showing().template is<typename Showing::networkError>())
            change(Showing{typename Showing::reconnecting{}}, nullptr);
    }
    void showReconnected() override {
        if (showing().template is<typename Showing::reconnecting>())
            dismiss();
    }

    // Ends what is showing: a game screen is forgotten; a cover returns to the remembered
    // screen, or to nothing. The completion runs on the main loop once the change has settled,
    // never inside this call.
    void dismiss(std::function<void()> completion = nullptr) {
        if (showing().template is<typename Showing::inGameUi>()) {
            currentInGameUi_.reset();
            change(Showing{typename Showing::none{}}, std::move(completion));
        } else if (currentInGameUi_) {
            change(Showing{typename Showing::inGameUi{*currentInGameUi_}}, std::move(completion));
        } else {
            change(Showing{typename Showing::none{}}, std::move(completion));
        }
    }

    const AssetMode assetMode;
    const std::shared_ptr<PlayerIconManager> playerIconManager;
    const std::shared_ptr<QFMaterialFactoryable> materialFactory;
    // The session's input coordinator, for 3D buttons.
    const std::shared_ptr<AnyInputCoordinator> inputCoordinator;

private:
    void change(Showing next, std::function<void()> completion) {
        showing_.set(std::move(next));
        if (completion)
            host::MainLoop::current().postAfter(springSettleSeconds, std::move(completion));
    }

    host::Published<Showing> showing_{Showing{}};
    std::optional<Page> currentInGameUi_;
};

} // namespace platform
