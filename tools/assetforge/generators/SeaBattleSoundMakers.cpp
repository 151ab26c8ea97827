// Stand-in sounds of the sea battle, synthesised: cannon shots, explosions and falling debris,
// splashes into the pools, the silo hatch and the grid lift, the opening and the lake's ambience.
#include "tools/assetforge/Generators.hpp"
#include "tools/assetforge/SoundShapes.hpp"

#include <algorithm>
#include <array>
#include <cmath>

namespace tools::assetforge {

namespace {

using namespace sound;

// A one-pole low-pass: rumbles and water are noise with the highs taken off.
struct LowPass {
    double k, y = 0;
    explicit LowPass(double frequency) : k(1.0 - std::exp(-tau * frequency / rate)) {}
    double operator()(double x) { return y += k * (x - y); }
};

std::size_t sampleAt(double seconds) {
    return static_cast<std::size_t>(std::max(0.0, seconds) * rate);
}

// A deep thump: a sine falling from f0 to f1 with a fast decay, the body of every blast.
void thump(std::vector<float>& out, double start, double f0, double f1, double seconds, double gain) {
    double phase = 0;
    for (std::size_t i = sampleAt(start), n = 0; i < out.size() && n < sampleAt(seconds); ++i, ++n) {
        const double t = static_cast<double>(n) / rate;
        phase += tau * (f1 + (f0 - f1) * std::exp(-t / (seconds / 5))) / rate;
        out[i] += static_cast<float>(gain * std::sin(phase) * std::exp(-t / (seconds / 4)));
    }
}

// Low-passed noise with a sharp attack and an exponential tail: the roar of a blast.
void rumble(std::vector<float>& out, double start, double seconds, double cutoff, double gain, Rng& rng) {
    LowPass low(cutoff);
    for (std::size_t i = sampleAt(start), n = 0; i < out.size() && n < sampleAt(seconds); ++i, ++n) {
        const double t = static_cast<double>(n) / rate;
        const double envelope = std::min(1.0, t / 0.004) * std::exp(-t / (seconds / 4));
        out[i] += static_cast<float>(gain * envelope * low(rng.range(-1, 1)) * 4);
    }
}

// Little rising blips: drops and bubbles after a splash.
void droplets(std::vector<float>& out, double start, double seconds, int count, double gain, Rng& rng) {
    for (int k = 0; k < count; ++k) {
        const double at = start + seconds * std::pow(rng.uniform(), 1.3);
        const double f = rng.range(500, 1400), length = rng.range(0.02, 0.05);
        double phase = 0;
        for (std::size_t i = sampleAt(at), n = 0; i < out.size() && n < sampleAt(length); ++i, ++n) {
            const double x = static_cast<double>(n) / static_cast<double>(sampleAt(length));
            phase += tau * f * (1 + 1.5 * x) / rate;
            out[i] += static_cast<float>(gain * (1 - at / (start + seconds + 0.01)) * std::sin(phase) *
                                         std::sin(3.14159265 * x));
        }
    }
}

// A motor: a buzzing tone gliding from f0 to f1, faded in and out.
void motor(std::vector<float>& out, double start, double seconds, double f0, double f1, double gain) {
    double phase = 0;
    const std::size_t length = sampleAt(seconds);
    for (std::size_t i = sampleAt(start), n = 0; i < out.size() && n < length; ++i, ++n) {
        const double x = static_cast<double>(n) / static_cast<double>(length);
        phase += tau * (f0 + (f1 - f0) * x) / rate;
        const double buzz = std::sin(phase) + 0.45 * std::sin(2 * phase) + 0.25 * std::sin(3 * phase) +
                            0.12 * std::sin(5 * phase);
        const double envelope = std::min({1.0, x * seconds / 0.08, (1 - x) * seconds / 0.12});
        out[i] += static_cast<float>(gain * envelope * buzz);
    }
}

// A cannon: a crack, a boom and a short roar; "size" 1 is a small gun, 2 a medium one.
const RegisterSound cannon("seaBattleCannon", [](const Params& p, Rng& rng) {
    const double size = p.number("size", 1.0);
    auto out = silence(0.6 + 0.3 * size);
    strike(out, 0.0, rng.range(1500, 2200), 0.6, 0.006, {1.0, 1.7, 2.9}, rng);
    thump(out, 0.0, rng.range(150, 190) / size, rng.range(42, 55) / std::sqrt(size), 0.35 + 0.2 * size, 1.0);
    rumble(out, 0.0, 0.45 + 0.3 * size, 900 / size, 0.8, rng);
    return finish(std::move(out), p.number("peak", 0.8));
});

// A large explosion: a deep boom under a long roar, with crackles as it dies down.
const RegisterSound explosion("seaBattleExplosion", [](const Params& p, Rng& rng) {
    const double seconds = p.number("seconds", 1.6);
    auto out = silence(seconds + 0.1);
    thump(out, 0.0, rng.range(110, 140), rng.range(32, 40), seconds * 0.6, 1.2);
    rumble(out, 0.0, seconds, rng.range(500, 700), 1.0, rng);
    for (int i = 0; i < 14; ++i)
        strike(out, rng.range(0.05, seconds * 0.7), rng.range(900, 2600), rng.range(0.08, 0.25), 0.004,
               {1.0, 2.3}, rng);
    return finish(std::move(out), p.number("peak", 0.85));
});

// Metal debris raining down after a hit: bright, inharmonic strikes, fewer and softer over time.
const RegisterSound debris("seaBattleDebris", [](const Params& p, Rng& rng) {
    const double seconds = p.number("seconds", 0.9);
    auto out = silence(seconds + 0.2);
    for (int i = 0; i < 22; ++i) {
        const double t = seconds * std::pow(rng.uniform(), 1.8);
        strike(out, t, rng.range(1200, 3800), (1 - 0.7 * t / seconds) * rng.range(0.3, 1.0),
               rng.range(0.01, 0.03), {1.0, 2.76, 5.4}, rng);
    }
    return finish(std::move(out), p.number("peak", 0.6));
});

// Something falling into water: a short burst of noise sweeping down, then drops and bubbles.
// "soft" is a ship or a grid settling gently rather than a missile coming down.
const RegisterSound splash("seaBattleSplash", [](const Params& p, Rng& rng) {
    const bool soft = p.json.value("soft", false);
    const double seconds = soft ? 0.35 : 0.55;
    auto out = silence(seconds + 0.5);
    swish(out, 0.0, seconds, soft ? 1400 : 2600, soft ? 500 : 700, 1.0, rng);
    if (!soft)
        thump(out, 0.0, 140, 70, 0.25, 0.5);
    droplets(out, seconds * 0.4, 0.5, soft ? 6 : 12, soft ? 0.12 : 0.18, rng);
    return finish(std::move(out), p.number("peak", soft ? 0.4 : 0.6));
});

// The silo hatch: a motor running up (opening) or down (closing) and a clunk when it stops.
const RegisterSound hatch("seaBattleHatch", [](const Params& p, Rng& rng) {
    const bool opens = p.json.value("opens", true);
    const double seconds = p.number("seconds", opens ? 1.0 : 0.7);
    auto out = silence(seconds + 0.3);
    const double f = rng.range(95, 115);
    motor(out, 0.0, seconds, opens ? f : f * 1.5, opens ? f * 1.5 : f, 0.35);
    strike(out, seconds - 0.02, rng.range(260, 320), 1.0, 0.04, {1.0, 2.32, 4.25}, rng);
    return finish(std::move(out), p.number("peak", 0.5));
});

// The grid lift: a start clunk, a steady motor hum, a stop clunk.
const RegisterSound lift("seaBattleLift", [](const Params& p, Rng& rng) {
    const double seconds = p.number("seconds", 7.0);
    auto out = silence(seconds + 0.4);
    strike(out, 0.0, 240, 1.0, 0.05, {1.0, 2.32, 4.25}, rng);
    motor(out, 0.05, seconds - 0.1, 80, 86, 0.3);
    strike(out, seconds - 0.05, 210, 0.9, 0.06, {1.0, 2.32, 4.25}, rng);
    return finish(std::move(out), p.number("peak", 0.45));
});

// The opening: the box knocked open, the fleet whooshing out, a short fanfare, and the two
// blasts over the pools (the moments follow the opening's steps).
const RegisterSound intro("seaBattleIntro", [](const Params& p, Rng& rng) {
    auto out = silence(7.8);
    strike(out, 1.0, 300, 1.0, 0.05, {1.0, 2.32, 4.25}, rng);
    for (int i = 0; i < 5; ++i)
        swish(out, 2.35 + 0.12 * i, 0.5, 500, 2400, 0.35, rng);
    const double base = 261.63;
    for (std::size_t i = 0; i < 4; ++i)
        tone(out, 3.0 + 0.18 * static_cast<double>(i), semitones(base, std::array{0.0, 4.0, 7.0, 12.0}[i]),
             0.8, 0.5, 0.01);
    thump(out, 5.1, 130, 36, 1.2, 1.2);
    rumble(out, 5.1, 1.8, 600, 1.0, rng);
    return finish(std::move(out), p.number("peak", 0.7));
});

// The lake: water lapping slowly, a loop whose end joins its start.
const RegisterSound lake("seaBattleLake", [](const Params& p, Rng& rng) {
    const double seconds = p.number("seconds", 10.0);
    auto out = silence(seconds);
    LowPass low(420), lower(90);
    // Two passes, so that the filters have settled when the loop's samples are written.
    for (int pass = 0; pass < 2; ++pass) {
        for (std::size_t i = 0; i < out.size(); ++i) {
            const double t = static_cast<double>(i) / rate;
            // Waves of whole cycles per loop: the level at the end meets the level at the start.
            const double waves =
                0.55 + 0.25 * std::sin(tau * 3 * t / seconds) + 0.2 * std::sin(tau * 7 * t / seconds + 1.0);
            const double v = waves * (low(rng.range(-1, 1)) * 3 + lower(rng.range(-1, 1)) * 4);
            if (pass == 1)
                out[i] = static_cast<float>(v);
        }
    }
    droplets(out, 0.5, seconds - 1.5, 10, 0.04, rng);
    // The loop's seam: the first 50 ms fade across from the sound's own last 50 ms.
    const std::size_t seam = sampleAt(0.05);
    for (std::size_t i = 0; i < seam; ++i) {
        const double x = static_cast<double>(i) / static_cast<double>(seam);
        out[i] = static_cast<float>(out[i] * x + out[out.size() - seam + i] * (1 - x));
    }
    out.resize(out.size() - seam);
    return finish(std::move(out), p.number("peak", 0.35));
});

} // namespace

} // namespace tools::assetforge
