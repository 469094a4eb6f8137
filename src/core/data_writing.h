// Writing data files the way their readers read them: a maker or a generator fills the buffers a
// table of lines reads into, and each line is written from its format. Needs nothing but the C++
// library, so the content generator compiles it in too.
#pragma once

#include <string>

#include "core/data_files.h"

// The line as a file holds it: its format with every field replaced by the buffer's value
// ("sx=%d,%d\n" over {3, -4} gives "sx=3,-4\n"; a word is written up to its terminator).
std::string DataLineText(const DataLine& line);
