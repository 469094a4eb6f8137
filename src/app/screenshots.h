// F12 screenshots: the picture just presented, saved as a numbered PNG in the game folder's
// screenshots/ folder.
#pragma once

#include <string>

constexpr int kScreenshotKey = 0x58;  // F12
constexpr const char* kScreenshotFolder = "screenshots";

// The path of the next screenshot in `folder`: "shot0001.png" and on, one past the highest number
// already there, so an existing file is never overwritten.
std::string NextScreenshotPath(const std::string& folder);

// After a pass was presented: when F12 went down in this pass, saves the picture (creating the
// folder) and returns true.
bool SaveScreenshotOnKey();
