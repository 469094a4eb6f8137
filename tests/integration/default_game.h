// Copies of the default game folder for the tests that run the real content: the data checker's
// fixtures and the recorded battles.
#pragma once

#include <filesystem>

namespace test {

// game/ as the build generated it, without what a run writes there (rankings, the load-error
// log, system.ini, check.ini, screenshots). Images and sounds are linked rather than copied; the
// game never writes them.
void CopyDefaultGame(const std::filesystem::path& dest);

// Copies every file of tests/fixtures/<fixture> over `dest`, replacing files of the same name.
void OverlayFixture(const char* fixture, const std::filesystem::path& dest);

}  // namespace test
