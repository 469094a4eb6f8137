// The fighter file writer: turns the maker's working record into a fighter file in the fighter
// folder and registers it in the fighter list, so the game offers it from then on.
#pragma once

#include <string>

#include "fighters/jiki_loader.h"  // the fighter list it appends to

constexpr const char* kFighterFolder = "data\\jiki";
// The folder prefix, the name, ".txt" and the terminator share the 256-byte path field.
constexpr int kMaxFighterNameBytes = 256 - 10 - 4 - 1;

// Makes a Shift-JIS name usable as one word of a fighter file and as a portable file name: every
// space, control character and / \ : * ? " < > | becomes '_' (the second byte of a double-byte
// character is never touched), and the name is cut on a whole character to kMaxFighterNameBytes,
// and further until its UTF-8 form (the name on disk) and ".txt" fit in 255 bytes.
// A name that ends up empty or only dots is replaced by `fallback`. The buffer holds 256 bytes.
void SanitizeFighterName(char* name, const char* fallback);

// The fighter file for the current working record, line for line.
std::string FighterFileText();

// Sanitises the name, builds the path in the record's file path field, writes the fighter file
// (creating its folder when missing; replaced whole or not at all) and appends its "load=" line
// to the fighter list. false when either could not be written.
bool WriteFighter();
