// The libFuzzer entry points shared by every target; FUZZ_TARGET names the target built.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "core/data_files.h"
#include "core/file_io.h"
#include "core/read_buffers.h"
#include "fuzz_target.h"
#include "world/battle_world.h"

static const FuzzTarget* target = nullptr;

// Readers may try to create files (a missing ranking file, say) at paths an input chose: in a
// fuzz run every such write fails, as on a read-only disk. Only the load-error log is appended.
static bool OnlyTheLog(WriteStep step, const char* path) {
    return step == WriteStep::kAppend && std::string(path) == kLoadErrorLogPath;
}

// The target works inside its scratch folder, so the corpus folders and files on the command line
// and the place crash files go are made absolute first (libFuzzer reads them after this call).
static void AnchorPaths(int* argc, char*** argv) {
    static std::vector<std::string> args;
    static std::vector<char*> pointers;
    const std::string here = std::filesystem::current_path().string() + "/";
    bool has_artifact_prefix = false;
    for (int i = 0; i < *argc; i++) {
        std::string arg = (*argv)[i];
        if (i > 0 && !arg.empty() && arg[0] != '-' && arg[0] != '/') arg = here + arg;
        if (arg.rfind("-artifact_prefix=", 0) == 0) {
            has_artifact_prefix = true;
            const std::string prefix = arg.substr(17);
            if (!prefix.empty() && prefix[0] != '/') arg = "-artifact_prefix=" + here + prefix;
        }
        args.push_back(arg);
    }
    if (!has_artifact_prefix) args.push_back("-artifact_prefix=" + here);
    for (std::string& arg : args) pointers.push_back(arg.data());
    pointers.push_back(nullptr);
    *argc = static_cast<int>(args.size());
    *argv = pointers.data();
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    AnchorPaths(argc, argv);
    target = FindFuzzTarget(FUZZ_TARGET);
    if (target == nullptr) {
        std::fprintf(stderr, "fuzz: no target called %s\n", FUZZ_TARGET);
        std::abort();
    }
    EnterScratchGameFolder(TELUM_SOURCE_DIR);
    NewWorld();
    SetWriteStepHook(OnlyTheLog);
    if (target->prepare != nullptr) target->prepare();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    if (target->input_path != nullptr) PutFile(target->input_path, bytes);
    // the log would otherwise grow with every input; the shared buffers start clean so that an
    // input replays alone as it ran (a reader still carries its own buffers from input to input)
    StartLoadErrorLog();
    SharedBuffers() = SharedReadBuffers{};
    target->run(bytes);
    return 0;
}
