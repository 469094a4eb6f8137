// The read buffers that several kinds of data file share. Buffers used by one kind only live in
// that kind's loader; these are the ones a file of one kind can inherit from a file of another.
#pragma once

#include "core/data_files.h"

struct SharedReadBuffers {
    // every "name=%s" line, whatever the kind of file
    char name[kPathSize];
    // the fighter file's "sr=%d" and its second "image=%s" (the shot image), which the shot
    // list's "load=%d,%s" lines read into as well
    int shot_sr;
    char shot_image[kPathSize];
};

SharedReadBuffers& SharedBuffers();
