// Data lines written back as text.
#include "core/data_writing.h"

#include <cstring>

// Copies the format's literal characters and replaces each field with its buffer's value; "%d"
// fields take line.numbers in order, so the first gets numbers[0].
std::string DataLineText(const DataLine& line) {
    std::string text;
    int next_number = 0;
    for (const char* f = line.format; *f != '\0'; f++) {
        if (*f != '%') {
            text += *f;
            continue;
        }
        f++;
        if (*f == 's') {
            // strnlen caps the word at kPathSize bytes even without a terminator.
            text.append(line.word, strnlen(line.word, kPathSize));
        } else if (*f == 'l') {
            f++;  // "%ld"
            text += std::to_string(*line.long_number);
        } else if (next_number < line.count) {
            // A "%d" past line.count writes nothing, leaving only the literals around it.
            text += std::to_string(line.numbers[next_number++]);
        }
    }
    return text;
}
