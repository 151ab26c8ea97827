// Stand-in sounds of the shared catalogues, synthesised: clicks, wood knocks, dice, slides,
// chimes, jingles and the calm music loops.
#include "tools/assetforge/Generators.hpp"
#include "tools/assetforge/SoundShapes.hpp"

#include <algorithm>
#include <cmath>

namespace tools::assetforge {

namespace {

using namespace sound;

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
    if (p.json.value("bounce", false))
        strike(out, rng.range(0.06, 0.09), f * 1.02, 0.35, 0.02, {1.0, 2.32}, rng);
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
    if (p.json.value("tap", false))
        strike(out, seconds * 0.85, rng.range(600, 800), 0.5, 0.015, {1.0, 2.5}, rng);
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
    for (std::size_t i = 0; i < notes.size(); ++i)
        tone(out, step * static_cast<double>(i), semitones(base, notes[i]), hold, 1.0, 0.008);
    if (p.json.value("chord", false))
        for (double n : notes)
            tone(out, step * static_cast<double>(notes.size()), semitones(base, n), hold * 2, 0.5, 0.02);
    return finish(std::move(out), p.number("peak", 0.45));
});

// A calm loop: slow chords of soft sine pads under a sparse bell melody, quiet, and made so
// that its end joins its start.
const RegisterSound music("music", [](const Params& p, Rng& rng) {
    const double seconds = p.number("seconds", 12);
    auto out = silence(seconds);
    const double root = p.number("root", 196.0);
    const std::vector<std::vector<double>> progression = {
        {0, 4, 7, 11}, {-3, 0, 4, 7}, {5, 9, 12, 16}, {2, 5, 9, 12}};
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
                const double v = std::sin(tau * f * t) + 0.5 * std::sin(tau * f * 1.003 * t) +
                                 0.2 * std::sin(tau * 2 * f * t);
                out[begin + i] += static_cast<float>(0.12 * envelope * v);
            }
        }
        // Two or three bell notes from the chord, an octave up.
        const int notes = 2 + static_cast<int>(rng.uniform() * 2);
        for (int k = 0; k < notes; ++k) {
            const double n =
                chord[static_cast<std::size_t>(rng.uniform() * static_cast<double>(chord.size()))];
            const double start = b * bar + (k + 0.25 + 0.3 * rng.uniform()) * bar / notes;
            tone(out, start, semitones(root * 2, n), std::min(1.6, seconds - start), 0.35, 0.01);
        }
    }
    return finish(std::move(out), p.number("peak", 0.3), true);
});

} // namespace

} // namespace tools::assetforge
