// The battle music list: data/load/bgm.txt.
#pragma once

constexpr int kMaxTunes = 256;
constexpr const char* kBgmListPath = "data/load/bgm.txt";

void LoadBgm();
int TuneCount();
