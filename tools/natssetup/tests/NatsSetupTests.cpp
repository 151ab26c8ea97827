#include "host/session/LoopbackPortReservation.hpp"
#include "host/session/NatsServerProcess.hpp"
#include "host/session/tests/NatsTestDevice.hpp"
#include "host/testing/TemporaryFolder.hpp"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::string readFile(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Whether something accepts connections on the port of 127.0.0.1.
bool listening(std::uint16_t port) {
    const int probe = socket(AF_INET, SOCK_STREAM, 0);
    const auto at = host::loopbackAddress(port);
    const bool accepted = connect(probe, reinterpret_cast<const sockaddr*>(&at), sizeof at) == 0;
    close(probe);
    return accepted;
}

// A program started with its standard output and error in files; ended (SIGTERM) with this.
struct Program {
    pid_t pid = -1;
    Program(const std::vector<std::string>& args, const std::filesystem::path& out,
            const std::filesystem::path& err) {
        std::vector<char*> argv;
        for (const auto& arg : args)
            argv.push_back(const_cast<char*>(arg.c_str()));
        argv.push_back(nullptr);
        pid = fork();
        if (pid == 0) {
            const int outFd = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            const int errFd = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            dup2(outFd, 1);
            dup2(errFd, 2);
            execvp(argv[0], argv.data());
            _exit(127);
        }
    }
    // Its exit code once it ended by itself.
    int wait() {
        int status = 0;
        waitpid(std::exchange(pid, -1), &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    ~Program() {
        if (pid > 0) {
            kill(pid, SIGTERM);
            waitpid(pid, nullptr, 0);
        }
    }
};

struct NatsSetup : ::testing::Test {
    host::testing::TemporaryFolder folder{"playden-nats-setup"};
    std::filesystem::path out() const { return folder.path() / "out.txt"; }
    std::filesystem::path err() const { return folder.path() / "err.txt"; }
    // The player key the tool wrote into a node's folder.
    static auto playerKeyIn(const std::filesystem::path& dir) {
        std::string text = readFile(dir / "player-key.txt");
        text.erase(text.find_last_not_of('\n') + 1);
        return host::NatsPlayerKey::parse(text);
    }

    // Two devices meet in a session on the server and a move goes from one to the other.
    void carriesASession(const std::string& url, const host::NatsPlayerKey& key,
                         const std::filesystem::path& guardErrors) {
        host::MainLoop loop;
        host::MainLoopScope scope{loop};
        host::NatsSessionSettings settings;
        settings.servers = {url};
        settings.playerKey = key;
        settings.randomizeServers = false;
        settings.heartbeatInterval = 0.25;
        settings.presenceTimeout = 1.5;
        const auto code = host::SessionCode::generate();
        std::unique_ptr<host::natstest::Device> host, guest;
        std::string refused;
        // The server and the guard take a moment to start; bounded generously for a busy machine.
        ASSERT_TRUE(loop.runUntil(
            [&] {
                try {
                    host = std::make_unique<host::natstest::Device>(settings, code);
                    return true;
                } catch (const std::runtime_error& error) {
                    refused = error.what();
                    return false;
                }
            },
            30))
            << refused << "\n"
            << readFile(guardErrors);
        guest = std::make_unique<host::natstest::Device>(settings, code);
        ASSERT_TRUE(loop.runUntil([&] { return host->members() == 2 && guest->members() == 2; }, 20));
        host->send(host::natstest::bytes("move"), {});
        ASSERT_TRUE(loop.runUntil([&] { return !guest->got->empty(); }, 20));
        EXPECT_EQ(guest->got->back().payload, host::natstest::bytes("move"));
    }

    int setup(std::vector<std::string> args) {
        args.insert(args.begin(), PLAYDEN_NATS_SETUP);
        return Program(args, out(), err()).wait();
    }
};

TEST_F(NatsSetup, HelpGoesToStandardOutputAndAWrongCallToStandardErrorWithExitCodeTwo) {
    const struct {
        std::vector<std::string> args;
        int exit;
        bool onStandardOutput;
        std::string wrong; // what a wrong call is told first
    } cases[] = {
        {{"--help"}, 0, true, ""},
        {{"-h"}, 0, true, ""},
        {{}, 2, false, "--out DIR is missing"},
        {{"--out"}, 2, false, "--out needs a value"},
        {{"--out", "x", "--listen", "nohost"}, 2, false, "--listen nohost: not HOST:PORT"},
        {{"--out", "x", "--listen", "127.0.0.1:0"}, 2, false, "--listen 127.0.0.1:0: not HOST:PORT"},
        {{"--out", "x", "--node", "a:1"}, 2, false, "--node a:1: not HOST:PORT:ROUTEPORT"},
        {{"--out", "x", "--listen", "127.0.0.1:4222", "--node", "a:1:2"},
         2,
         false,
         "--listen and --node do not go together"},
        {{"--unknown", "x"}, 2, false, "unknown argument --unknown"},
        {{"--serve"}, 2, false, "--serve needs a value"},
        {{"--serve", "x.conf", "--out", "x"}, 2, false, "--serve takes no other argument (not --out)"},
        {{"--serve", "x.conf", "--guard", "x"}, 2, false, "--serve takes no other argument (not --guard)"},
        {{"--guard", "x", "--listen", "127.0.0.1:4222"}, 2, false, "--guard does not go with --listen"},
        {{"--out", "x", "--server", "nats://a:1"}, 2, false, "--server goes with --guard"},
    };
    for (const auto& c : cases) {
        const std::string called = ::testing::PrintToString(c.args);
        EXPECT_EQ(setup(c.args), c.exit) << called;
        const auto usageIn = c.onStandardOutput ? out() : err();
        EXPECT_NE(readFile(usageIn).find("usage: playden-nats-setup --out DIR"), std::string::npos) << called;
        EXPECT_EQ(readFile(c.onStandardOutput ? err() : out()), "") << called;
        if (!c.wrong.empty()) {
            EXPECT_EQ(readFile(err()).rfind("playden-nats-setup: " + c.wrong, 0), 0u)
                << called << readFile(err());
        }
    }
}

// What the tool writes for one node on an address of our choosing, served by nats-server with
// the tool's own guard beside it, carries a session between two devices.
TEST_F(NatsSetup, ANodeOnTheGivenAddressWithItsGuardCarriesASession) {
    if (!host::NatsServerProcess::isInstalled())
        GTEST_SKIP() << "nats-server is not installed";
    const auto port = host::LoopbackPortReservation::take();
    const std::string address = "127.0.0.1:" + std::to_string(port.port());
    const auto dir = folder.path() / "server";
    ASSERT_EQ(setup({"--out", dir.string(), "--listen", address}), 0) << readFile(err());
    EXPECT_NE(readFile(dir / "playden.conf").find("listen: \"" + address + "\""), std::string::npos);
    const auto key = playerKeyIn(dir);
    ASSERT_TRUE(key);

    Program server({"nats-server", "-c", (dir / "playden.conf").string()}, folder.path() / "server.out",
                   folder.path() / "server.err");
    // Started beside it (it tries again until the server answers).
    Program guard({PLAYDEN_NATS_SETUP, "--guard", dir.string(), "--server", "nats://" + address},
                  folder.path() / "guard.out", folder.path() / "guard.err");
    carriesASession("nats://" + address, *key, folder.path() / "guard.err");
}

// One command runs the node and its guard, as the setup says to start it; stopping it stops
// both, and a node that cannot run ends it with a failure.
TEST_F(NatsSetup, ServeRunsTheNodeWithItsGuardAndStopsBoth) {
    if (!host::NatsServerProcess::isInstalled())
        GTEST_SKIP() << "nats-server is not installed";
    const auto port = host::LoopbackPortReservation::take();
    const std::string address = "127.0.0.1:" + std::to_string(port.port());
    const auto dir = folder.path() / "server";
    ASSERT_EQ(setup({"--out", dir.string(), "--listen", address}), 0) << readFile(err());
    const std::string conf = (dir / "playden.conf").string();
    EXPECT_NE(readFile(out()).find("playden-nats-setup --serve " + conf), std::string::npos)
        << readFile(out());
    const auto key = playerKeyIn(dir);
    ASSERT_TRUE(key);

    auto served = std::make_unique<Program>(std::vector<std::string>{PLAYDEN_NATS_SETUP, "--serve", conf},
                                            folder.path() / "serve.out", folder.path() / "serve.err");
    carriesASession("nats://" + address, *key, folder.path() / "serve.err");
    EXPECT_TRUE(listening(port.port()));
    kill(served->pid, SIGTERM);
    EXPECT_EQ(served->wait(), 0) << readFile(folder.path() / "serve.err");
    EXPECT_FALSE(listening(port.port())) << "nats-server still runs";

    // A node that cannot start (someone else listens on its port) ends the command with a failure.
    const int other = socket(AF_INET, SOCK_STREAM, 0);
    const auto at = host::loopbackAddress(port.port());
    const int reuse = 1;
    setsockopt(other, SOL_SOCKET, SO_REUSEADDR, &reuse, sizeof reuse);
    ASSERT_EQ(bind(other, reinterpret_cast<const sockaddr*>(&at), sizeof at), 0);
    ASSERT_EQ(listen(other, 1), 0);
    served = std::make_unique<Program>(std::vector<std::string>{PLAYDEN_NATS_SETUP, "--serve", conf},
                                       folder.path() / "serve.out", folder.path() / "serve.err");
    EXPECT_EQ(served->wait(), 1) << readFile(folder.path() / "serve.err");
    close(other);
}

// A node whose port another NATS server already holds is not served: the guard would join that
// other server and say it guards this node. The command says so and ends with a failure.
TEST_F(NatsSetup, ServeRefusesAnAddressAnotherServerHolds) {
    if (!host::NatsServerProcess::isInstalled())
        GTEST_SKIP() << "nats-server is not installed";
    const auto other = host::NatsServerProcess::startOpen();
    const std::string address = "127.0.0.1:" + std::to_string(other->port());
    const auto dir = folder.path() / "server";
    ASSERT_EQ(setup({"--out", dir.string(), "--listen", address}), 0) << readFile(err());
    Program served({PLAYDEN_NATS_SETUP, "--serve", (dir / "playden.conf").string()},
                   folder.path() / "serve.out", folder.path() / "serve.err");
    EXPECT_EQ(served.wait(), 1);
    EXPECT_EQ(readFile(folder.path() / "serve.out").find("guarding"), std::string::npos)
        << readFile(folder.path() / "serve.out");
    EXPECT_NE(readFile(folder.path() / "serve.err").find(address + " is held by another program"),
              std::string::npos)
        << readFile(folder.path() / "serve.err");
}

} // namespace
