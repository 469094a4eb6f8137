// The cross-kind read buffers. Never cleared: a value stays until another read replaces it.
#include "core/read_buffers.h"

static SharedReadBuffers shared_buffers;

SharedReadBuffers& SharedBuffers() { return shared_buffers; }
