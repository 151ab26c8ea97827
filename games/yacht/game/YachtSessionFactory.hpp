#pragma once

// How the session runner loads yacht's assets and makes its game instance; both factories are defined in
// YachtSessionFactory.cpp.

#include "games/yacht/game/YachtGameType.hpp"
#include "platform/widgets3d/InGameWidgets.hpp"
#include "runner/GameDefinedSessionFactory.hpp"

#include <functional>
#include <memory>

template <>
struct runner::GameSessionFactory<yacht::Yacht> : runner::GameDefinedSessionFactory<yacht::Yacht> {};

namespace yacht {

// The score pad's confirm button as the table shows it under the pad.
std::shared_ptr<platform::AnyButton> makeConfirmButton(const platform::InGameWidgets& widgets,
                                                       std::function<void()> action);

// The picture heading a seat's column on the score pad.
std::shared_ptr<const host::ImageSurface> seatPicture(const platform::PlayerSlotOccupant& occupant);

} // namespace yacht
