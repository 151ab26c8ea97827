#pragma once

#include <string>
#include <string_view>

namespace seabattle {

// The sea battle's own debug log (placement checks, board layouts, snapshots, bot decisions).
void logGameMessage(std::string_view message);

// A refused update or snapshot: written at error level to the same log, so it is seen even
// when debug entries are not recorded.
void logGameError(std::string_view message);

// Whether the debug log records anything now; long texts (board layouts, heat maps) are built
// only when it does.
bool isGameLogEnabled();

// Builds the text only when the debug log records it.
template <typename MakeText> void logGameMessageLazily(MakeText&& makeText) {
    if (isGameLogEnabled())
        logGameMessage(makeText());
}

} // namespace seabattle
