# Writes the Japanese texts of a Qt .ts file as rows of a C++ table, for code without Qt:
# awk -f ts-to-table.awk zaq415xdp926_ja.ts > table.cpp
# Texts without a finished translation are left out (they stay English).
function unescape(s) {
    gsub(/&lt;/, "<", s); gsub(/&gt;/, ">", s); gsub(/&quot;/, "\"", s); gsub(/&apos;/, "'", s)
    gsub(/&amp;/, "\\&", s)
    return s
}
function literal(s) {
    gsub(/\\/, "&&", s); gsub(/"/, "\\\"", s); gsub(/\n/, "\\n", s)
    return "\"" s "\""
}
# The text between <tag...> and </tag>, which may span lines; reads on from the current line.
function element(tag,    text, line) {
    text = $0
    while (text !~ ("</" tag ">")) {
        if ((getline line) <= 0) break
        text = text "\n" line
    }
    sub("^[^<]*<" tag "[^>]*>", "", text)
    sub("</" tag ">.*$", "", text)
    return unescape(text)
}
BEGIN {
    print "// Made by translations/ts-to-table.awk from translations/zaq415xdp926_ja.ts."
    print "#include \"text/japanese_texts.h\""
    print ""
    print "namespace text {"
    print ""
    print "namespace {"
    print ""
    print "constexpr TranslationRow kRows[] = {"
}
/<name>/ { context = $0; sub(/^[^<]*<name>/, "", context); sub(/<\/name>.*/, "", context) }
/<message/ { source = ""; translation = ""; finished = 0 }
/<source>/ { source = element("source") }
/<translation/ {
    finished = $0 !~ /type="(unfinished|vanished|obsolete)"/
    translation = element("translation")
}
/<\/message>/ && finished && translation != "" {
    printf "    TranslationRow{%s, %s, %s},\n", literal(context), literal(source), literal(translation)
}
END {
    print "};"
    print ""
    print "}  // namespace"
    print ""
    print "std::span<const TranslationRow> japaneseTexts() {"
    print "    return kRows;"
    print "}"
    print ""
    print "}  // namespace text"
}
