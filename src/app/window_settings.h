// The window's own setting, kept apart from system.ini (whose format the game shares with its
// content): how the picture fills a large window, switched with F9 and remembered in window.ini
// of the game folder as one line, "scaling=whole" (the default) or "scaling=fill".
#pragma once

#include <string>

#include "platform/platform.h"

constexpr int kScalingKey = 0x43;  // F9
constexpr const char* kWindowSettingsFile = "window.ini";

// The scaling a window.ini holds; whole-number scaling for anything else (missing, damaged).
platform::PictureScaling ParseWindowSettings(const std::string& text);
std::string FormatWindowSettings(platform::PictureScaling scaling);

// At start-up: hands the remembered scaling to the platform.
void LoadWindowSettings();

// Once a pass: when F9 went down in this pass, switches the scaling and remembers it (a file that
// cannot be written is reported on stderr; the switch holds for this run). True when it switched.
bool SwitchScalingOnKey();
