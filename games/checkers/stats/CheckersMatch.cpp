/*
 * Converts a match between its three forms: the totals the rules produce, the record with one
 * field per column, and the database row. One table of count fields ties each column to its record
 * field and its totals field, and the conversions loop over it, so a count is described in a
 * single place. Id, dates, seats and winner are handled by hand beside those loops.
 */
#include "games/checkers/stats/CheckersMatch.hpp"

#include "host/sql/SqlDate.hpp"
#include "platform/contract/AppDatabase.hpp"
#include "platform/foundation/FatalError.hpp"

namespace checkers {

namespace {

using Columns = CheckersMatch::Columns;

// Each count field and the totals' count of the same name.
struct CountField {
    Columns column;
    std::int64_t CheckersMatch::*field;
    std::int64_t CheckersMatchTotals::*total;
};

// The size must equal the number of entries. A missing entry would be value-initialised to column
// `id` with null member pointers, which the loops would then dereference.
constexpr std::array<CountField, 12> countFields{{
    {Columns::movesWhite, &CheckersMatch::movesWhite, &CheckersMatchTotals::movesWhite},
    {Columns::movesBlack, &CheckersMatch::movesBlack, &CheckersMatchTotals::movesBlack},
    {Columns::capturesWhite, &CheckersMatch::capturesWhite, &CheckersMatchTotals::capturesWhite},
    {Columns::capturesBlack, &CheckersMatch::capturesBlack, &CheckersMatchTotals::capturesBlack},
    {Columns::crownsWhite, &CheckersMatch::crownsWhite, &CheckersMatchTotals::crownsWhite},
    {Columns::crownsBlack, &CheckersMatch::crownsBlack, &CheckersMatchTotals::crownsBlack},
    {Columns::doubleJumpsWhite, &CheckersMatch::doubleJumpsWhite, &CheckersMatchTotals::doubleJumpsWhite},
    {Columns::doubleJumpsBlack, &CheckersMatch::doubleJumpsBlack, &CheckersMatchTotals::doubleJumpsBlack},
    {Columns::tripleJumpsWhite, &CheckersMatch::tripleJumpsWhite, &CheckersMatchTotals::tripleJumpsWhite},
    {Columns::tripleJumpsBlack, &CheckersMatch::tripleJumpsBlack, &CheckersMatchTotals::tripleJumpsBlack},
    {Columns::quadJumpsWhite, &CheckersMatch::quadJumpsWhite, &CheckersMatchTotals::quadJumpsWhite},
    {Columns::quadJumpsBlack, &CheckersMatch::quadJumpsBlack, &CheckersMatchTotals::quadJumpsBlack},
}};

// Aborts for a column that holds no count. `value` handles the other six columns before it gets
// here, so a new column that is not a count needs its own case there.
const CountField& countField(Columns column) {
    for (const CountField& count : countFields)
        if (count.column == column)
            return count;
    platform::fatalError("not a count column of checkersMatches");
}

} // namespace

CheckersMatch CheckersMatch::recorded(std::string id, std::chrono::system_clock::time_point createdAt,
                                      std::chrono::system_clock::time_point updatedAt,
                                      std::string playerWhite, std::string playerBlack,
                                      const CheckersMatchTotals& stats) {
    CheckersMatch match;
    match.id = std::move(id);
    match.createdAt = createdAt;
    match.updatedAt = updatedAt;
    match.playerWhite = std::move(playerWhite);
    match.playerBlack = std::move(playerBlack);
    for (const CountField& count : countFields)
        match.*count.field = stats.*count.total;
    match.winner = stats.winner;
    return match;
}

// Reads by name, so the physical order of the table's columns doesn't matter, although it differs
// from the record's.
CheckersMatch CheckersMatch::fromRow(const host::Row& row) {
    CheckersMatch match;
    match.id = row.get<std::string>(columnName(Columns::id));
    match.createdAt = platform::AppDatabase::dateColumn(row, columnName(Columns::createdAt));
    match.updatedAt = platform::AppDatabase::dateColumn(row, columnName(Columns::updatedAt));
    match.playerWhite = row.get<std::string>(columnName(Columns::playerWhite));
    match.playerBlack = row.get<std::string>(columnName(Columns::playerBlack));
    for (const CountField& count : countFields)
        match.*count.field = row.get<std::int64_t>(columnName(count.column));
    // Read as an optional because the column is NULL while the match runs.
    match.winner = row.get<std::optional<std::string>>(columnName(Columns::winner));
    return match;
}

host::SqlValue CheckersMatch::value(Columns column) const {
    switch (column) {
    case Columns::id:
        return id;
    case Columns::createdAt:
        return host::formatSqlDate(createdAt);
    case Columns::updatedAt:
        return host::formatSqlDate(updatedAt);
    case Columns::playerWhite:
        return playerWhite;
    case Columns::playerBlack:
        return playerBlack;
    case Columns::winner:
        return winner;
    // The twelve count columns share this branch and are looked up in the table of count fields.
    default:
        return this->*countField(column).field;
    }
}

// Id, dates and seats are left out. The result has 13 pairs: six white counts, six black counts,
// then the winner.
std::vector<std::pair<std::string, host::SqlValue>> CheckersMatch::figureValues() const {
    std::vector<std::pair<std::string, host::SqlValue>> values;
    // The outer loop over colours undoes the record's interleaving: movesWhite, capturesWhite and
    // so on to quadJumpsWhite come first, then movesBlack to quadJumpsBlack.
    for (const std::string_view colour : {std::string_view("White"), std::string_view("Black")})
        for (const CountField& count : countFields)
            if (columnName(count.column).ends_with(colour))
                values.emplace_back(columnName(count.column), value(count.column));
    values.emplace_back(columnName(Columns::winner), value(Columns::winner));
    return values;
}

// The inverse of the copy in `recorded`: totals written into a record come back equal.
CheckersMatchTotals CheckersMatch::totals() const {
    CheckersMatchTotals stats;
    for (const CountField& count : countFields)
        stats.*count.total = this->*count.field;
    stats.winner = winner;
    return stats;
}

} // namespace checkers
