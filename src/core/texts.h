// The program's own texts, kept here in UTF-8 and converted to Shift-JIS once at start-up.
#pragma once

enum TextId {
    kTextCaption,
    kTextNowLoading,
    kTextCount,
};

void ConvertBuiltinTexts();
// The Shift-JIS bytes of a built-in text (valid after ConvertBuiltinTexts).
const char* BuiltinText(TextId id);
