# Read by CTest after the tests are discovered (tests/CMakeLists.txt): CTest starts the costliest
# first.
set_tests_properties(
    SoakTest.ThousandsOfRandomKeysAndMouseMovesNeitherBreakItNorGrowItsMemory
    PROPERTIES COST 1000)
