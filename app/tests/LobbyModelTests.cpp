/*
 * Runs several lobbies of a two-seat game against each other over an in-process hub and compares
 * what the devices end up with. An action or a ready-made envelope enters at one device, the hub
 * carries the messages, and the loop runs the tasks they wake until nothing is pending; the tests
 * then read seatings, routes and the log. A route stays empty until a model sets a path, so an
 * empty one means that the lobby has not been left. The last test needs no session and checks only
 * how empty seats are filled with bots.
 */
#include "app/LobbyModel.hpp"
#include "app/Playing.hpp"
#include "games/reversi/game/ReversiGameType.hpp"
#include "games/reversi/game/ReversiSessionFactory.hpp"
#include "host/async/TestMainLoop.hpp"
#include "host/json/Json.hpp"
#include "host/log/Log.hpp"
#include "host/session/InProcessSessionHub.hpp"
#include "platform/network/ShareplayNetwork.hpp"

#include <gtest/gtest.h>

namespace app {
namespace {

using Game = reversi::Reversi;
using Model = LobbyModel<Game>;
using Seat = platform::PlayerSlotState<Game>;
using Seating = platform::LobbySeatingData<Game>;
using Message = platform::LobbyMessage<Game>;
using Envelope = platform::NetworkMessage<Game>;

struct Device {
    std::shared_ptr<host::GroupSession> session;
    std::shared_ptr<platform::ShareplayNetwork<Game>> network;
    std::shared_ptr<Model> model;
    // Shared, because the model's setPath callback holds the same pointer: a path it sets is seen
    // here, also after the Device was copied into the vector.
    std::shared_ptr<std::optional<Path>> route = std::make_shared<std::optional<Path>>();
};

// Devices of one group session on the in-process hub, each with its lobby running. Messages
// between different senders arrive interleaved at random, as a real session delivers them.
struct LobbySession {
    // Declared first and so destroyed last: the devices are released before the hub, and the hub
    // before the loop.
    host::TestMainLoop loop;
    std::shared_ptr<host::InProcessSessionHub> hub;
    std::vector<Device> devices;

    LobbySession(std::size_t count, std::uint64_t seed, std::function<std::string()> sessionFailure = nullptr)
        : hub(host::InProcessSessionHub::create(seed)) {
        hub->setOrdering(host::InProcessSessionHub::Ordering::randomBetweenSenders);
        // All devices are made in a first pass and the lobbies started in a second, so that no
        // lobby begins in a session that still lacks some of its devices.
        for (std::size_t i = 0; i < count; ++i) {
            Device d;
            d.session = hub->makeDevice();
            d.network = platform::ShareplayNetwork<Game>::create(d.session);
            devices.push_back(d);
        }
        loop.runUntilIdle();
        for (std::size_t i = 0; i < count; ++i) {
            auto& d = devices[i];
            Model::Dependencies dependencies;
            dependencies.network = d.network;
            dependencies.localPlayerDisplayName = "Player " + std::to_string(i);
            // The callback gets its own share of the route, which therefore lives as long as the
            // callback does, whatever becomes of the Device.
            auto route = d.route;
            dependencies.setPath = [route](Path path) {
                *route = std::move(path);
            };
            dependencies.sessionFailure = sessionFailure;
            d.model = Model::create(dependencies);
            auto model = d.model;
            // Spawned, not waited for, since a lobby goes on reading messages until it ends.
            // Nothing is delivered between these starts; the settle after the pass carries the
            // lobbies' first messages.
            host::spawn([model]() -> host::Task<void> { co_await model->runLobby(); });
        }
        settle();
    }

    // Delivering and running the loop feed each other: a delivered message wakes a lobby, and its
    // answer is pending again. The first round runs even with nothing pending, as a task on the
    // loop may have yet to send. If 3 messages wait and handling them sends 2 more, round 0
    // delivers the 3, round 1 the 2, and round 2 is not entered. The limit of 1000 ends a test
    // whose devices answer each other without end, instead of letting it hang.
    void settle() {
        for (int round = 0; round < 1000 && (hub->pendingCount() > 0 || round == 0); ++round) {
            hub->deliverAll();
            loop.runUntilIdle();
        }
    }

    // The action returns the model's task, which is awaited inside a spawned one. The loop runs
    // first so that the action can send, then settle carries the messages round; after this call
    // the effect can be read on every device.
    template <class F> void on(std::size_t i, F action) {
        auto model = devices[i].model;
        host::spawn([model, action]() -> host::Task<void> { co_await action(*model); });
        loop.runUntilIdle();
        settle();
    }

    platform::NetworkParticipant participant(std::size_t i) const {
        return devices[i].network->localParticipant();
    }

    // Sends an envelope from device i to every device, itself included.
    void sendFrom(std::size_t i, Envelope message) {
        // Sends through the network and past the model, so a test can send what the model's own
        // methods would not. The sender is still device i, which matters where a message names a
        // participant.
        auto network = devices[i].network;
        host::spawn([network, message]() -> host::Task<void> {
            co_await network->send(message, network->participants()->currentParticipants());
        });
        loop.runUntilIdle();
        settle();
    }

    void expectSameLobbyEverywhere() const {
        // Each device is compared with the first, which is enough to show that all agree. Routes
        // are not compared.
        for (const auto& d : devices) {
            EXPECT_EQ(d.model->seating(), devices.front().model->seating());
            EXPECT_EQ(d.model->config(), devices.front().model->config());
        }
    }
};

// Looks for the participant's id alone, so a changed name or colour does not matter. No value
// means only that the participant has no seat: it may be unseated or not in the lobby at all.
std::optional<std::int64_t> seatOf(const Seating& seating, const platform::NetworkParticipant& participant) {
    for (std::size_t i = 0; i < seating.slots.size(); ++i) {
        if (auto player = seating.slots[i].player();
            player && player->networkParticipant.id == participant.id) {
            return static_cast<std::int64_t>(i);
        }
    }
    return std::nullopt;
}

// Null stands both for no route and for a route to another screen. The pointer is borrowed from
// the route and must not be used once that is reset or set again.
const AnyPlaying* playingOf(const Device& d) {
    if (!*d.route)
        return nullptr;
    const auto* playing = std::get_if<Path::PlayingRoute>(&(*d.route)->route);
    return playing ? playing->playing.get() : nullptr;
}

TEST(LobbyModel, JoiningPlayersAppearUnseatedWithDistinctLobbyColoursOnEveryDevice) {
    for (std::size_t count : {2u, 3u, 4u}) {
        // The seeds 12, 13 and 14 go with 2, 3 and 4 devices.
        LobbySession s(count, 10 + count);
        s.expectSameLobbyEverywhere();
        const auto& seating = s.devices.front().model->seating();
        // The table keeps its two seats however many devices join, and nobody is seated without
        // choosing a seat.
        EXPECT_EQ(seating.slots.size(), 2u);
        ASSERT_EQ(seating.unseated.size(), count);
        std::set<platform::PlayerColor> colours;
        for (const auto& player : seating.unseated) {
            colours.insert(player.playerData.color);
            EXPECT_NE(player.playerData.color, platform::PlayerColor::singlePlayerGray);
            EXPECT_NE(player.playerData.color, platform::PlayerColor::noPlayer);
        }
        // A set drops duplicates: four players of whom two share a colour would leave 3 here, not
        // 4.
        EXPECT_EQ(colours.size(), count) << count << " devices";
    }
}

TEST(LobbyModel, AJoinRequestIsBoundedToAShortNameAModestPhotoAndALobbyColour) {
    LobbySession s(2, 17);
    // Each field breaks a bound: a name of 5000 characters, a photo of 4 MiB and a colour that no
    // lobby player may have.
    platform::PlayerData claimed{platform::PlayerColor::singlePlayerGray,
                                 platform::PlayerName::custom(std::string(5000, 'n')),
                                 platform::GameCenterIconData{platform::ByteBuffer(4 * 1024 * 1024, 0xFF)}};
    // Device 1 already joined when the session settled, so this is a second request from a known
    // participant. It does not pass through that device's model, so the bounds have to be kept
    // where the request is handled.
    s.sendFrom(1, Envelope::lobby(Message{typename Message::RequestJoinLobby{claimed}}));
    s.expectSameLobbyEverywhere();
    std::optional<platform::NetworkPlayer> joined;
    for (const auto& player : s.devices[0].model->seating().unseated) {
        if (player.networkParticipant.id == s.participant(1).id)
            joined = player;
    }
    ASSERT_TRUE(joined);
    ASSERT_TRUE(joined->playerData.name.customName);
    // The name is kept within its bound, while the photo is dropped whole and the colour replaced
    // by a lobby colour.
    EXPECT_LE(joined->playerData.name.customName->size(), 160u);
    EXPECT_FALSE(joined->playerData.gameCenterIcon.rawBitData);
    EXPECT_NE(joined->playerData.color, platform::PlayerColor::singlePlayerGray);
    EXPECT_NE(joined->playerData.color, platform::PlayerColor::noPlayer);
}

TEST(LobbyModel, SeatChangesSitStandSwapAndReplaceOnEveryDevice) {
    LobbySession s(3, 7);
    s.on(0, [](Model& m) { return m.selectSeat(0); });
    s.on(1, [](Model& m) { return m.selectSeat(1); });
    // Device 2 made neither move, so reading its seating shows that both changes travelled.
    const auto* seating = &s.devices[2].model->seating();
    EXPECT_EQ(seatOf(*seating, s.participant(0)), 0);
    EXPECT_EQ(seatOf(*seating, s.participant(1)), 1);

    // Moving to the other seat swaps the two seats.
    s.on(0, [](Model& m) { return m.selectSeat(1); });
    seating = &s.devices[2].model->seating();
    EXPECT_EQ(seatOf(*seating, s.participant(0)), 1);
    EXPECT_EQ(seatOf(*seating, s.participant(1)), 0);

    // An unseated player taking a seat replaces its occupant, who asks to join again.
    s.on(2, [](Model& m) { return m.selectSeat(1); });
    // Now device 1 has seat 0 and device 2 has seat 1. Device 0 is read through device 1's lobby:
    // it must have lost its seat and yet be listed as unseated.
    seating = &s.devices[1].model->seating();
    EXPECT_EQ(seatOf(*seating, s.participant(2)), 1);
    EXPECT_FALSE(seatOf(*seating, s.participant(0)));
    EXPECT_TRUE(seating->unseated.contains(s.participant(0)));

    // Choosing one's own seat stands up; a seat outside the table changes nothing.
    s.on(1, [](Model& m) { return m.selectSeat(0); });
    // The seats are 0 and 1, so 2 and -1 lie just outside at either end. Device 1 has already
    // stood up and must stay unseated beside device 0, which makes the two counted below.
    s.on(1, [](Model& m) { return m.selectSeat(2); });
    s.on(1, [](Model& m) { return m.selectSeat(-1); });
    seating = &s.devices[0].model->seating();
    EXPECT_TRUE(seating->slots[0].isEmpty());
    EXPECT_EQ(seating->unseated.size(), 2u);
    s.expectSameLobbyEverywhere();
}

// A seating from a peer that has not yet handled this device's join request leaves the device
// out; the seat the device chooses right after must still reach everyone. The order is the one
// of two machines on a server: the host is alone when its lobby starts, the guest's join
// request is still on its way when the host sits down.
TEST(LobbyModel, AJoinerLeftOutByASeatingThatCrossedItsJoinRequestStillTakesTheSeatItChooses) {
    // Set up by hand, because LobbySession makes every device before the first lobby starts and
    // delivers everything after each action. Here messages have to stay undelivered at chosen
    // moments.
    host::TestMainLoop loop;
    auto hub = host::InProcessSessionHub::create(5);
    // In order, so that the single delivery below is the host's seating; with a random order
    // between senders it could be the guest's request.
    hub->setOrdering(host::InProcessSessionHub::Ordering::inOrder);
    Device host, guest;
    auto start = [&](Device& d, const std::string& name) {
        Model::Dependencies dependencies;
        dependencies.network = d.network;
        dependencies.localPlayerDisplayName = name;
        dependencies.setPath = [route = d.route](Path path) {
            *route = std::move(path);
        };
        d.model = Model::create(dependencies);
        host::spawn([model = d.model]() -> host::Task<void> { co_await model->runLobby(); });
        loop.runUntilIdle();
    };
    // Runs the loop but delivers nothing: what the press sends waits in the hub until the test
    // delivers it.
    auto press = [&](Device& d, std::int64_t seat) {
        host::spawn([model = d.model, seat]() -> host::Task<void> { co_await model->selectSeat(seat); });
        loop.runUntilIdle();
    };
    host.session = hub->makeDevice();
    host.network = platform::ShareplayNetwork<Game>::create(host.session);
    loop.runUntilIdle();
    start(host, "Host");
    // Made only after the host's lobby has started, so that the lobby begins with the host as its
    // one participant.
    guest.session = hub->makeDevice();
    guest.network = platform::ShareplayNetwork<Game>::create(guest.session);
    loop.runUntilIdle();

    press(host, 0);        // sent to the guest before the host heard the guest's request
    start(guest, "Guest"); // the guest's join request, behind the host's seating
    ASSERT_TRUE(hub->deliverNext());
    loop.runUntilIdle();
    // Proves that the messages crossed: the guest has taken over a seating made without it, and
    // only then chooses a seat.
    ASSERT_EQ(seatOf(guest.model->seating(), host.network->localParticipant()), 0);
    press(guest, 1);
    for (int round = 0; round < 100 && hub->pendingCount() > 0; ++round) {
        hub->deliverAll();
        loop.runUntilIdle();
    }
    EXPECT_EQ(seatOf(host.model->seating(), guest.network->localParticipant()), 1);
    // Having the guest seated at the host is not enough; both must end with the same seating,
    // unseated players included.
    EXPECT_EQ(host.model->seating(), guest.model->seating());
}

TEST(LobbyModel, AStartRoutesEveryDeviceIntoTheSameMatchWithTheStarterArbitrating) {
    LobbySession s(4, 3);
    s.on(2, [](Model& m) { return m.selectSeat(0); });
    s.on(3, [](Model& m) { return m.selectSeat(1); });
    // Device 3 starts from seat 1. Devices 0 and 1 never sat down, yet the start must route them
    // too.
    s.on(3, [](Model& m) { return m.startGame(); });
    for (const auto& d : s.devices) {
        // The route holds its match as AnyPlaying, so the cast also checks that it is a match of
        // this game. Without a playing route playingOf gives null, the cast stays null and the
        // assertion fails.
        const auto* playing = dynamic_cast<const Playing<Game>*>(playingOf(d));
        ASSERT_NE(playing, nullptr);
        EXPECT_TRUE(playing->isMultiplayer());
    }
    // A second start after the first is taken nowhere: a lobby stops reading once its match began.
    for (auto& d : s.devices)
        d.route->reset();
    // The routes were emptied just before, so a start that was still taken would show as a newly
    // set path.
    s.on(0, [](Model& m) { return m.startGame(); });
    for (const auto& d : s.devices)
        EXPECT_FALSE(d.route->has_value());
}

TEST(LobbyModel, ForgedOrMalformedStartsAndSeatingsAreRefused) {
    LobbySession s(3, 5);
    s.on(0, [](Model& m) { return m.selectSeat(0); });
    s.on(1, [](Model& m) { return m.selectSeat(1); });
    // A copy of the valid seats, used to build the messages and compared after each case. A
    // refused message must change nothing, so every case starts from the same lobby.
    const auto seated = s.devices[0].model->seating().slots;
    const auto config = Game::defaultConfiguration();
    // The arbitrator is a parameter because a start has to name its own sender. The first case
    // comes from device 2 but names device 0; the other starts name device 2, so that they are
    // refused for their seats and not for the arbitrator.
    auto start = [&](platform::NetworkParticipant arbitrator, std::vector<Seat> slots) {
        return Envelope::lobby(Message{typename Message::StartGame{
            config, Game::newGameCreationData(config), arbitrator, std::move(slots), {}}});
    };
    const auto bot = Seat::ai(Game::AiConfigurationType::defaultValue(), platform::AIColor::red);
    // An id that belongs to no device of this session.
    const auto stranger = platform::NetworkPlayer{platform::participantFromId(4242), {}};
    struct Case {
        const char* what;
        std::size_t sender;
        Envelope message;
        const char* logged;
    };
    const std::vector<Case> cases = {
        {"names another arbitrator", 2, start(s.participant(0), seated), "since it names another arbitrator"},
        {"two bots in a one-bot game", 2, start(s.participant(2), {bot, bot}),
         "more bots than the game allows"},
        {"a stranger seated", 2, start(s.participant(2), {Seat::player(stranger), seated[1]}),
         "its seats are not valid"},
        {"one player twice", 2, start(s.participant(2), {seated[0], seated[0]}), "its seats are not valid"},
        {"too many seats", 2,
         Envelope::lobby(Message{
             typename Message::UpdateSeating{Seating{{seated[0], seated[1], Seat::empty()}, {}}, 99, 0}}),
         "wrong number of seats"},
    };
    for (const auto& c : cases) {
        // A new capture for each case, so that a reason logged earlier cannot satisfy a later
        // case.
        host::ScopedLogCapture log;
        s.sendFrom(c.sender, c.message);
        // The sender is checked as well, since sendFrom delivers to it too.
        for (const auto& d : s.devices) {
            EXPECT_FALSE(d.route->has_value()) << c.what;
            EXPECT_EQ(d.model->seating().slots, seated) << c.what;
        }
        // Unchanged seats alone would also fit a message that never arrived; the logged reason
        // shows that it was read and refused on the ground meant.
        EXPECT_TRUE(log.contains(c.logged)) << c.what;
    }
}

TEST(LobbyModel, AnEnvelopeFromAnotherVersionShowsTheMismatchScreen) {
    LobbySession s(2, 9);
    const auto remote = platform::NetworkVersionType::release(99, 0, 0);
    // The version is given to the envelope directly, where the other tests use Envelope::lobby,
    // which takes none.
    Envelope message(remote, typename Envelope::Lobby{Message{typename Message::FinishedLoading{}}});
    const std::string text = host::encodeJson(message);
    // Injected as encoded bytes in device 0's name and for device 1 alone, so device 0 must keep
    // an empty route.
    s.hub->injectRaw(s.devices[0].session->localParticipant(), s.devices[1].session->localParticipant(),
                     std::vector<std::uint8_t>(text.begin(), text.end()));
    s.settle();
    ASSERT_TRUE(s.devices[1].route->has_value());
    const auto* mismatch = std::get_if<Path::IncompatibleLobby>(&(*s.devices[1].route)->route);
    ASSERT_NE(mismatch, nullptr);
    EXPECT_EQ(mismatch->remoteVersion, remote);
    EXPECT_FALSE(s.devices[0].route->has_value());
}

TEST(LobbyModel, LeaversLoseTheirSeatsAndTheLobbyLeftEndsAtTheMainMenu) {
    LobbySession s(3, 21);
    s.on(0, [](Model& m) { return m.selectSeat(0); });
    s.on(1, [](Model& m) { return m.selectSeat(1); });
    s.on(1, [](Model& m) { return m.exitLobby(); });
    ASSERT_TRUE(s.devices[1].route->has_value());
    EXPECT_TRUE(std::holds_alternative<Path::MainMenu>((*s.devices[1].route)->route));
    // Only the two devices that stayed are read. The leaver must be gone from the unseated list as
    // well as from its seat, unlike a player who merely stands up, and device 0 keeps seat 0.
    for (std::size_t i : {0u, 2u}) {
        const auto& seating = s.devices[i].model->seating();
        EXPECT_TRUE(seating.slots[1].isEmpty());
        EXPECT_FALSE(seating.unseated.contains(s.participant(1)));
        EXPECT_EQ(seatOf(seating, s.participant(0)), 0);
    }
}

// A lobby whose session fails under it (the server lost it) stays on screen saying so until
// the player goes, instead of dropping them to the main menu without a word.
TEST(LobbyModel, ALobbyWhoseSessionFailsSaysSoUntilThePlayerGoes) {
    // The function given here supplies the reason for the failure; the other tests leave it out.
    LobbySession s(2, 8,
                   [] { return std::string("the game server no longer holds this session's messages"); });
    // Only device 0's session is ended, yet both lobbies must report the loss and neither may set
    // a route.
    s.devices[0].session->end();
    s.settle();
    for (auto& device : s.devices) {
        EXPECT_TRUE(device.model->lostSession());
        EXPECT_FALSE(device.route->has_value());
    }
    // Called directly and not through on: the path must be set when the call returns, without the
    // loop running.
    s.devices[1].model->leaveLostSession();
    ASSERT_TRUE(s.devices[1].route->has_value());
    EXPECT_TRUE(std::holds_alternative<Path::MainMenu>((*s.devices[1].route)->route));
}

TEST(LobbyModel, EmptySeatsTakeBotsUpToTheSmallestSeatCountWithinTheBotLimit) {
    const auto player = Seat::player(platform::NetworkPlayer{platform::participantFromId(1), {}});
    const auto other = Seat::player(platform::NetworkPlayer{platform::participantFromId(2), {}});
    struct Case {
        std::vector<Seat> seats;
        std::size_t bots;
    };
    // Two empty seats get one bot, not two, because the game allows a single bot; the other seat
    // stays empty. A lone player gets a bot opposite, in whichever seat is free, and a full table
    // gets none.
    const std::vector<Case> cases = {
        {{Seat::empty(), Seat::empty()}, 1},
        {{player, Seat::empty()}, 1},
        {{Seat::empty(), player}, 1},
        {{player, other}, 0},
    };
    for (const auto& c : cases) {
        const auto filled = Model::withBots(c.seats);
        ASSERT_EQ(filled.size(), c.seats.size());
        std::size_t bots = 0;
        for (std::size_t i = 0; i < filled.size(); ++i) {
            if (filled[i].isAi()) {
                ++bots;
                // A bot may take only a seat that was empty; a seat without a bot must come back
                // as it was.
                EXPECT_TRUE(c.seats[i].isEmpty());
            } else {
                EXPECT_EQ(filled[i], c.seats[i]);
            }
        }
        EXPECT_EQ(bots, c.bots);
    }
}

} // namespace
} // namespace app
