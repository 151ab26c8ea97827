#include "games/wordgame/game/WordGameUIController.hpp"

#include "host/async/MainLoop.hpp"

namespace wordgame {

namespace {

using Showing = platform::InGameUI<WordGame>::Showing;

} // namespace

std::shared_ptr<WordGameUIController>
WordGameUIController::create(std::shared_ptr<platform::InGameUI<WordGame>> inGameUI) {
    std::shared_ptr<WordGameUIController> controller(new WordGameUIController(inGameUI));
    std::weak_ptr<WordGameUIController> weak = controller;
    controller->subscription_ = inGameUI->showingPublisher().sink([weak](const Showing& showing) {
        // A cover has gone: the value is stored just after it is sent, so look on the next turn.
        if (showing.is<Showing::none>() || showing.is<Showing::inGameUi>())
            host::MainLoop::current().post([weak] {
                if (auto self = weak.lock())
                    self->apply();
            });
    });
    return controller;
}

void WordGameUIController::show(const wordgamecore::AllLanguageState& state) {
    latest_ = state;
    apply();
}

void WordGameUIController::apply() {
    auto ui = inGameUI_.lock();
    if (!ui || !latest_)
        return;
    const Showing& showing = ui->showing();
    const auto* page = std::get_if<Showing::inGameUi>(&showing.value);
    if (!page && !showing.is<Showing::none>())
        return; // the options menu or a notice: shown on return
    if (!page || !(page->page.state == *latest_))
        ui->showInGameUi(WordGameInGameUI{*latest_});
}

} // namespace wordgame
