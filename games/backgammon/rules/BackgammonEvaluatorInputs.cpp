#include "games/backgammon/rules/BackgammonEvaluatorInputs.hpp"

#include <algorithm>
#include <cmath>

namespace backgammon {

namespace {

// One side's pieces decoded from its 98 units, in its own frame.
struct Side {
    std::array<int, 24> points{};
    int bar = 0;
};

int countOf(const float* units)
{
    if (units[0] == 0.0f) return 0;
    if (units[1] == 0.0f) return 1;
    if (units[2] == 0.0f) return 2;
    return 3 + static_cast<int>(std::lround(units[3] * 2.0f));
}

// Light's block (offset 0) is already in light's own frame; dark's (offset 98) is reversed.
Side decode(const BackgammonEncoding& x, std::size_t offset, bool reversed)
{
    Side side;
    for (std::size_t p = 0; p < 24; ++p) {
        const auto own = reversed ? 23 - p : p;
        side.points[own] = countOf(&x[offset + 4 * p]);
    }
    side.bar = static_cast<int>(std::lround(x[offset + 96] * 2.0f));
    return side;
}

std::array<int, 24> reversedPoints(const std::array<int, 24>& points)
{
    std::array<int, 24> result{};
    for (std::size_t i = 0; i < 24; ++i) result[i] = points[23 - i];
    return result;
}

// Writes the features of `side` against `other` (whose points are in other's own frame).
void writeFeatures(const Side& side, const Side& other, float* out)
{
    int pips = side.bar * 25, back = side.bar, blots = 0, home = 0, anchors = 0, prime = 0, run = 0, inHome = 0;
    for (std::size_t i = 0; i < 24; ++i) {
        const int n = side.points[i];
        pips += n * static_cast<int>(i + 1);
        if (i >= 18) back += n;
        if (n == 1) ++blots;
        const bool made = n >= 2;
        if (made && i < 6) ++home;
        if (made && i >= 18) ++anchors;
        if (i < 6) inHome += n;
        run = made ? run + 1 : 0;
        prime = std::max(prime, run);
    }
    out[0] = static_cast<float>(pips) / 100.0f;
    out[1] = static_cast<float>(back) / 5.0f;
    out[2] = static_cast<float>(blots) / 5.0f;
    out[3] = blotExposure(side.points, reversedPoints(other.points), other.bar);
    out[4] = static_cast<float>(home) / 6.0f;
    out[5] = static_cast<float>(prime) / 6.0f;
    out[6] = static_cast<float>(anchors) / 6.0f;
    out[7] = static_cast<float>(inHome) / 15.0f;
}

// Contact remains while some piece of one side still has to pass a piece of the other.
bool inContact(const Side& mover, const Side& other)
{
    if (mover.bar > 0 || other.bar > 0) return true;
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

namespace {

// The number of the 36 rolls on which the other side hits a blot of `own` that `counts` accepts.
template <class Counts> int rollsHitting(const std::array<int, 24>& own, const std::array<int, 24>& other, int otherBar, Counts counts)
{
    const auto blotAt = [&](int i) { return i >= 0 && i < 24 && own[static_cast<std::size_t>(i)] == 1 && counts(i); };
    const auto blockedAt = [&](int i) { return i >= 0 && i < 24 && own[static_cast<std::size_t>(i)] >= 2; };
    // Pieces on the bar must enter first: only they can hit, and with two or more there,
    // each die enters one of them, so only direct entries hit.
    std::array<int, 25> sources{};
    int sourceCount = 0;
    if (otherBar > 0) {
        sources[static_cast<std::size_t>(sourceCount++)] = -1;
    } else {
        for (int j = 0; j < 24; ++j) {
            if (other[static_cast<std::size_t>(j)] > 0) sources[static_cast<std::size_t>(sourceCount++)] = j;
        }
    }
    const bool combinations = otherBar < 2;
    int hits = 0;
    for (int d1 = 1; d1 <= 6; ++d1) {
        for (int d2 = d1; d2 <= 6; ++d2) {
            bool hit = false;
            for (int s = 0; s < sourceCount && !hit; ++s) {
                const int j = sources[static_cast<std::size_t>(s)];
                if (d1 != d2) {
                    hit = blotAt(j + d1) || blotAt(j + d2) ||
                          (combinations && blotAt(j + d1 + d2) && (!blockedAt(j + d1) || !blockedAt(j + d2)));
                } else {
                    int at = j;
                    for (int step = 0; step < (combinations ? 4 : 1) && !hit; ++step) {
                        at += d1;
                        if (blotAt(at)) hit = true;
                        else if (at > 23 || blockedAt(at)) break;
                    }
                }
            }
            if (hit) hits += d1 == d2 ? 1 : 2;
        }
    }
    return hits;
}

} // namespace

float blotExposure(const std::array<int, 24>& own, const std::array<int, 24>& other, int otherBar)
{
    if (std::none_of(own.begin(), own.end(), [](int n) { return n == 1; })) {
        return 0.0f;
    }
    return static_cast<float>(rollsHitting(own, other, otherBar, [](int) { return true; })) / 36.0f;
}

std::array<bool, 24> hittableBlots(const std::array<int, 24>& own, const std::array<int, 24>& other, int otherBar)
{
    std::array<bool, 24> hittable{};
    for (int i = 0; i < 24; ++i) {
        if (own[static_cast<std::size_t>(i)] == 1) {
            hittable[static_cast<std::size_t>(i)] = rollsHitting(own, other, otherBar, [i](int at) { return at == i; }) > 0;
        }
    }
    return hittable;
}

BackgammonEvaluatorInputs evaluatorInputs(const BackgammonEncoding& encoding)
{
    BackgammonEvaluatorInputs inputs;
    inputs.lightToMove = !(encoding[197] > encoding[196]);
    const auto seen = inputs.lightToMove ? encoding : mirroredEncoding(encoding);
    std::copy(seen.begin(), seen.begin() + 196, inputs.values.begin());
    const Side mover = decode(seen, 0, false);
    const Side other = decode(seen, 98, true);
    float* features = inputs.values.data() + 196;
    writeFeatures(mover, other, features);
    writeFeatures(other, mover, features + BackgammonEvaluatorInputs::featuresPerSide);
    inputs.values.back() = inContact(mover, other) ? 1.0f : 0.0f;
    return inputs;
}

std::optional<BackgammonHomeBoards> homeBoardsOnly(const BackgammonEncoding& encoding)
{
    const bool lightToMove = !(encoding[197] > encoding[196]);
    const auto seen = lightToMove ? encoding : mirroredEncoding(encoding);
    const Side mover = decode(seen, 0, false);
    const Side other = decode(seen, 98, true);
    BackgammonHomeBoards homes;
    for (const auto& [side, home] : {std::pair{&mover, &homes.mover}, std::pair{&other, &homes.other}}) {
        if (side->bar > 0 || std::any_of(side->points.begin() + 6, side->points.end(), [](int n) { return n > 0; })) {
            return std::nullopt;
        }
        std::copy(side->points.begin(), side->points.begin() + 6, home->begin());
    }
    return homes;
}

} // namespace backgammon
