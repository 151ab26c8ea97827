// Writes backgammon's exact bear-off table, and measures an evaluator network against it.
//   bgbearoff --out resources/backgammon/Bearoff.pdbo
//   bgbearoff --table Bearoff.pdbo --compare NETWORK.pdnn [--positions N] [--seed S]
// The table depends on nothing but the rules of bearing off: every run writes the same bytes.
// --compare rates N random pairs of home boards (both sides on roll in turn) by the network and
// by the table and prints how far apart they are.
#include "tools/bgbearoff/BearoffTableFile.hpp"
#include "tools/CommandLine.hpp"
#include "games/backgammon/rules/BackgammonBearoffTable.hpp"
#include "games/backgammon/rules/BackgammonTDGammon.hpp"
#include "platform/foundation/RandomNumberGenerator.hpp"
#include "platform/foundation/SeededRandomNumberGenerator.hpp"

#include <chrono>
#include <cmath>
#include <fstream>
#include <iostream>
#include <string>

using namespace backgammon;

namespace {

constexpr const char* usage =
    "bgbearoff --out FILE | bgbearoff --table FILE --compare NETWORK.pdnn [--positions N] [--seed S]";

// The encoding of light (on roll) and dark with only these home boards on the table.
BackgammonEncoding encodingOf(const BackgammonBearoffTable::Home& light,
                              const BackgammonBearoffTable::Home& dark) {
    // Zero-initialised, so every entry not set below stays at zero.
    BackgammonEncoding x{};
    int lightOn = 0, darkOn = 0;
    for (std::size_t p = 0; p < 6; ++p) {
        encodePoint(x, p, light[p]);
        // Dark's home is the mirrored end of the board: its points 0 to 5 land on 23 down to 18.
        // The negative count marks the pieces as dark's.
        encodePoint(x, 23 - p, -dark[p]);
        lightOn += light[p];
        darkOn += dark[p];
    }
    // Pieces missing from the home board count as borne off, as a share of 15: with 9 left on the
    // board, the entry is 6 / 15 = 0.4.
    x[97] = static_cast<float>(15 - lightOn) / 15.0f;
    x[195] = static_cast<float>(15 - darkOn) / 15.0f;
    x[196] = 1.0f;
    return x;
}

// Builds two parallel lists, the encodings and the table's exact chances, then rates all encodings
// in one call and compares by index. The same seed and count draw the same positions, so two
// networks can be measured on equal terms. Returns the exit code, 1 when the network does not
// load.
int compare(const BackgammonBearoffTable& table, const std::string& networkPath, long positions,
            std::int64_t seed) {
    auto loaded = host::DenseNetwork::load(networkPath);
    if (!loaded.network) {
        std::cerr << loaded.error << "\n";
        return 1;
    }
    // Only the network is handed over, not the bear-off table, so the ratings measured here do not
    // draw on the exact values they are compared with.
    const TDGammon network(std::move(*loaded.network));
    platform::SeededRandomNumberGenerator random(seed);
    std::vector<BackgammonEncoding> encodings;
    std::vector<float> exact;
    while (static_cast<long>(encodings.size()) < positions) {
        const auto home = [&] {
            for (;;) {
                BackgammonBearoffTable::Home h{};
                int left = 15;
                // Every point's count uniformly among those the pieces left allow.
                for (std::size_t p = 0; p < 6; ++p) {
                    // The draw is capped at a third of the pieces left: 0 to 5 from 15, then 0 to
                    // 3 if 10 remain. Taking the largest count each time leaves 10, 7, 5, 4, 3 and
                    // 2, so a drawn home holds at most 13 pieces.
                    h[p] = static_cast<int>(platform::randomInClosedRange(random, 0, left / 3));
                    left -= h[p];
                }
                // Six zeros would be a side that has already borne everything off, with no game
                // left to rate, so that draw is repeated.
                if (left < 15)
                    return h;
            }
        };
        // Light is drawn before dark; swapping them would change the positions a seed gives.
        const auto light = home(), dark = home();
        encodings.push_back(encodingOf(light, dark));
        // The mover comes first, which has to match the encoding, where light is on roll.
        exact.push_back(table.moverWinChance(light, dark));
    }
    const auto rated = network.evaluate(encodings);
    double sum = 0.0, worst = 0.0;
    long over = 0;
    for (std::size_t i = 0; i < rated.size(); ++i) {
        const double error = std::fabs(static_cast<double>(rated[i]) - exact[i]);
        sum += error;
        worst = std::max(worst, error);
        over += error > 0.05 ? 1 : 0;
    }
    // The divisions rely on at least one position, which is why the range of --positions starts at
    // 1.
    std::cout << "network against the table over " << rated.size() << " bear-offs: mean error "
              << sum / static_cast<double>(rated.size()) << ", largest " << worst << ", "
              << 100.0 * static_cast<double>(over) / static_cast<double>(rated.size())
              << "% off by more than 0.05" << std::endl;
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    std::string out, tablePath, networkPath;
    long positions = 10000;
    std::int64_t seed = 1;
    // The program name counts as one argument, so complete flag and value pairs make argc odd.
    if (argc % 2 == 0)
        tools::usageError("every option takes a value", usage);
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string flag = argv[i];
        const std::string value = argv[i + 1];
        if (flag == "--out")
            out = value;
        else if (flag == "--table")
            tablePath = value;
        else if (flag == "--compare")
            networkPath = value;
        else if (flag == "--positions")
            positions = tools::numberOption<long>(flag, value, 1, 10'000'000L, usage);
        else if (flag == "--seed")
            seed = tools::numberOption<std::int64_t>(flag, value, 0, 1'000'000'000'000LL, usage);
        else
            tools::usageError("unknown option " + flag, usage);
    }
    // --compare takes precedence: when it is given, --out is ignored and no table is generated.
    if (!networkPath.empty()) {
        std::string error;
        const auto table = tools::loadBearoffTable(tablePath, &error);
        if (!table) {
            std::cerr << error << "\n";
            return 1;
        }
        return compare(*table, networkPath, positions, seed);
    }
    if (out.empty())
        tools::usageError("--out or --compare is required", usage);
    const auto start = std::chrono::steady_clock::now();
    const auto bytes = BackgammonBearoffTable::generate().serialize();
    // Opened only once the bytes are ready, so an existing table is not truncated while the new
    // one is still being computed.
    std::ofstream file(out, std::ios::binary);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!file) {
        std::cerr << "cannot write " << out << "\n";
        return 1;
    }
    std::cout << "wrote " << BackgammonBearoffTable::positionCount() << " home boards, " << bytes.size()
              << " bytes, in "
              << std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() << " s -> "
              << out << std::endl;
    return 0;
}
