/*
 * Turns the course of a match into telemetry records and hands them to the service of the shared
 * session context. trackMatchStart() opens a match by setting matchStartTime_ and trackMatchEnd()
 * closes it by clearing that time; leaving and restarting go through these two. Both take their
 * common fields from matchRecord(), which asks the session at the moment of the call, so a match
 * that outlasts a session ends under the new session id. The menu class holds just the session
 * pointer and forwards to it.
 */
#pragma once

#include "platform/analytics/AnalyticsSessionContext.hpp"

#include <cmath>
#include <memory>
#include <optional>
#include <vector>

namespace platform {

// Reports the matches of one game session: start, end with its result, leaving, restarting,
// and the game's in-game events. Made by the session context; confined to the main loop.
template <typename Game> class AnalyticsMatchContext {
public:
    using Configuration = typename Game::ConfigurationType;

    // executionContext must not be null: the tracking methods dereference it without a test.
    AnalyticsMatchContext(std::shared_ptr<AnalyticsSessionContext> executionContext, Configuration config,
                          std::vector<PlayerSlotState<Game>> initialPlayerSlots,
                          std::int64_t gameCountForSession, Analytics::Context gameMode)
        : executionContext_(std::move(executionContext)), config_(std::move(config)),
          initialPlayerSlots_(std::move(initialPlayerSlots)), gameCountForSession_(gameCountForSession),
          gameMode_(gameMode) {}

    Analytics::Context gameMode() const { return gameMode_; }
    std::optional<host::Date> matchStartTime() const { return matchStartTime_; }
    std::int64_t gameCountForSession() const { return gameCountForSession_; }

    // A start while a match is open overwrites matchStartTime_, and the earlier match then gets no
    // end record; end the running match first, as trackRestart() does.
    void trackMatchStart() {
        auto& session = *executionContext_;
        const auto now = session.environment().now();
        const bool first = session.firstSessionEver();
        // Raises the session's count only; gameCountForSession_ stays as given to the constructor.
        // With a session count of 0, the first match reports game_count 0 and leaves the session
        // at 1.
        session.setGameCountForSession(session.gameCountForSession() + 1);
        matchStartTime_ = now;
        std::int64_t players = 0;
        std::int64_t bots = 0;
        // The slots are those given to the constructor and are not updated here. The two tests are
        // independent, so one slot may add to both counts.
        for (const auto& slot : initialPlayerSlots_) {
            players += slot.player().has_value() ? 1 : 0;
            bots += slot.isAi() ? 1 : 0;
        }
        auto record = matchRecord<TelemetrySendEventDataMatchStart>("match_start", now, first);
        record.theme = "see-other";
        record.seatassignment_duration = 0;
        record.players_from_start = players;
        record.ai_players = bots;
        record.ai_difficulty = "";
        record.origin = record.game_mode;
        record.was_state_restored = false;
        session.service()->track(record);
    }

    void trackMatchEnd(Analytics::Result result) {
        // Without an open match there is no record: a second end, or a leave after a result, stops
        // here.
        if (!matchStartTime_) {
            return;
        }
        auto& session = *executionContext_;
        const auto now = session.environment().now();
        const bool first = session.firstSessionEver();
        // The absolute value keeps the duration from going negative if the clock was set back
        // during the match.
        const double elapsed =
            std::abs(now.timeIntervalSince1970() - matchStartTime_->timeIntervalSince1970());
        matchStartTime_.reset();
        using R = Analytics::Result;
        // A match played out marks the win screen as seen, even when lost; leaving, disconnecting
        // and restarting do not.
        if (result == R::winner || result == R::win || result == R::lose || result == R::draw ||
            result == R::stalemate) {
            session.markWinScreenSeen();
        }
        auto record = matchRecord<TelemetrySendEventDataMatchEnd>("match_end", now, first);
        record.result = std::string(Analytics::rawValue(result));
        record.players_till_end = 0;
        record.ai_players = 0;
        // Fractions are cut off, so 59.9 s gives 59. The finite test is needed because converting
        // NaN or infinity to an integer is undefined.
        record.game_duration = std::isfinite(elapsed) ? static_cast<std::int64_t>(elapsed) : 0;
        session.service()->track(record);
    }

    // A restarted match leaves like a plain one: multiplayerRestart also gives leaveMultiplayer.
    // In another mode, such as menu, nothing is sent.
    void trackLeave() {
        using C = Analytics::Context;
        if (gameMode_ == C::multiplayer || gameMode_ == C::multiplayerRestart) {
            trackMatchEnd(Analytics::Result::leaveMultiplayer);
        } else if (gameMode_ == C::singleplayer || gameMode_ == C::singleplayerRestart) {
            trackMatchEnd(Analytics::Result::leaveSingleplayer);
        }
    }

    // The mode changes before the end record is made, so the record closing the old match already
    // bears the restart mode. With no open match, only the start record is sent.
    void trackRestart() {
        using C = Analytics::Context;
        if (gameMode_ == C::multiplayer || gameMode_ == C::multiplayerRestart) {
            gameMode_ = C::multiplayerRestart;
        } else if (gameMode_ == C::singleplayer || gameMode_ == C::singleplayerRestart) {
            gameMode_ = C::singleplayerRestart;
        }
        trackMatchEnd(Analytics::Result::restart);
        trackMatchStart();
    }

    // The whole configuration is given; its analytics data is what the record writes.
    void trackIngameEvent(const typename Game::AnalyticsType& event) {
        executionContext_->trackIngamePayloads(TelemetryPayload::of(event),
                                               TelemetryPayload::of(config_.analyticsData()));
    }

    void trackScreenView(const AnalyticsScreen& screen) {
        executionContext_->template trackScreenView<Game>(screen);
    }

private:
    static std::string gameType() { return Game::metaData().analyticsNameString; }

    // A match's start or end record with the fields both fill alike.
    template <class Record>
    Record matchRecord(const char* eventName, host::Date now, bool firstSessionEver) const {
        auto& session = *executionContext_;
        // Record must be default-constructible and have every field set below; the caller adds the
        // remaining ones before tracking.
        Record record;
        record.header = session.header(eventName, now);
        record.device = session.environment().deviceModel;
        record.room = "room";
        record.game_count = gameCountForSession_;
        record.game_type = gameType();
        record.game_mode = std::string(Analytics::rawValue(gameMode_));
        record.first_session_ever = firstSessionEver;
        record.time_in_spatial = session.timeInSpatial();
        record.config_data = TelemetryPayload::of(config_.analyticsData());
        return record;
    }

    // Shared ownership keeps the session alive as long as a match context exists.
    std::shared_ptr<AnalyticsSessionContext> executionContext_;
    Configuration config_;
    std::vector<PlayerSlotState<Game>> initialPlayerSlots_;
    std::int64_t gameCountForSession_;
    // Changes only in trackRestart(), which never goes back to the plain mode.
    Analytics::Context gameMode_;
    // Holds a value exactly while a match is open.
    std::optional<host::Date> matchStartTime_;
};

// What a game's main menu reports: screen views and in-game events outside a match.
template <typename Game> class GameMenuAnalytics {
public:
    explicit GameMenuAnalytics(std::shared_ptr<AnalyticsSessionContext> analyticsSession)
        : analyticsSession_(std::move(analyticsSession)) {}

    void trackScreenView(const AnalyticsScreen& screen) {
        analyticsSession_->template trackScreenView<Game>(screen);
    }
    // The caller passes the configuration, since no match context is there to hold one.
    void trackIngameEvent(const typename Game::AnalyticsType& event,
                          const typename Game::ConfigurationType& config) {
        analyticsSession_->template trackIngameEvent<Game>(event, config);
    }

private:
    std::shared_ptr<AnalyticsSessionContext> analyticsSession_;
};

} // namespace platform
