// Built-in texts and their one-time conversion to Shift-JIS.
#include "core/texts.h"

#include <string>

#include "platform/platform.h"

static const char* const kUtf8Texts[kTextCount] = {
    "翠門-TELUM- vagrant beacon ver.1.01",  // window caption
    "Now Loading...",
};

static std::string sjis_texts[kTextCount];

void ConvertBuiltinTexts() {
    for (int i = 0; i < kTextCount; i++) sjis_texts[i] = platform::Utf8ToSjis(kUtf8Texts[i]);
}

const char* BuiltinText(TextId id) { return sjis_texts[id].c_str(); }
