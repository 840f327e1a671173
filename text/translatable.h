#pragma once

namespace text {

// A text a person reads, written in a layer without Qt: its English source and the context it is
// translated in. The programs translate it with QCoreApplication::translate(context, source)
// from translations/zaq415xdp926_ja.ts; lupdate finds it through TEXT_NOOP.
struct Translatable {
    const char* context;
    const char* source;
};

}  // namespace text

// Marks a text for translation where there is no Qt, as QT_TRANSLATE_NOOP does in Qt code (lupdate
// reads it as that macro); the text itself stays the English source.
#define TEXT_NOOP(context, source) (::text::Translatable{context, source})
