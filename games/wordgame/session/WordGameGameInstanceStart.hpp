#pragma once

// How the entry point starts the puzzle of a language, for the units that compile it two
// languages at a time (WordGame*Puzzles.cpp): a running puzzle is a large template, and six of
// them in every user of the entry point made those units too heavy to compile.

#include "games/wordgame/session/WordGameGameInstance.hpp"
#include "games/wordgame/session/WordGameInstance.hpp"

namespace wordgame {

// A running puzzle of letters L behind the interface the entry point drives.
template <wordgamecore::Letter L> class RunningWordPuzzleOf final : public RunningWordPuzzle {
public:
    explicit RunningWordPuzzleOf(std::shared_ptr<WordGameInstance<L>> instance)
        : instance_(std::move(instance)) {}

    void tick(double deltaTime) override { instance_->tick(deltaTime); }
    host::FrameDue secondsUntilDue() const override { return instance_->secondsUntilDue(); }
    void handleInGameUIEvent(WordGameUIEvent event) override { instance_->handleInGameUIEvent(event); }
    void tearDown() override { instance_->tearDown(); }
    bool keyPressed(const host::KeyEvent& event) override { return instance_->keyPressed(event); }
    void receive(const UpdateMessage& update) override {
        const auto& payload = std::get<UpdatePayload<L>>(update.value);
        instance_->store().recieve(payload._0, payload._1);
    }
    void reload(const CreateMessage& data) override {
        instance_->reload(std::get<CreatePayload<L>>(data.value)._0);
    }
    CreateMessage creationData() const override { return CreateMessage::of(instance_->state()); }

private:
    std::shared_ptr<WordGameInstance<L>> instance_;
};

template <wordgamecore::Letter L>
void WordGameGameInstance::start(const wordgamecore::State<L>& state,
                                 std::shared_ptr<WordGameTable<L>> table) {
    std::weak_ptr<WordGameGameInstance> weak = weak_from_this();
    auto sender = [weak](const wordgamecore::Action<L>& action, const wordgamecore::State<L>& sent) {
        auto self = weak.lock();
        if (self && self->deps_.send)
            self->deps_.send(UpdateMessage::of(action, sent));
    };
    auto instance = WordGameInstance<L>::create(
        state, std::move(table), std::move(sender),
        {deps_.configuration, deps_.save, deps_.now, deps_.locale, deps_.saveAtOnce});
    running_ = std::make_shared<RunningWordPuzzleOf<L>>(instance);
    instance_ = std::move(instance);
}

} // namespace wordgame
