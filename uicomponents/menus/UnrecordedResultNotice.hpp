#pragma once

#include "host/ui/View.hpp"
#include "platform/contract/AppDatabase.hpp"

namespace ui {

// The line at the top of a game's statistics page that says a result of the game could not be
// saved, so that figures which leave it out are not shown without a word. The page takes the
// database's untold notice when it first appears and keeps the line while it stays up; the game
// is the database copy's own (`AppDatabase::forGame`). Nothing untold, nothing shown.
host::ui::View UnrecordedResultNotice(const platform::AppDatabase& database);

} // namespace ui
