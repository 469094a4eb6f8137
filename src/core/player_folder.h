// The player's own game folder: made from a default game folder (the installed one, or the
// checkout's game/) on the first start, so the game never writes where it was installed or built.
#pragma once

#include <string>

// The default game folder of an installed game: <prefix>/share/telum beside <prefix>/bin/telum,
// wherever the prefix was put (a package unpacked anywhere works too). "" when this program does
// not run from an install.
std::string InstalledGameFolder();

// A game folder unpacked beside the program (a zip's "game" folder next to telum.exe): its path,
// "" when there is none.
std::string GameFolderBesideProgram();
// Whether the game can write into `folder` (a file made there and removed again).
bool FolderWritable(const std::string& folder);

// $XDG_DATA_HOME/telum, else ~/.local/share/telum (%APPDATA%\telum on Windows); "" when no home
// folder is known.
std::string PlayerFolderPath();

// Brings `player` up to date with `source`. A file `player` lacks is copied. A file it has is
// replaced only when it is still the copy the game made (the same size and modification time as
// recorded) and the source's has changed since; whatever the player changed or added is kept.
// The files the game writes (settings, rankings, the load log, screenshots) are never copied.
// Missing folders are made (the parents of `player` only for the owner, as the XDG rules ask).
// false, with a message naming the path and the system's reason, when a folder or file could not
// be made; what was copied by then stays.
bool UpdatePlayerFolder(const std::string& source, const std::string& player, std::string* error);

// What the player folder records of the copies it holds: "<size> <mtime ns> <path>" per line.
constexpr const char* kCopiedRecordName = ".telum-copied";
