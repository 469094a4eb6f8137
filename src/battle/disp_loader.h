// The heads-up display layouts: data/load/disp.txt and the layout files it lists.
#pragma once

constexpr int kMaxLayouts = 256;
constexpr const char* kLayoutListPath = "data/load/disp.txt";

void LoadLayouts();
int LayoutCount();
