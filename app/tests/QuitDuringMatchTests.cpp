// The real program in a networked match over a real NATS server, ended by a signal as a desktop
// ends it: it exits successfully, cleanly, with what it stored intact.
#include "app/tests/LocalNatsServer.hpp"
#include "games/reversi/session/Reversi.hpp"
#include "host/async/Spawn.hpp"
#include "host/session/tests/NatsStreamRecords.hpp"
#include "host/sql/Database.hpp"
#include "host/testing/TemporaryFolder.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

// After GoogleTest and every other header: Xlib defines names (None, Bool) as macros.
#include "app/tests/VirtualDisplay.hpp"

namespace {

using Game = reversi::Reversi;
using Envelope = platform::NetworkMessage<Game>;
using Message = platform::LobbyMessage<Game>;

constexpr double patience = 180; // the program under the sanitizers starts slowly on a loaded machine

std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The program, started with its link on standard input, off-screen or in a window on `display`;
// its output goes to a file.
struct Program {
    pid_t pid = -1;
    std::filesystem::path log;

    Program(const std::filesystem::path& home, const std::string& url, const std::string& key,
            const std::string& link, const std::string& display = {})
        : log(home / "log.txt") {
        const auto linkFile = home / "link.txt";
        std::ofstream(linkFile) << link << "\n";
        const std::string screen = display.empty()
                                       ? std::string("SDL_VIDEODRIVER=dummy ")
                                       : "-u SDL_VIDEODRIVER -u WAYLAND_DISPLAY DISPLAY=" + display + " ";
        // The sanitizer's leak scan at exit, over a whole program and its font caches, takes most
        // of a minute on a loaded machine: the unit tests look for leaks, this one for a clean end.
        const std::string command = "exec env " + screen +
                                    "ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0 "
                                    "SDL_AUDIODRIVER=dummy PLAYDEN_NATS_URL=" +
                                    url + " PLAYDEN_NATS_KEY=" + key + " PLAYDEN_PLAYER_NAME=Guest " +
                                    PLAYDEN_EXECUTABLE + " --home " + home.string() +
                                    " --skip-intro --window 640x400 --link-stdin < " + linkFile.string() +
                                    " > " + log.string() + " 2>&1";
        pid = ::fork();
        if (pid == 0) {
            ::execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
            ::_exit(127);
        }
    }
    ~Program() {
        if (pid > 0) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, nullptr, 0);
        }
    }
    // The exit status once it ended, within `seconds`; nothing when it still runs.
    std::optional<int> waitForExit(double seconds) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (std::chrono::steady_clock::now() < end) {
            int status = 0;
            if (::waitpid(pid, &status, WNOHANG) == pid) {
                pid = -1;
                return status;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return std::nullopt;
    }
};

TEST(PlaydenExecutable, ASignalDuringANetworkedMatchEndsItCleanly) {
    PLAYDEN_NEEDS_NATS_SERVER();
    const host::testing::TemporaryFolder home("playden-quit");
    app::testing::LocalNatsServer server;
    host::MainLoop mainLoop;
    host::MainLoopScope scope{mainLoop};

    // This test is the host: it opens the session the program joins by its link.
    const auto code = host::SessionCode::generate();
    app::testing::NatsSessionMember<Game> member(server.playerSettings(), code);
    auto network = member.network;
    const auto self = network->localParticipant();

    Program program(home, server.url(), server.trust().playerKey().text(),
                    "playden://join?game=reversi&code=" + code.text());
    ASSERT_TRUE(mainLoop.runUntil([&] { return network->participants()->currentParticipants().size() == 2; },
                                  patience))
        << "the program joins the session; its log:\n"
        << readFile(program.log);
    platform::NetworkParticipant guest;
    for (const auto& p : network->participants()->currentParticipants()) {
        if (p.id != self.id)
            guest = p;
    }

    // Both seated, the host arbitrating; the program enters the match and loads it.
    auto seat = [](const platform::NetworkParticipant& p) {
        return platform::PlayerSlotState<Game>::player(platform::NetworkPlayer{p, platform::PlayerData{}});
    };
    auto configuration = Game::defaultConfiguration();
    Message::StartGame start{
        configuration, Game::newGameCreationData(configuration), self, {seat(self), seat(guest)}, {}, false};
    auto everyone = network->participants()->currentParticipants();
    // The envelopes are named before the awaits: with GCC 12, a start message built as a
    // temporary inside the co_await freed its seats while the copy the stream keeps still held them.
    host::spawn([network, start, everyone]() -> host::Task<void> {
        auto startEnvelope = Envelope::lobby(Message{start});
        co_await network->send(std::move(startEnvelope), everyone);
        auto loadedEnvelope = Envelope::lobby(Message::finishedLoading());
        co_await network->send(std::move(loadedEnvelope), everyone);
    });
    ASSERT_TRUE(mainLoop.runUntil(
        [&] {
            return network->participants()->haveAllLoaded(
                {platform::NetworkPlayer{guest, platform::PlayerData{}}});
        },
        patience))
        << "the program loads the match; its log:\n"
        << readFile(program.log);
    // A moment of play, then the desktop ends the program.
    mainLoop.runUntil([] { return false; }, 1.0);
    ASSERT_EQ(::kill(program.pid, SIGTERM), 0);
    const auto status = program.waitForExit(patience);
    ASSERT_TRUE(status) << "the program did not end; its log:\n" << readFile(program.log);
    const auto output = readFile(program.log);
    EXPECT_TRUE(WIFEXITED(*status)) << output;
    EXPECT_EQ(WEXITSTATUS(*status), 0) << output;
    EXPECT_EQ(output.find("no main loop"), std::string::npos) << output;
    EXPECT_EQ(output.find("leaked its continuation"), std::string::npos) << output;
    EXPECT_EQ(output.find("terminate called"), std::string::npos) << output;

    // The others hear it go.
    EXPECT_TRUE(mainLoop.runUntil([&] { return network->participants()->currentParticipants().size() == 1; },
                                  patience));
    // What it stored reads back whole: its settings (the installation's session secret among
    // them) and its statistics database.
    const auto defaults = nlohmann::json::parse(readFile(home / "defaults.json"), nullptr, false);
    ASSERT_TRUE(defaults.is_object());
    EXPECT_TRUE(defaults.contains("natsDeviceSecret"));
    // The visit ended with the program: the next start is no longer the first session, so the
    // news can show.
    EXPECT_EQ(defaults.value("firstSessionEver", true), false);
    auto database = host::Database::open(home / "ApplicationSupport" / "app_database" / "db.sqlite");
    EXPECT_EQ(database.fetchOne("PRAGMA integrity_check")->get<std::string>("integrity_check"), "ok");
    member.session->leave();
    mainLoop.runUntilSettled(5);
}

// How the desktop ends the program: a signal, or its window's close button.
enum class Ending { signal, windowClosed };

class PlaydenLastDevice : public ::testing::TestWithParam<Ending> {};

// The last device of a session, in its lobby, ended by a signal or by closing its window: it
// ends the session as the lobby's Quit does, and the session's record leaves the server with it,
// not after the guard's sweep of streams nobody follows.
TEST_P(PlaydenLastDevice, EndedFromTheDesktopItTakesItsSessionsRecordWithIt) {
    PLAYDEN_NEEDS_NATS_SERVER();
    const bool windowed = GetParam() == Ending::windowClosed;
    if (windowed && !virtual_display::xvfbInstalled())
        GTEST_SKIP() << "Xvfb is not installed";
    const host::testing::TemporaryFolder home("playden-last");
    std::optional<virtual_display::VirtualDisplay> display;
    if (windowed) {
        display.emplace(home.path());
        ASSERT_FALSE(display->name().empty()) << "Xvfb did not start";
    }
    app::testing::LocalNatsServer server;
    host::MainLoop mainLoop;
    host::MainLoopScope scope{mainLoop};
    const auto code = host::SessionCode::generate();
    app::testing::NatsSessionMember<Game> member(server.playerSettings(), code);
    auto network = member.network;
    Program program(home, server.url(), server.trust().playerKey().text(),
                    "playden://join?game=reversi&code=" + code.text(), windowed ? display->name() : "");
    ASSERT_TRUE(mainLoop.runUntil([&] { return network->participants()->currentParticipants().size() == 2; },
                                  patience))
        << "the program joins the session; its log:\n"
        << readFile(program.log);

    // The host leaves (its goodbye reaches the program at once): the program is the last device.
    member.session->leave();
    mainLoop.runUntilSettled(5);
    mainLoop.runUntil([] { return false; }, 2.0);
    ASSERT_GT(host::natstest::recordsInSessionStream(server.playerSettings(), code), 0u);

    if (windowed) {
        const auto window = virtual_display::lookAt(display->name()).titled("Playden");
        ASSERT_TRUE(window) << "no window titled Playden";
        ASSERT_TRUE(virtual_display::askToClose(display->name(), window->id));
    } else {
        ASSERT_EQ(::kill(program.pid, SIGTERM), 0);
    }
    const auto status = program.waitForExit(patience);
    ASSERT_TRUE(status) << "the program did not end; its log:\n" << readFile(program.log);
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << readFile(program.log);
    EXPECT_EQ(host::natstest::recordsInSessionStream(server.playerSettings(), code), 0u)
        << readFile(program.log);
}

INSTANTIATE_TEST_SUITE_P(Endings, PlaydenLastDevice, ::testing::Values(Ending::signal, Ending::windowClosed),
                         [](const ::testing::TestParamInfo<Ending>& info) {
                             return info.param == Ending::signal ? std::string("BySignal")
                                                                 : std::string("ByClosingItsWindow");
                         });

} // namespace
