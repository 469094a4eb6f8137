// Host file access for the game's text files: paths written on Windows, and crash-safe writes.
#pragma once

#include <cstdio>
#include <string>

// A path read from a data file may use '\' as its separator; the host wants '/'.
std::string HostPath(const char* path);

// Far above any real data file; a larger one is not read.
constexpr long long kLargestDataFile = 16LL * 1024 * 1024;
// Reads a whole data file; false when it cannot be opened or read, or when it is not a regular
// file (a folder, a device, a FIFO) or is larger than kLargestDataFile: a data file can never make
// the game wait or read without end.
bool ReadWholeFile(const char* path, std::string* bytes);
// Reads a whole file the player named on the command line (an input script), as it is: a pipe
// such as `--input <(...)` is read to its end.
bool ReadNamedFile(const char* path, std::string* bytes);

// Replaces `path` with `bytes`: written to a temporary file in the same folder, flushed to disk,
// then renamed over the old file, so a crash or a full disk leaves the old content or the new one,
// never a mix. false (and the old file untouched) when any step fails.
bool WriteFileAtomic(const char* path, const std::string& bytes);
// The temporary file a write goes through is "<folder>/.telum.tmp-XXXXXX".
constexpr const char* kTemporaryName = ".telum.tmp-";
// Removes from a folder of the game folder what writes killed half-way left there: regular files
// named "<anything>.tmp-" and six letters or digits (this writer's temporary files, and the
// "<file>.tmp-XXXXXX" of the earlier one). Nothing else; links and folders are left alone. Returns
// the count removed.
int RemoveWriteLeftovers(const char* folder);
// WriteFileAtomic for a file the player named on the command line (a state dump): the path is
// taken exactly as given, never resolved like a data file's.
bool WriteNamedFile(const char* path, const std::string& bytes);
// Why the last WriteFileAtomic that failed did, in the system's words ("No space left on device").
const std::string& LastWriteFailure();

// ---- The game's own files ----
// The game folder is the working folder (EnterFolder); the game writes nowhere else, whatever a
// data file names (a ranking's `score=`) or a symbolic link inside the folder points to.

// Whether a host path leads, after ".." and every symbolic link on its way, to a place inside
// the game folder (the folder itself excluded).
bool InsideGameFolder(const std::string& host_path);
// What a refused write gives as its reason.
constexpr const char* kOutsideGameFolder = "the path leads outside the game folder";
// WriteFileAtomic for a file of the game folder: refused (false, LastWriteFailure() saying so)
// when the path leads outside it.
bool WriteGameFile(const char* path, const std::string& bytes);
// Creates a folder of the game folder with its parents; false when it leads outside or cannot
// be made.
bool MakeGameFolder(const char* path);

// Makes `folder` the current folder, from which every relative path of the game is taken; false
// when it cannot be entered.
bool EnterFolder(const std::string& folder);

// Replaces folder `live` of the game folder with the folder `live` + kSwapInSuffix, made and
// filled beside it first, in one step where the file system can: a reader, or a game killed
// half-way, finds the old folder or the new one, never a mix. The old content is deleted; a
// missing `live` is made by the swap. false when it leads outside the game folder or the swap
// fails (`live` as it was).
bool SwapInGameFolder(const char* live);
// What a swap killed half-way left around `live`: a `live` found missing gets its old content
// back, and the other leftovers are removed.
void TidyFolderSwap(const char* live);
constexpr const char* kSwapInSuffix = ".new";
// Where the old folder is parked, on file systems that cannot swap two names.
constexpr const char* kSwappedOutSuffix = ".old";

// Appends bytes to a file of the game folder (created when missing); false when it leads outside
// the game folder or cannot be opened or written.
bool AppendToFile(const char* path, const std::string& bytes);

// ---- Failure injection, for the tests and the fuzzers ----

// The steps of the writes above, in the order WriteFileAtomic takes them. kWrite comes before
// every piece of at most kWritePiece bytes, so a large file can be stopped half written.
enum class WriteStep { kCreateTemp, kWrite, kSync, kClose, kRename, kSyncFolder, kAppend };
constexpr size_t kWritePiece = 4096;

// Called before each step with the path being replaced or appended to. Returning false makes
// the step fail as on a full or read-only disk (ENOSPC while writing or syncing, EROFS
// otherwise); a hook may also end the process there, as a kill would. Null: no hook.
using WriteStepHook = bool (*)(WriteStep step, const char* path);
void SetWriteStepHook(WriteStepHook hook);
