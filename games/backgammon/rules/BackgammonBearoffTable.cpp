/*
 * Works out, stores and reads the chances of clearing a six-point home in exactly n rolls. Every
 * home has a fixed index, given by indexOf() and undone by homeAt(), and each index owns one row
 * of maxRolls chances. generate() fills the rows from the lowest pip count up, choosing for each
 * roll the board with the fewest expected rolls, and serialize() and fromBytes() carry the rounded
 * rows to bytes and back. The three queries only read rows, so they need a table made by
 * generate() or fromBytes().
 */
#include "games/backgammon/rules/BackgammonBearoffTable.hpp"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace backgammon {

namespace {

using Home = BackgammonBearoffTable::Home;
// Stands for a chance of 1.0 in sixteen bits: 0.75 is stored as 49151 and 0.25 as 16384.
constexpr std::uint16_t unit = 65535;
// "PDBO", then the format's version.
constexpr std::array<std::uint8_t, 5> magic{'P', 'D', 'B', 'O', 1};

// ways[k][s]: the number of ways to put at most s pieces on k points.
const std::array<std::array<std::size_t, 16>, 7>& ways() {
    static const auto table = [] {
        std::array<std::array<std::size_t, 16>, 7> w{};
        for (int s = 0; s <= 15; ++s)
            w[0][static_cast<std::size_t>(s)] = 1;
        // Gives one point v pieces and the other k - 1 points at most s - v: w[2][2] is w[1][2] +
        // w[1][1] + w[1][0] = 3 + 2 + 1 = 6.
        for (std::size_t k = 1; k <= 6; ++k) {
            for (int s = 0; s <= 15; ++s) {
                std::size_t sum = 0;
                for (int v = 0; v <= s; ++v)
                    sum += w[k - 1][static_cast<std::size_t>(s - v)];
                w[k][static_cast<std::size_t>(s)] = sum;
            }
        }
        return w;
    }();
    return table;
}

// Inverse of indexOf(): at each point it takes off whole blocks of homes with a smaller count
// there. Index 16 is one piece on the 5-point, because the 16 homes with pieces on the 6-point
// alone, or none, come first. The index must be below positionCount(), or left - v would run below
// zero.
Home homeAt(std::size_t index) {
    Home home{};
    int left = 15;
    for (std::size_t p = 0; p < 6; ++p) {
        int v = 0;
        while (index >= ways()[5 - p][static_cast<std::size_t>(left - v)]) {
            index -= ways()[5 - p][static_cast<std::size_t>(left - v)];
            ++v;
        }
        home[p] = v;
        left -= v;
    }
    return home;
}

int pips(const Home& home) {
    int sum = 0;
    for (std::size_t p = 0; p < 6; ++p)
        sum += home[p] * static_cast<int>(p + 1);
    return sum;
}

bool empty(const Home& home) {
    return std::all_of(home.begin(), home.end(), [](int n) { return n == 0; });
}

// Every board one die can leave (a side with pieces always has a move at home).
void singleMoves(const Home& home, int die, std::vector<Home>& out) {
    int highest = -1;
    for (int p = 5; p >= 0; --p) {
        if (home[static_cast<std::size_t>(p)] > 0) {
            highest = p;
            break;
        }
    }
    for (int p = 0; p <= highest; ++p) {
        if (home[static_cast<std::size_t>(p)] == 0)
            continue;
        const int to = p - die;
        // A piece may move within home, bear off with the exact number, or bear off with a larger
        // number when none stands behind it. With pieces on the 3- and 5-points, a 6 takes off the
        // one on the 5-point and may not touch the other.
        if (to >= 0 || to == -1 || p == highest) {
            Home next = home;
            --next[static_cast<std::size_t>(p)];
            if (to >= 0)
                ++next[static_cast<std::size_t>(to)];
            out.push_back(next);
        }
    }
}

// The boards a whole roll can leave: every die played while pieces remain.
std::vector<std::size_t> rollResults(const Home& home, int d1, int d2) {
    std::vector<Home> current{home}, next;
    const std::vector<int> dice = d1 == d2 ? std::vector<int>{d1, d1, d1, d1} : std::vector<int>{d1, d2};
    std::vector<std::size_t> results;
    const auto play = [&](const std::vector<int>& order) {
        current = {home};
        for (const int die : order) {
            next.clear();
            for (const auto& board : current) {
                if (empty(board))
                    next.push_back(board);
                else
                    singleMoves(board, die, next);
            }
            current.swap(next);
        }
        for (const auto& board : current)
            results.push_back(BackgammonBearoffTable::indexOf(board));
    };
    play(dice);
    // The order can change the outcome: with pieces on the 3- and 4-points and a roll of 3 and 4,
    // playing the 4 first always clears both, while the 3 first can also leave one piece on the
    // 1-point.
    if (d1 != d2)
        play({d2, d1});
    std::sort(results.begin(), results.end());
    results.erase(std::unique(results.begin(), results.end()), results.end());
    return results;
}

} // namespace

// This is 21 choose 6, or 54264 homes, the empty one included.
std::size_t BackgammonBearoffTable::positionCount() {
    return ways()[6][15];
}

std::size_t BackgammonBearoffTable::indexOf(const Home& home) {
    // Lexicographic rank among all homes of at most 15 pieces.
    std::size_t index = 0;
    int left = 15;
    for (std::size_t p = 0; p < 6; ++p) {
        // Skips every home with fewer pieces on this point: one piece on the 1-point alone skips
        // the 15504 homes that have none there.
        for (int v = 0; v < home[p]; ++v)
            index += ways()[5 - p][static_cast<std::size_t>(left - v)];
        left -= home[p];
    }
    return index;
}

BackgammonBearoffTable BackgammonBearoffTable::generate() {
    const std::size_t count = positionCount();
    std::vector<std::size_t> order(count);
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::vector<int> pipCounts(count);
    for (std::size_t i = 0; i < count; ++i)
        pipCounts[i] = pips(homeAt(i));
    // Every move takes pips away, so a board's successors come before it.
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return pipCounts[a] < pipCounts[b]; });
    std::vector<double> expected(count, 0.0);
    std::vector<std::array<double, maxRolls>> chances(count);
    for (const std::size_t i : order) {
        auto& dist = chances[i];
        dist.fill(0.0);
        const Home home = homeAt(i);
        if (empty(home)) {
            dist[0] = 1.0;
            continue;
        }
        // The roll being made counts as one. A lone piece on the 6-point is cleared by 27 of the
        // 36 rolls and otherwise surely by the next one, which gives 1 + 9/36 = 1.25.
        double average = 1.0;
        for (int d1 = 1; d1 <= 6; ++d1) {
            for (int d2 = d1; d2 <= 6; ++d2) {
                // Two different dice can fall in two ways: 6 doubles and 15 mixed rolls give 6/36
                // + 30/36 = 1.
                const double weight = (d1 == d2 ? 1.0 : 2.0) / 36.0;
                std::size_t best = 0;
                double bestExpected = 1e9;
                for (const std::size_t next : rollResults(home, d1, d2)) {
                    if (expected[next] < bestExpected) {
                        bestExpected = expected[next];
                        best = next;
                    }
                }
                average += weight * bestExpected;
                // Finishing with roll n means the chosen board finishes with roll n - 1 from
                // there, so its row is added shifted by one.
                for (int n = 1; n < maxRolls; ++n)
                    dist[static_cast<std::size_t>(n)] +=
                        weight * chances[best][static_cast<std::size_t>(n - 1)];
            }
        }
        expected[i] = average;
    }
    BackgammonBearoffTable table;
    table.chances_.resize(count * maxRolls);
    for (std::size_t i = 0; i < count; ++i) {
        for (int n = 0; n < maxRolls; ++n) {
            table.chances_[i * maxRolls + static_cast<std::size_t>(n)] =
                static_cast<std::uint16_t>(std::lround(chances[i][static_cast<std::size_t>(n)] * unit));
        }
    }
    return table;
}

// The file: the magic, then per position the first roll with a chance, the number of rolls
// stored, and their chances (two bytes each, little-endian).
std::vector<std::uint8_t> BackgammonBearoffTable::serialize() const {
    std::vector<std::uint8_t> bytes(magic.begin(), magic.end());
    for (std::size_t i = 0; i < positionCount(); ++i) {
        const auto* row = chances_.data() + i * maxRolls;
        // Cuts the zeros at both ends but keeps at least one entry, because fromBytes() refuses a
        // length of 0. The lone 6-point piece has chances for rolls 1 and 2, so it takes 2 + 4
        // bytes.
        int first = 0, last = maxRolls - 1;
        while (first < maxRolls - 1 && row[first] == 0)
            ++first;
        while (last > first && row[last] == 0)
            --last;
        bytes.push_back(static_cast<std::uint8_t>(first));
        bytes.push_back(static_cast<std::uint8_t>(last - first + 1));
        for (int n = first; n <= last; ++n) {
            bytes.push_back(static_cast<std::uint8_t>(row[n] & 0xff));
            bytes.push_back(static_cast<std::uint8_t>(row[n] >> 8));
        }
    }
    return bytes;
}

std::optional<BackgammonBearoffTable>
BackgammonBearoffTable::fromBytes(const std::vector<std::uint8_t>& bytes, std::string* error) {
    const auto fail = [&](const std::string& why) -> std::optional<BackgammonBearoffTable> {
        if (error)
            *error = why;
        return std::nullopt;
    };
    if (bytes.size() < magic.size() || !std::equal(magic.begin(), magic.end(), bytes.begin())) {
        return fail("not a bear-off table of this version");
    }
    BackgammonBearoffTable table;
    table.chances_.assign(positionCount() * maxRolls, 0);
    std::size_t at = magic.size();
    for (std::size_t i = 0; i < positionCount(); ++i) {
        if (at + 2 > bytes.size())
            return fail("the bear-off table ends early");
        const int first = bytes[at], length = bytes[at + 1];
        at += 2;
        if (length < 1 || first + length > maxRolls)
            return fail("a bear-off table row lies outside its rolls");
        if (at + 2 * static_cast<std::size_t>(length) > bytes.size())
            return fail("the bear-off table ends early");
        for (int n = first; n < first + length; ++n) {
            table.chances_[i * maxRolls + static_cast<std::size_t>(n)] =
                static_cast<std::uint16_t>(bytes[at] | (bytes[at + 1] << 8));
            at += 2;
        }
    }
    if (at != bytes.size())
        return fail("the bear-off table has bytes past its end");
    return table;
}

float BackgammonBearoffTable::finishesWithRoll(const Home& home, int n) const {
    if (n < 0 || n >= maxRolls)
        return 0.0f;
    return static_cast<float>(chances_[indexOf(home) * maxRolls + static_cast<std::size_t>(n)]) / unit;
}

float BackgammonBearoffTable::expectedRolls(const Home& home) const {
    const auto* row = chances_.data() + indexOf(home) * maxRolls;
    double sum = 0.0;
    for (int n = 0; n < maxRolls; ++n)
        sum += n * static_cast<double>(row[n]) / unit;
    return static_cast<float>(sum);
}

float BackgammonBearoffTable::moverWinChance(const Home& mover, const Home& other) const {
    const auto* a = chances_.data() + indexOf(mover) * maxRolls;
    const auto* b = chances_.data() + indexOf(other) * maxRolls;
    // The mover wins when it finishes with its n-th roll while the other needs at least n.
    double win = 0.0, otherDone = 0.0;
    for (int n = 0; n < maxRolls; ++n) {
        // otherDone still holds only the rolls before n here, since the mover rolls first; adding
        // b[n] earlier would count ties as losses. With a lone 6-point piece each, the sum is 0.75
        // + 0.25 * 0.25 = 0.8125. The max guards against rounded chances that add up to just over
        // 1.
        win += static_cast<double>(a[n]) / unit * std::max(0.0, 1.0 - otherDone);
        otherDone += static_cast<double>(b[n]) / unit;
    }
    return static_cast<float>(std::clamp(win, 0.0, 1.0));
}

} // namespace backgammon
