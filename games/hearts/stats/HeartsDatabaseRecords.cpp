#include "games/hearts/stats/HeartsDatabaseRecords.hpp"

#include "host/sql/DatabaseError.hpp"

namespace hearts {

namespace {
host::UUID uuidColumn(const host::Row& row, const char* column) {
    const std::string text = row.get<std::string>(column);
    if (auto uuid = host::UUID::parse(text)) {
        return *uuid;
    }
    throw host::DatabaseError(0, std::string("not a UUID in column ") + column + ": " + text);
}
} // namespace

HeartsDatabaseMatch HeartsDatabaseMatch::fromRow(const host::Row& row) {
    return {uuidColumn(row, Columns::id), row.get<std::string>(Columns::createdAt),
            row.get<std::string>(Columns::updatedAt), row.get<bool>(Columns::completed)};
}

HeartsDatabasePlayers HeartsDatabasePlayers::fromRow(const host::Row& row) {
    return {uuidColumn(row, Columns::matchId), row.get<std::int64_t>(Columns::playerSlot),
            row.get<std::string>(Columns::createdAt), row.get<std::string>(Columns::updatedAt),
            row.get<std::string>(Columns::playerType)};
}

HeartsDatabaseRounds HeartsDatabaseRounds::fromRow(const host::Row& row) {
    return {uuidColumn(row, Columns::matchId),
            row.get<std::int64_t>(Columns::playerSlot),
            row.get<std::string>(Columns::createdAt),
            row.get<std::string>(Columns::updatedAt),
            row.get<std::int64_t>(Columns::roundNumber),
            row.get<std::int64_t>(Columns::numberOfPoints),
            row.get<std::int64_t>(Columns::handsTaken),
            row.get<bool>(Columns::shootTheMoon),
            row.get<bool>(Columns::completed)};
}

} // namespace hearts
