/*
 * Fills the shared columns by name, so their order in the query does not matter. The winner alone
 * is read as optional, because a running match has none yet.
 */
#include "platform/contract/TwoSeatMatchRecord.hpp"

#include "platform/contract/AppDatabase.hpp"

namespace platform {

TwoSeatMatchRecord TwoSeatMatchRecord::fromRow(const host::Row& row) {
    TwoSeatMatchRecord record;
    record.id = row.get<std::string>("id");
    record.createdAt = AppDatabase::dateColumn(row, "createdAt");
    record.updatedAt = AppDatabase::dateColumn(row, "updatedAt");
    record.playerWhite = row.get<std::string>("playerWhite");
    record.playerBlack = row.get<std::string>("playerBlack");
    record.winner = row.get<std::optional<std::string>>("winner");
    return record;
}

} // namespace platform
