// The fighter maker's sample parts: data/load/sample.ini.
#pragma once

constexpr const char* kSampleListPath = "data/load/sample.ini";

// false when sample.ini is missing (the game cannot start).
bool LoadSamples();
