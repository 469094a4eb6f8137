// The fighter maker's sample parts: data/load/sample.ini, the image files the maker builds
// fighters from, their names (copied into fighter files) and their loaded images.
#pragma once

#include "core/data_files.h"

constexpr const char* kSampleListPath = "data/load/sample.ini";

constexpr int kSampleColours = 10;
constexpr int kSampleBodyRows = 3;
constexpr int kSampleLaserWidths = 3;
constexpr int kSampleOptions = 3;
constexpr int kSampleBodyFrames = 5;
constexpr int kSampleBottomFrames = 2;
constexpr int kSampleTopFrames = 4;
constexpr int kSampleBodyCell = 32;

struct SampleData {
    char body_names[kSampleBodyRows][kSampleColours][kPathSize];
    int body[kSampleBodyRows][kSampleColours][kSampleBodyFrames];
    char solid_names[kSampleColours][kPathSize];
    int solid[kSampleColours];
    char beam_names[kSampleColours][kPathSize];
    int beam[kSampleColours];
    char bomb_name[kPathSize];
    int bomb;
    char laser_names[kSampleLaserWidths][kSampleColours][kPathSize];
    int laser[kSampleLaserWidths][kSampleColours];
    char bottom_names[kSampleLaserWidths][kSampleColours][kPathSize];
    int bottom[kSampleLaserWidths][kSampleColours][kSampleBottomFrames];
    char top_names[kSampleLaserWidths][kSampleColours][kPathSize];
    int top[kSampleLaserWidths][kSampleColours][kSampleTopFrames];
    char option_names[kSampleOptions][kPathSize];
    int option[kSampleOptions];
};

const SampleData& Samples();

// Reads sample.ini and loads every image, converts the maker's texts and resets the maker's
// working state. false when sample.ini is missing (logged; the game cannot start).
bool LoadSamples();
