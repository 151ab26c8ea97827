#include "host/session/LoopbackPortReservation.hpp"
#include "host/session/NatsServerProcess.hpp"
#include "host/session/tests/NatsTestDevice.hpp"
#include "host/testing/TemporaryFolder.hpp"

#include <gtest/gtest.h>

#include <fcntl.h>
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
    } cases[] = {
        {{"--help"}, 0, true},
        {{"-h"}, 0, true},
        {{}, 2, false},
        {{"--out"}, 2, false},
        {{"--out", "x", "--listen", "nohost"}, 2, false},
        {{"--out", "x", "--listen", "127.0.0.1:0"}, 2, false},
        {{"--out", "x", "--listen", "127.0.0.1:4222", "--node", "a:1:2"}, 2, false},
        {{"--unknown", "x"}, 2, false},
    };
    for (const auto& c : cases) {
        const std::string called = ::testing::PrintToString(c.args);
        EXPECT_EQ(setup(c.args), c.exit) << called;
        const auto usageIn = c.onStandardOutput ? out() : err();
        EXPECT_NE(readFile(usageIn).find("usage: playden-nats-setup --out DIR"), std::string::npos) << called;
        EXPECT_EQ(readFile(c.onStandardOutput ? err() : out()), "") << called;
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
    std::string keyText = readFile(dir / "player-key.txt");
    keyText.erase(keyText.find_last_not_of('\n') + 1);
    const auto key = host::NatsPlayerKey::parse(keyText);
    ASSERT_TRUE(key);

    Program server({"nats-server", "-c", (dir / "playden.conf").string()}, folder.path() / "server.out",
                   folder.path() / "server.err");
    // Started beside it (it tries again until the server answers).
    Program guard({PLAYDEN_NATS_SETUP, "--guard", dir.string(), "--server", "nats://" + address},
                  folder.path() / "guard.out", folder.path() / "guard.err");

    host::MainLoop loop;
    host::MainLoopScope scope{loop};
    host::NatsSessionSettings settings;
    settings.servers = {"nats://" + address};
    settings.playerKey = *key;
    settings.randomizeServers = false;
    settings.heartbeatInterval = 0.25;
    settings.presenceTimeout = 1.5;
    const auto code = host::SessionCode::generate();
    std::unique_ptr<host::natstest::Device> host, guest;
    // The server and the guard take a moment to start; bounded generously for a busy machine.
    ASSERT_TRUE(loop.runUntil(
        [&] {
            try {
                host = std::make_unique<host::natstest::Device>(settings, code);
                return true;
            } catch (const std::runtime_error&) {
                return false;
            }
        },
        30))
        << readFile(folder.path() / "guard.err");
    guest = std::make_unique<host::natstest::Device>(settings, code);
    ASSERT_TRUE(loop.runUntil([&] { return host->members() == 2 && guest->members() == 2; }, 20));
    host->send(host::natstest::bytes("move"), {});
    ASSERT_TRUE(loop.runUntil([&] { return !guest->got->empty(); }, 20));
    EXPECT_EQ(guest->got->back().payload, host::natstest::bytes("move"));
}

} // namespace
