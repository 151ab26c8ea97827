# Sources a unity build compiles on their own (see _playden_keep_solitary_sources in
# cmake/Playden.cmake): each defines a name that a neighbour in its target defines too.
set(PLAYDEN_UNITY_SOLITARY_SOURCES
  games/reversi/rules/tests/ReversiGameStatisticsTests.cpp
)
