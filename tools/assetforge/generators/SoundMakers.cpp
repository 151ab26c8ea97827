// Stand-in sounds of the shared catalogues, synthesised: clicks, wood knocks, dice, slides,
// chimes, jingles and the calm music loops.
#include "tools/assetforge/Generators.hpp"

#include <algorithm>
#include <cmath>

namespace tools::assetforge {

namespace {

constexpr double tau = 6.283185307179586;
constexpr int rate = 22050;

// A resonant band-pass filter (constant peak gain), for noise that sounds like a material.
struct BandPass {
    double b0, b2, a1, a2, x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    BandPass(double frequency, double q) {
        const double w = tau * frequency / rate, alpha = std::sin(w) / (2 * q), a0 = 1 + alpha;
        b0 = alpha / a0;
        b2 = -alpha / a0;
        a1 = -2 * std::cos(w) / a0;
        a2 = (1 - alpha) / a0;
    }
    double operator()(double x) {
        const double y = b0 * x + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        return y;
    }
};

std::vector<float> silence(double seconds) { return std::vector<float>(static_cast<std::size_t>(seconds * rate), 0.0f); }

// Adds a damped resonance (a struck body) at `start` seconds: partials at ratios of `f`.
void strike(std::vector<float>& out, double start, double f, double gain, double decay, const std::vector<double>& ratios, Rng& rng) {
    const auto begin = static_cast<std::size_t>(start * rate);
    const auto length = static_cast<std::size_t>(std::min(1.5, decay * 7) * rate);
    BandPass click(std::min(f * 6, rate * 0.45), 1.2);
    for (std::size_t i = 0; i < length && begin + i < out.size(); ++i) {
        const double t = static_cast<double>(i) / rate;
        double v = 0;
        for (std::size_t k = 0; k < ratios.size(); ++k)
            v += std::sin(tau * f * ratios[k] * t) * std::exp(-t / (decay / (1 + k * 0.8))) / (1 + k);
        // The contact itself: a few milliseconds of bright noise.
        v += click(rng.range(-1, 1)) * std::exp(-t / 0.004) * 1.5;
        out[begin + i] += static_cast<float>(gain * v * std::min(1.0, t * rate / 8));
    }
}

// Noise through a band-pass whose centre moves from f0 to f1, shaped by a rise and fall.
void swish(std::vector<float>& out, double start, double seconds, double f0, double f1, double gain, Rng& rng) {
    const auto begin = static_cast<std::size_t>(start * rate);
    const auto length = static_cast<std::size_t>(seconds * rate);
    BandPass filter(f0, 0.8);
    for (std::size_t i = 0; i < length && begin + i < out.size(); ++i) {
        const double t = static_cast<double>(i) / static_cast<double>(length);
        if (i % 64 == 0) {
            BandPass retuned(f0 + (f1 - f0) * t, 0.8);
            filter.b0 = retuned.b0;
            filter.b2 = retuned.b2;
            filter.a1 = retuned.a1;
            filter.a2 = retuned.a2;
        }
        const double envelope = std::sin(3.14159265 * t) * std::sin(3.14159265 * t);
        out[begin + i] += static_cast<float>(gain * envelope * filter(rng.range(-1, 1)) * 3);
    }
}

// A soft sine tone with a gentle attack and an exponential tail (chimes and jingles).
void tone(std::vector<float>& out, double start, double f, double seconds, double gain, double attack = 0.01) {
    const auto begin = static_cast<std::size_t>(start * rate);
    const auto length = static_cast<std::size_t>(seconds * rate);
    for (std::size_t i = 0; i < length && begin + i < out.size(); ++i) {
        const double t = static_cast<double>(i) / rate;
        const double envelope = std::min(1.0, t / attack) * std::exp(-t / (seconds / 4));
        const double v = std::sin(tau * f * t) + 0.25 * std::sin(tau * 2 * f * t) * std::exp(-t * 6);
        out[begin + i] += static_cast<float>(gain * envelope * v);
    }
}

// Scales the sound so that its peak is `peak`, with a short fade at the end.
Sound finish(std::vector<float> samples, double peak, bool compact = true) {
    float top = 0;
    for (float s : samples) top = std::max(top, std::abs(s));
    const double scale = top > 0 ? peak / top : 0;
    const std::size_t fade = std::min<std::size_t>(samples.size(), rate / 100);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        double v = samples[i] * scale;
        if (i + fade >= samples.size()) v *= static_cast<double>(samples.size() - i) / static_cast<double>(fade);
        samples[i] = static_cast<float>(v);
    }
    return {rate, std::move(samples), compact};
}

double semitones(double f, double n) { return f * std::pow(2.0, n / 12.0); }

// A short ui click: a bright tick.
const RegisterSound click("click", [](const Params& p, Rng& rng) {
    auto out = silence(0.08);
    strike(out, 0.0, p.number("pitch", 1800) * rng.range(0.94, 1.06), 1.0, 0.012, {1.0, 2.1}, rng);
    return finish(std::move(out), p.number("peak", 0.5));
});

// A wooden knock: a piece set down on a board.
const RegisterSound knock("knock", [](const Params& p, Rng& rng) {
    auto out = silence(p.number("seconds", 0.25));
    const double f = p.number("pitch", 420) * rng.range(0.9, 1.1);
    strike(out, 0.0, f, 1.0, p.number("decay", 0.035), {1.0, 2.32, 4.25}, rng);
    if (p.json.value("bounce", false)) strike(out, rng.range(0.06, 0.09), f * 1.02, 0.35, 0.02, {1.0, 2.32}, rng);
    return finish(std::move(out), p.number("peak", 0.7));
});

// Several knocks getting quieter: a piece falling over and rolling to rest.
const RegisterSound fall("fall", [](const Params& p, Rng& rng) {
    auto out = silence(0.7);
    double t = 0, gain = 1;
    const double f = p.number("pitch", 380) * rng.range(0.9, 1.1);
    for (int i = 0; i < 5; ++i) {
        strike(out, t, f * rng.range(0.95, 1.08), gain, 0.03, {1.0, 2.32, 4.25}, rng);
        t += 0.16 * std::pow(0.68, i) + rng.range(0.0, 0.02);
        gain *= 0.55;
    }
    return finish(std::move(out), p.number("peak", 0.7));
});

// `dice` dice rattling in a cup and tumbling onto the table.
const RegisterSound diceRoll("dice", [](const Params& p, Rng& rng) {
    const int dice = p.integer("dice", 2);
    const double seconds = p.number("seconds", 0.55 + 0.08 * dice);
    auto out = silence(seconds + 0.1);
    const int hits = p.integer("hits", 6 + 5 * dice);
    for (int i = 0; i < hits; ++i) {
        const double t = std::pow(rng.uniform(), 1.6) * seconds;
        const double gain = (0.35 + 0.65 * rng.uniform()) * (1.0 - 0.7 * t / seconds);
        strike(out, t, rng.range(900, 2200), gain, rng.range(0.008, 0.02), {1.0, 2.7}, rng);
    }
    return finish(std::move(out), p.number("peak", 0.65));
});

// A die snapping into a holder (lock) or out of it (unlock): a tick with a higher or lower echo.
const RegisterSound snap("snap", [](const Params& p, Rng& rng) {
    auto out = silence(0.18);
    const double f = p.number("pitch", 1300) * rng.range(0.95, 1.05);
    const double second = p.number("second", 1.25);
    strike(out, 0.0, f, 1.0, 0.012, {1.0, 2.4}, rng);
    strike(out, 0.05, f * second, 0.6, 0.015, {1.0, 2.4}, rng);
    return finish(std::move(out), p.number("peak", 0.55));
});

// Noise sweeping up or down: cards and trays sliding, a swish as something appears.
const RegisterSound slide("slide", [](const Params& p, Rng& rng) {
    const double seconds = p.number("seconds", 0.3);
    auto out = silence(seconds + 0.05);
    swish(out, 0.0, seconds, p.number("from", 900) * rng.range(0.9, 1.1), p.number("to", 2600), 1.0, rng);
    if (p.json.value("tap", false)) strike(out, seconds * 0.85, rng.range(600, 800), 0.5, 0.015, {1.0, 2.5}, rng);
    return finish(std::move(out), p.number("peak", 0.45));
});

// A disc turned over: a quick swish and a light double knock.
const RegisterSound flip("flip", [](const Params& p, Rng& rng) {
    auto out = silence(0.28);
    swish(out, 0.0, 0.12, 1500, 3200, 0.6, rng);
    const double f = p.number("pitch", 700) * rng.range(0.9, 1.1);
    strike(out, 0.11, f, 1.0, 0.02, {1.0, 2.32, 4.25}, rng);
    strike(out, 0.15, f * 1.05, 0.3, 0.015, {1.0, 2.32}, rng);
    return finish(std::move(out), p.number("peak", 0.6));
});

// A bell: inharmonic partials with a long, soft tail.
const RegisterSound chime("chime", [](const Params& p, Rng& rng) {
    auto out = silence(p.number("seconds", 1.4));
    const double f = p.number("pitch", 880) * std::pow(2.0, (rng.uniform() - 0.5) * 0.2);
    for (auto [ratio, gain] : {std::pair{1.0, 1.0}, {2.76, 0.45}, {5.4, 0.2}, {8.93, 0.08}})
        tone(out, 0.0, f * ratio, p.number("seconds", 1.4) / ratio * 1.5, gain, 0.003);
    return finish(std::move(out), p.number("peak", 0.4));
});

// A few soft notes in a row: `notes` in semitones above `pitch`, `step` seconds apart.
const RegisterSound jingle("jingle", [](const Params& p, Rng& rng) {
    const auto notes = p.numbers("notes", {0, 4, 7});
    const double step = p.number("step", 0.11), hold = p.number("hold", 0.6);
    auto out = silence(step * static_cast<double>(notes.size()) + hold + 0.1);
    const double base = p.number("pitch", 523.25) * std::pow(2.0, (rng.uniform() - 0.5) * 0.05);
    for (std::size_t i = 0; i < notes.size(); ++i) tone(out, step * static_cast<double>(i), semitones(base, notes[i]), hold, 1.0, 0.008);
    if (p.json.value("chord", false))
        for (double n : notes) tone(out, step * static_cast<double>(notes.size()), semitones(base, n), hold * 2, 0.5, 0.02);
    return finish(std::move(out), p.number("peak", 0.45));
});

// A calm loop: slow chords of soft sine pads under a sparse bell melody, quiet, and made so
// that its end joins its start.
const RegisterSound music("music", [](const Params& p, Rng& rng) {
    const double seconds = p.number("seconds", 12);
    auto out = silence(seconds);
    const double root = p.number("root", 196.0);
    const std::vector<std::vector<double>> progression = {{0, 4, 7, 11}, {-3, 0, 4, 7}, {5, 9, 12, 16}, {2, 5, 9, 12}};
    const int offset = p.integer("variation", 0);
    const double bar = seconds / 4;
    for (int b = 0; b < 4; ++b) {
        const auto& chord = progression[static_cast<std::size_t>((b + offset) % 4)];
        for (double n : chord) {
            const double f = semitones(root, n);
            const auto begin = static_cast<std::size_t>(b * bar * rate);
            const auto length = static_cast<std::size_t>(bar * rate);
            for (std::size_t i = 0; i < length && begin + i < out.size(); ++i) {
                const double t = static_cast<double>(i) / rate;
                const double x = static_cast<double>(i) / static_cast<double>(length);
                const double envelope = std::sin(3.14159265 * x);
                const double v = std::sin(tau * f * t) + 0.5 * std::sin(tau * f * 1.003 * t) + 0.2 * std::sin(tau * 2 * f * t);
                out[begin + i] += static_cast<float>(0.12 * envelope * v);
            }
        }
        // Two or three bell notes from the chord, an octave up.
        const int notes = 2 + static_cast<int>(rng.uniform() * 2);
        for (int k = 0; k < notes; ++k) {
            const double n = chord[static_cast<std::size_t>(rng.uniform() * static_cast<double>(chord.size()))];
            const double start = b * bar + (k + 0.25 + 0.3 * rng.uniform()) * bar / notes;
            tone(out, start, semitones(root * 2, n), std::min(1.6, seconds - start), 0.35, 0.01);
        }
    }
    return finish(std::move(out), p.number("peak", 0.3), true);
});

} // namespace

} // namespace tools::assetforge
