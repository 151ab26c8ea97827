#include "games/backgammon/rules/BackgammonEvaluatorInputs.hpp"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

namespace backgammon {

namespace {

// One side's pieces decoded from its 98 units, in its own frame.
struct Side {
    std::array<int, 24> points{};
    int bar = 0;
};

int countOf(const float* units) {
    if (units[0] == 0.0f)
        return 0;
    if (units[1] == 0.0f)
        return 1;
    if (units[2] == 0.0f)
        return 2;
    return 3 + static_cast<int>(std::lround(units[3] * 2.0f));
}

// Light's block (offset 0) is already in light's own frame; dark's (offset 98) is reversed.
Side decode(const BackgammonEncoding& x, std::size_t offset, bool reversed) {
    Side side;
    for (std::size_t p = 0; p < 24; ++p) {
        const auto own = reversed ? 23 - p : p;
        side.points[own] = countOf(&x[offset + 4 * p]);
    }
    side.bar = static_cast<int>(std::lround(x[offset + 96] * 2.0f));
    return side;
}

std::array<int, 24> reversedPoints(const std::array<int, 24>& points) {
    std::array<int, 24> result{};
    for (std::size_t i = 0; i < 24; ++i)
        result[i] = points[23 - i];
    return result;
}

// For each of the 21 distinct rolls (d1 <= d2, in that order), the blots of `own` (bit i for
// index i) that the other side can hit with it; pieces may hit and move on.
struct RollHits {
    std::array<std::uint32_t, 21> masks{};
    std::array<int, 21> weights{}; // 1 for doubles, 2 for the others
};

RollHits rollHits(const std::array<int, 24>& own, const std::array<int, 24>& other, int otherBar) {
    // Bit i + 1 stands for index i and bit 0 for the other side's bar (index -1), so that moving
    // every hitter d pips at once is a shift by d. This runs for both sides of every candidate a
    // bot or the trainer rates, so it works on all sources at once rather than one by one.
    std::uint32_t blots = 0, blocks = 0, sources = 0;
    for (std::size_t i = 0; i < 24; ++i) {
        const auto bit = std::uint32_t{1} << (i + 1);
        if (own[i] == 1)
            blots |= bit;
        if (own[i] >= 2)
            blocks |= bit;
        if (other[i] > 0)
            sources |= bit;
    }
    // Pieces on the bar must enter first: only they can hit, and with two or more there,
    // each die enters one of them, so only direct entries hit.
    if (otherBar > 0)
        sources = 1;
    const bool combinations = otherBar < 2;
    constexpr std::uint32_t onBoard = 0x1fffffeu; // bits 1 to 24
    RollHits hits;
    std::size_t roll = 0;
    for (int d1 = 1; d1 <= 6; ++d1) {
        for (int d2 = d1; d2 <= 6; ++d2, ++roll) {
            std::uint32_t mask = 0;
            if (d1 != d2) {
                mask = ((sources << d1) | (sources << d2)) & blots;
                // Both dice with one piece: open when either of the two points between is open.
                const std::uint32_t passing = sources & ~((blocks >> d1) & (blocks >> d2));
                if (combinations)
                    mask |= (passing << (d1 + d2)) & blots;
            } else {
                // A double moves a piece on step by step until it leaves the board or meets a block.
                std::uint32_t at = sources;
                for (int step = 0; step < (combinations ? 4 : 1) && at != 0; ++step) {
                    at = (at << d1) & onBoard & ~blocks;
                    mask |= at & blots;
                }
            }
            hits.masks[roll] = mask >> 1;
            hits.weights[roll] = d1 == d2 ? 1 : 2;
        }
    }
    return hits;
}

bool hasBlot(const std::array<int, 24>& own) {
    return std::any_of(own.begin(), own.end(), [](int n) { return n == 1; });
}

int exposedRolls(const RollHits& hits) {
    int rolls = 0;
    for (std::size_t r = 0; r < hits.masks.size(); ++r)
        rolls += hits.masks[r] != 0 ? hits.weights[r] : 0;
    return rolls;
}

float pipLoss(const RollHits& hits) {
    int pips = 0;
    for (std::size_t r = 0; r < hits.masks.size(); ++r) {
        if (hits.masks[r] == 0)
            continue;
        // The lowest index is the blot farthest advanced, which loses the most.
        const int lowest = std::countr_zero(hits.masks[r]);
        pips += hits.weights[r] * (24 - lowest);
    }
    return static_cast<float>(pips) / 36.0f;
}

int pipCount(const Side& side) {
    int pips = side.bar * 25;
    for (std::size_t i = 0; i < 24; ++i)
        pips += side.points[i] * static_cast<int>(i + 1);
    return pips;
}

// The index of the side's rearmost piece in its own frame: 24 on the bar, -1 when all are off.
int rearmost(const Side& side) {
    if (side.bar > 0)
        return 24;
    for (int i = 23; i >= 0; --i) {
        if (side.points[static_cast<std::size_t>(i)] > 0)
            return i;
    }
    return -1;
}

// Writes the features of `side` against `other` (whose points are in other's own frame): the
// basic ones at `out`, the extended ones at `extended`.
void writeFeatures(const Side& side, const Side& other, float* out, float* extended) {
    int pips = side.bar * 25, back = side.bar, blotCount = 0, home = 0, anchors = 0, prime = 0, run = 0,
        inHome = 0;
    for (std::size_t i = 0; i < 24; ++i) {
        const int n = side.points[i];
        pips += n * static_cast<int>(i + 1);
        if (i >= 18)
            back += n;
        if (n == 1)
            ++blotCount;
        const bool made = n >= 2;
        if (made && i < 6)
            ++home;
        if (made && i >= 18)
            ++anchors;
        if (i < 6)
            inHome += n;
        run = made ? run + 1 : 0;
        prime = std::max(prime, run);
    }
    out[0] = static_cast<float>(pips) / 100.0f;
    out[1] = static_cast<float>(back) / 5.0f;
    out[2] = static_cast<float>(blotCount) / 5.0f;
    const auto otherHere = reversedPoints(other.points);
    const bool blots = hasBlot(side.points);
    const auto hits = blots ? rollHits(side.points, otherHere, other.bar) : RollHits{};
    out[3] = blots ? static_cast<float>(exposedRolls(hits)) / 36.0f : 0.0f;
    out[4] = static_cast<float>(home) / 6.0f;
    out[5] = static_cast<float>(prime) / 6.0f;
    out[6] = static_cast<float>(anchors) / 6.0f;
    out[7] = static_cast<float>(inHome) / 15.0f;

    const int rearIndex = rearmost(side);
    extended[0] = static_cast<float>(rearIndex < 0 ? 36 : escapingRolls(rearIndex, otherHere)) / 36.0f;
    int otherHome = 0;
    for (std::size_t i = 0; i < 6; ++i)
        otherHome += other.points[i] >= 2 ? 1 : 0;
    extended[1] = static_cast<float>(otherHome * otherHome) / 36.0f;
    extended[2] = blots ? pipLoss(hits) / 12.0f : 0.0f;
    // The other side's rearmost piece, in this side's frame; pieces above it still have to pass it.
    const int otherBack = rearmost(other);
    int toPass = 0;
    if (otherBack >= 0) {
        const int passAt = 23 - otherBack; // -1 for a piece on the other side's bar
        toPass += side.bar * (24 - passAt);
        for (int i = std::max(0, passAt + 1); i < 24; ++i)
            toPass += side.points[static_cast<std::size_t>(i)] * (i - passAt);
    }
    extended[3] = static_cast<float>(toPass) / 100.0f;
    float anchor = 0.0f;
    for (int i = 18; i < 24 && anchor == 0.0f; ++i) {
        if (side.points[static_cast<std::size_t>(i)] >= 2)
            anchor = static_cast<float>(24 - i) / 6.0f;
    }
    extended[4] = anchor;
    int outside = side.bar * 19;
    for (int i = 6; i < 24; ++i)
        outside += side.points[static_cast<std::size_t>(i)] * (i - 5);
    extended[5] = static_cast<float>(outside) / 100.0f;
}

// Contact remains while some piece of one side still has to pass a piece of the other.
bool inContact(const Side& mover, const Side& other) {
    if (mover.bar > 0 || other.bar > 0)
        return true;
    int moverRearmost = -1;
    for (int i = 23; i >= 0; --i) {
        if (mover.points[static_cast<std::size_t>(i)] > 0) {
            moverRearmost = i;
            break;
        }
    }
    // The other side's pieces in the mover's frame sit at 23 - j and move upwards.
    int otherLowest = 24;
    for (int j = 0; j < 24; ++j) {
        if (other.points[static_cast<std::size_t>(j)] > 0) {
            otherLowest = std::min(otherLowest, 23 - j);
        }
    }
    return moverRearmost > otherLowest;
}

} // namespace

float blotExposure(const std::array<int, 24>& own, const std::array<int, 24>& other, int otherBar) {
    if (!hasBlot(own))
        return 0.0f;
    return static_cast<float>(exposedRolls(rollHits(own, other, otherBar))) / 36.0f;
}

std::array<bool, 24> hittableBlots(const std::array<int, 24>& own, const std::array<int, 24>& other,
                                   int otherBar) {
    std::array<bool, 24> hittable{};
    if (!hasBlot(own))
        return hittable;
    std::uint32_t any = 0;
    for (const auto mask : rollHits(own, other, otherBar).masks)
        any |= mask;
    for (std::size_t i = 0; i < 24; ++i)
        hittable[i] = (any >> i) & 1u;
    return hittable;
}

float expectedPipLoss(const std::array<int, 24>& own, const std::array<int, 24>& other, int otherBar) {
    if (!hasBlot(own))
        return 0.0f;
    return pipLoss(rollHits(own, other, otherBar));
}

int escapingRolls(int from, const std::array<int, 24>& other) {
    const auto blockedAt = [&](int i) {
        return i >= 0 && i < 24 && other[static_cast<std::size_t>(i)] >= 2;
    };
    int lowestBlock = -1;
    for (int i = std::max(0, from - 12); i < from && lowestBlock < 0; ++i) {
        if (blockedAt(i))
            lowestBlock = i;
    }
    if (lowestBlock < 0)
        return 36;
    const auto escapedAt = [&](int at) {
        return at < lowestBlock && !blockedAt(at);
    };
    int rolls = 0;
    for (int d1 = 1; d1 <= 6; ++d1) {
        for (int d2 = d1; d2 <= 6; ++d2) {
            bool escapes = false;
            if (d1 != d2) {
                const bool firstOpen = !blockedAt(from - d1), secondOpen = !blockedAt(from - d2);
                escapes = escapedAt(from - d1) || escapedAt(from - d2) ||
                          ((firstOpen || secondOpen) && escapedAt(from - d1 - d2));
            } else {
                int at = from;
                for (int step = 0; step < 4 && !escapes; ++step) {
                    at -= d1;
                    if (blockedAt(at))
                        break;
                    escapes = at < lowestBlock;
                }
            }
            if (escapes)
                rolls += d1 == d2 ? 1 : 2;
        }
    }
    return rolls;
}

BackgammonEvaluatorInputs evaluatorInputs(const BackgammonEncoding& encoding) {
    BackgammonEvaluatorInputs inputs;
    inputs.lightToMove = !(encoding[197] > encoding[196]);
    const auto seen = inputs.lightToMove ? encoding : mirroredEncoding(encoding);
    std::copy(seen.begin(), seen.begin() + 196, inputs.values.begin());
    const Side mover = decode(seen, 0, false);
    const Side other = decode(seen, 98, true);
    using Inputs = BackgammonEvaluatorInputs;
    float* features = inputs.values.data() + 196;
    float* extended = inputs.values.data() + Inputs::basicCount;
    writeFeatures(mover, other, features, extended);
    writeFeatures(other, mover, features + Inputs::featuresPerSide, extended + Inputs::extendedPerSide);
    inputs.values[Inputs::contactIndex] = inContact(mover, other) ? 1.0f : 0.0f;
    const int moverPips = pipCount(mover), otherPips = pipCount(other);
    inputs.values.back() = moverPips + otherPips > 0 ? static_cast<float>(otherPips - moverPips) /
                                                           static_cast<float>(moverPips + otherPips)
                                                     : 0.0f;
    return inputs;
}

std::optional<BackgammonHomeBoards> homeBoardsOnly(const BackgammonEncoding& encoding) {
    const bool lightToMove = !(encoding[197] > encoding[196]);
    const auto seen = lightToMove ? encoding : mirroredEncoding(encoding);
    const Side mover = decode(seen, 0, false);
    const Side other = decode(seen, 98, true);
    BackgammonHomeBoards homes;
    for (const auto& [side, home] : {std::pair{&mover, &homes.mover}, std::pair{&other, &homes.other}}) {
        if (side->bar > 0 ||
            std::any_of(side->points.begin() + 6, side->points.end(), [](int n) { return n > 0; })) {
            return std::nullopt;
        }
        std::copy(side->points.begin(), side->points.begin() + 6, home->begin());
    }
    return homes;
}

} // namespace backgammon
