#pragma once

#include "host/async/Task.hpp"
#include "host/gameservice/GameService.hpp"
#include "host/ui/View.hpp"
#include "platform/contract/PlayerData.hpp"

#include <filesystem>
#include <functional>
#include <memory>

namespace ui {

// A player's photo as the small JPEG bytes a seat carries: the picture file (PNG or JPEG) read,
// shrunk to at most `iconSide` pixels a side and encoded. Empty icon data when the file is
// missing, too large or damaged: the seat then shows its stand-in.
platform::GameCenterIconData iconDataFromPhotoFile(const std::filesystem::path& file);
inline constexpr int iconSide = 96;

// The player's photo from the game service, read on a worker.
host::Task<platform::GameCenterIconData> loadIconData(std::shared_ptr<host::GameService> service,
                                                      host::GameServicePlayer player);

// Loads the player's photo and then shows `content` built from it (with or without bytes);
// meanwhile a card-coloured waiting screen, which says it is loading after a second.
host::ui::View
WaitForIconDataView(std::shared_ptr<host::GameService> service, host::GameServicePlayer player,
                    std::function<host::ui::View(const platform::GameCenterIconData&)> content);

} // namespace ui
