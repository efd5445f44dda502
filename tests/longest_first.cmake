# Read by CTest after the tests are discovered (tests/CMakeLists.txt): CTest starts the costliest
# first. The soak test runs longest; the display lifetime test whose programs hang until CTest's
# timeout mostly waits, and waits beside the others. A row of a table is named by its row, and
# CMake 3 (Debian 12 and 13) adds its parameter, CMake 4 (unstable) not: CTest passes over the
# name it does not have.
set_tests_properties(
    SoakTest.ThousandsOfRandomKeysAndMouseMovesNeitherBreakItNorGrowItsMemory
    PROPERTIES COST 1000)
set(hanging TestEnds/DisplayLifetimeTest.LeavesNoProcessAndNoSocketBehind/AtItsTimeout)
set_tests_properties("${hanging}" "${hanging}  # GetParam() = AtItsTimeout" PROPERTIES COST 900)
