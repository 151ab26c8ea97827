#pragma once

#include "games/klondike/rules/KlondikeSettings.hpp"

#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace klondike::solver {

// What the solver found for one seed: the line of a row in a survey file
// "<seed>\t<solved 0|1>\t<nodes>\t<actions>".
struct SurveyEntry {
    std::int64_t seed = 0;
    bool solved = false;
    std::uint64_t nodes = 0;
    std::uint64_t actions = 0;
};

// A survey file: one entry per line, appended as seeds are solved, so that an interrupted run
// resumes where it stopped. A torn last line is ignored.
std::map<std::int64_t, SurveyEntry> readSurvey(const std::filesystem::path& file);
void appendSurvey(const std::filesystem::path& file, const std::vector<SurveyEntry>& entries);

// The difficulty of a won deal: the solver's search effort first (positions expanded before it
// found a win), then the length of the winning line it found (requests, draws included).
struct Difficulty {
    std::uint64_t nodes = 0;
    std::uint64_t actions = 0;
    std::int64_t seed = 0;
    friend auto operator<=>(const Difficulty&, const Difficulty&) = default;
};

struct SeedTableSpec {
    std::size_t size = 0;
    std::array<std::int64_t, 5> given{};
};

struct ModeTables {
    std::vector<std::int64_t> easy, medium, hard;
};

// The three tables of a draw mode: the given seeds first, then the easiest won seeds of the
// survey for easy, the next ones for medium and the hardest for hard, each part in seed order.
// Nothing when the survey holds too few won seeds (the shortfall is written to `missing`).
std::optional<ModeTables> buildTables(const std::map<std::int64_t, SurveyEntry>& survey,
                                      const std::array<SeedTableSpec, 3>& specs, std::size_t* missing);

// Writes the six tables as the game's data files in `folder` (games/klondike/rules/seeds):
// <level>-<one|three>-card.txt, one seed a line in table order. Throws when a file cannot be written.
void writeSeedTables(const std::filesystem::path& folder, const ModeTables& oneCard,
                     const ModeTables& threeCard);

} // namespace klondike::solver
