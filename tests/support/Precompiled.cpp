// The one translation unit of the tests' precompiled headers (tests/CMakeLists.txt).
