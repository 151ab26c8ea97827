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
    return {uuidColumn(row, "id"), row.get<std::string>("createdAt"), row.get<std::string>("updatedAt"),
            row.get<bool>("completed")};
}

HeartsSeatRow HeartsSeatRow::fromRow(const host::Row& row) {
    return {uuidColumn(row, "matchId"), row.get<std::int64_t>("playerSlot"),
            row.get<std::string>("createdAt"), row.get<std::string>("updatedAt")};
}

HeartsDatabasePlayers HeartsDatabasePlayers::fromRow(const host::Row& row) {
    return {HeartsSeatRow::fromRow(row), row.get<std::string>("playerType")};
}

HeartsDatabaseRounds HeartsDatabaseRounds::fromRow(const host::Row& row) {
    return {HeartsSeatRow::fromRow(row),
            row.get<std::int64_t>("roundNumber"),
            row.get<std::int64_t>("numberOfPoints"),
            row.get<std::int64_t>("handsTaken"),
            row.get<bool>("shootTheMoon"),
            row.get<bool>("completed")};
}

} // namespace hearts
