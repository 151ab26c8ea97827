#pragma once

#include "host/async/MainLoop.hpp"
#include "host/async/Spawn.hpp"
#include "host/json/Codable.hpp"
#include "host/log/Log.hpp"
#include "host/session/GroupSession.hpp"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tools {

// One device of a match played by bots over a group session, with the trust rules of the
// game layer: the device of seat 0 arbitrates; a seat's device asks it to play the seat's
// move, it checks that the asker holds the seat and that the move is legal, then executes the
// move everywhere; the others apply only what the arbitrator executes, and check it again.
//
// `Rules` adapts one game: `Update` (its state-update message), `isOver()`, `seatToMove()`,
// `seatOf(update)` (the seat an update acts for, if any), `refusal(update)`, `apply(update)`,
// `decide(seat)` (the bot's move, if any) and `fingerprint()` (the state, as text).
template <typename Rules>
class NetworkedBotMatch : public std::enable_shared_from_this<NetworkedBotMatch<Rules>> {
public:
    using Update = typename Rules::Update;

    // `seats[i]` is the participant holding seat i; `seats[0]` arbitrates.
    static std::shared_ptr<NetworkedBotMatch> start(std::shared_ptr<host::GroupSession> session,
                                                    std::vector<host::SessionParticipant> seats,
                                                    Rules rules) {
        std::shared_ptr<NetworkedBotMatch> match(
            new NetworkedBotMatch(std::move(session), std::move(seats), std::move(rules)));
        auto inbox = std::make_shared<host::AsyncStream<host::SessionMessage>>(match->session_->messages());
        match->reading_ = host::spawn([weak = match->weak_from_this(), inbox]() -> host::Task<void> {
            while (auto message = co_await inbox->next()) {
                auto self = weak.lock();
                if (!self)
                    co_return;
                self->received(*message);
            }
        });
        match->playIfMyTurn();
        return match;
    }
    ~NetworkedBotMatch() { reading_.cancel(); }

    bool isOver() const { return rules_.isOver(); }
    std::string fingerprint() const { return rules_.fingerprint(); }
    int applied() const { return applied_; }
    // Updates refused by a check (there should be none between honest devices).
    int refused() const { return refused_; }

private:
    NetworkedBotMatch(std::shared_ptr<host::GroupSession> session,
                      std::vector<host::SessionParticipant> seats, Rules rules)
        : session_(std::move(session)), seats_(std::move(seats)), rules_(std::move(rules)) {
        for (std::size_t i = 0; i < seats_.size(); ++i) {
            if (seats_[i] == session_->localParticipant())
                mySeat_ = static_cast<int>(i);
        }
    }

    bool isArbitrator() const { return mySeat_ == 0; }

    void received(const host::SessionMessage& message) {
        if (message.payload.empty())
            return;
        std::optional<Update> update;
        try {
            update =
                host::decodeJson<Update>(std::string(message.payload.begin() + 1, message.payload.end()));
        } catch (const std::exception& error) {
            return log("undecodable update: " + std::string(error.what()));
        }
        if (message.payload[0] == 'R') {
            if (!isArbitrator())
                return log("a request reached a device that does not arbitrate");
            const auto seat = rules_.seatOf(*update);
            if (!seat || *seat < 0 || *seat >= static_cast<int>(seats_.size()) ||
                seats_[static_cast<std::size_t>(*seat)] != message.source)
                return refuse("a request from a device that does not hold the seat it acts for");
            execute(*update);
        } else if (message.payload[0] == 'X') {
            if (message.source != seats_.front())
                return refuse("an execute from a device that is not the arbitrator");
            if (auto why = rules_.refusal(*update))
                return refuse("an executed update does not fit: " + *why);
            rules_.apply(*update);
            ++applied_;
            playIfMyTurn();
        }
    }

    // The arbitrator: check, apply here, then on every other device.
    void execute(const Update& update) {
        if (auto why = rules_.refusal(update))
            return refuse("a requested update is refused: " + *why);
        rules_.apply(update);
        ++applied_;
        std::vector<host::SessionParticipant> others(seats_.begin() + 1, seats_.end());
        sendUpdate('X', update, others);
        playIfMyTurn();
    }

    // Once per position: the bot of this device's seat picks a move and asks for it.
    void playIfMyTurn() {
        if (rules_.isOver() || rules_.seatToMove() != mySeat_ || askedAt_ == applied_)
            return;
        askedAt_ = applied_;
        auto update = rules_.decide(mySeat_);
        if (!update)
            return log("the bot of seat " + std::to_string(mySeat_) + " found no move");
        if (isArbitrator()) {
            // Later, not inside the call that applied the previous move.
            host::MainLoop::current().post([weak = this->weak_from_this(), u = *update] {
                if (auto self = weak.lock())
                    self->execute(u);
            });
        } else {
            sendUpdate('R', *update, std::vector<host::SessionParticipant>(1, seats_.front()));
        }
    }

    void sendUpdate(char kind, const Update& update, std::vector<host::SessionParticipant> to) {
        const std::string text = kind + host::encodeJson(update);
        std::vector<std::uint8_t> bytes(text.begin(), text.end());
        host::spawn([session = session_, bytes = std::move(bytes), to = std::move(to)]() -> host::Task<void> {
            co_await session->send(bytes, to);
        });
    }

    void refuse(const std::string& why) {
        ++refused_;
        log(why);
    }
    void log(const std::string& text) const {
        host::Logger("com.playden.tools", "session-match").error(text);
    }

    std::shared_ptr<host::GroupSession> session_;
    std::vector<host::SessionParticipant> seats_;
    Rules rules_;
    int mySeat_ = -1;
    int applied_ = 0;
    int askedAt_ = -1;
    int refused_ = 0;
    host::TaskHandle<void> reading_;
};

} // namespace tools
