/*
 * Stores solver outcomes as text rows, ranks the won seeds by effort and cuts that ranking into
 * the three level tables of a draw mode. Rows are only appended, and reading them back into a map
 * leaves one entry per seed. buildTables works on such a map and touches no file, while
 * writeSeedTables takes the finished tables of both modes. The functions share no state, so the
 * caller carries the data from one to the next.
 */
#include "tools/klondikesolver/SeedSurvey.hpp"

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>

namespace klondike::solver {

std::map<std::int64_t, SurveyEntry> readSurvey(const std::filesystem::path& file) {
    std::map<std::int64_t, SurveyEntry> entries;
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        SurveyEntry entry;
        int solved = 0;
        // A row counts only when all four fields parse, so blank or shorter rows are skipped. A
        // later row for the same seed replaces the earlier one.
        if (fields >> entry.seed >> solved >> entry.nodes >> entry.actions) {
            entry.solved = solved == 1;
            entries[entry.seed] = entry;
        }
    }
    return entries;
}

void appendSurvey(const std::filesystem::path& file, const std::vector<SurveyEntry>& entries) {
    std::ofstream out(file, std::ios::app);
    for (const SurveyEntry& e : entries) {
        out << e.seed << '\t' << (e.solved ? 1 : 0) << '\t' << e.nodes << '\t' << e.actions << '\n';
    }
}

std::optional<ModeTables> buildTables(const std::map<std::int64_t, SurveyEntry>& survey,
                                      const std::array<SeedTableSpec, 3>& specs, std::size_t* missing) {
    // Given seeds of all three levels are pooled, so a seed given to one level never fills
    // another.
    std::set<std::int64_t> given;
    for (const SeedTableSpec& spec : specs) {
        given.insert(spec.given.begin(), spec.given.end());
    }
    std::vector<Difficulty> pool;
    for (const auto& [seed, entry] : survey) {
        if (entry.solved && !given.contains(seed)) {
            pool.push_back({entry.nodes, entry.actions, seed});
        }
    }
    std::sort(pool.begin(), pool.end());
    // The size includes the five given seeds: 1606 leaves 1601 to fill. It must be at least 5,
    // because the subtraction is unsigned.
    const std::size_t easyCount = specs[0].size - 5;
    const std::size_t mediumCount = specs[1].size - 5;
    const std::size_t hardCount = specs[2].size - 5;
    const std::size_t needed = easyCount + mediumCount + hardCount;
    if (pool.size() < needed) {
        if (missing) {
            *missing = needed - pool.size();
        }
        return std::nullopt;
    }
    // Rank decides which seeds are taken; only afterwards are they put in seed order.
    auto part = [&](std::size_t from, std::size_t count, const SeedTableSpec& spec) {
        std::vector<std::int64_t> seeds;
        for (std::size_t i = from; i < from + count; ++i) {
            seeds.push_back(pool[i].seed);
        }
        std::sort(seeds.begin(), seeds.end());
        std::vector<std::int64_t> table(spec.given.begin(), spec.given.end());
        table.insert(table.end(), seeds.begin(), seeds.end());
        return table;
    };
    ModeTables tables;
    tables.easy = part(0, easyCount, specs[0]);
    tables.medium = part(easyCount, mediumCount, specs[1]);
    // Hard counts back from the end, so surplus wins between medium and hard go unused.
    tables.hard = part(pool.size() - hardCount, hardCount, specs[2]);
    return tables;
}

void writeSeedTables(const std::filesystem::path& folder, const ModeTables& oneCard,
                     const ModeTables& threeCard) {
    const std::pair<const char*, const std::vector<std::int64_t>*> tables[] = {
        {"easy-one-card", &oneCard.easy},         {"medium-one-card", &oneCard.medium},
        {"hard-one-card", &oneCard.hard},         {"easy-three-card", &threeCard.easy},
        {"medium-three-card", &threeCard.medium}, {"hard-three-card", &threeCard.hard},
    };
    std::filesystem::create_directories(folder);
    for (const auto& [name, seeds] : tables) {
        const auto file = folder / (std::string(name) + ".txt");
        std::ofstream out(file, std::ios::trunc);
        for (std::int64_t seed : *seeds)
            out << seed << '\n';
        if (!out)
            throw std::runtime_error("cannot write " + file.string());
    }
}

} // namespace klondike::solver
