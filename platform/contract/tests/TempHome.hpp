#pragma once

#include "host/storage/tests/TemporaryHome.hpp"

namespace platform::testgame {

// Points PLAYDEN_HOME at a fresh temporary folder for one test: the one temporary home every
// module's tests share, under the name these tests know it by.
using TempHome = ::TemporaryHome;

} // namespace platform::testgame
