# Sources a unity build compiles on their own (see playden_keep_solitary_sources in
# cmake/Playden.cmake): each defines a name that a neighbour in its target defines too.
set(PLAYDEN_UNITY_SOLITARY_SOURCES
  games/reversi/rules/tests/ReversiCodingTests.cpp
  games/reversi/rules/tests/ReversiGameStatisticsTests.cpp
  host/graphics/SymbolIcons.cpp
  host/render/tests/GpuCacheTests.cpp
  host/render/tests/OverlayTests.cpp
  host/session/tests/NatsTrustTests.cpp
  host/session/tests/UdpPeerRadioTests.cpp
  host/ui/Stacks.cpp
  platform/analytics/CorvaneTelemetryService.cpp
  platform/analytics/Leaderboards.cpp
)
