/*
 * Translates between database rows and the statistics records, in both directions. Reading looks
 * columns up by name, so a row's column order does not matter; writing is positional, so each
 * `values()` list has to follow its record's `Columns` order, from which `upsertStatement` builds
 * its placeholders. Player and round records read their shared seat part through
 * `HeartsSeatRow::fromRow` and add their own columns to it.
 */
#include "games/hearts/stats/HeartsDatabaseRecords.hpp"

#include "host/sql/DatabaseError.hpp"

namespace hearts {

namespace {

// Text that does not parse throws, naming the column and the text, so no record is built around an
// invalid id.
host::UUID uuidColumn(const host::Row& row, std::string_view column) {
    const std::string text = row.get<std::string>(column);
    if (auto uuid = host::UUID::parse(text)) {
        return *uuid;
    }
    throw host::DatabaseError(0, "not a UUID in column " + std::string(column) + ": " + text);
}

template <typename Record> std::string_view name(typename Record::Columns column) {
    return Record::columnName(column);
}

} // namespace

HeartsDatabaseMatch HeartsDatabaseMatch::fromRow(const host::Row& row) {
    using C = Columns;
    return {uuidColumn(row, columnName(C::id)), row.get<std::string>(columnName(C::createdAt)),
            row.get<std::string>(columnName(C::updatedAt)), row.get<bool>(columnName(C::completed))};
}

host::SqlArguments HeartsDatabaseMatch::values() const {
    return {id.uuidString(), createdAt, updatedAt, completed};
}

// Serves rows of both seat tables: the column names come from the players' record, and the rounds'
// record spells these four the same.
HeartsSeatRow HeartsSeatRow::fromRow(const host::Row& row) {
    using C = HeartsDatabasePlayers::Columns;
    return {uuidColumn(row, name<HeartsDatabasePlayers>(C::matchId)),
            row.get<std::int64_t>(name<HeartsDatabasePlayers>(C::playerSlot)),
            row.get<std::string>(name<HeartsDatabasePlayers>(C::createdAt)),
            row.get<std::string>(name<HeartsDatabasePlayers>(C::updatedAt))};
}

HeartsDatabasePlayers HeartsDatabasePlayers::fromRow(const host::Row& row) {
    return {HeartsSeatRow::fromRow(row), row.get<std::string>(columnName(Columns::playerType))};
}

host::SqlArguments HeartsDatabasePlayers::values() const {
    return {matchId.uuidString(), playerSlot, createdAt, updatedAt, playerType};
}

HeartsDatabaseRounds HeartsDatabaseRounds::fromRow(const host::Row& row) {
    using C = Columns;
    return {HeartsSeatRow::fromRow(row),
            row.get<std::int64_t>(columnName(C::roundNumber)),
            row.get<std::int64_t>(columnName(C::numberOfPoints)),
            row.get<std::int64_t>(columnName(C::handsTaken)),
            row.get<bool>(columnName(C::shootTheMoon)),
            row.get<bool>(columnName(C::completed))};
}

host::SqlArguments HeartsDatabaseRounds::values() const {
    // Several neighbours share a type, so a swapped pair would still compile and land in the wrong
    // columns.
    return {matchId.uuidString(), playerSlot, createdAt,    updatedAt, roundNumber,
            numberOfPoints,       handsTaken, shootTheMoon, completed};
}

} // namespace hearts
