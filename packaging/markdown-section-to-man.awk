# Prints one "## " section of a Markdown file as man(7) text, for a manual page to include.
# Usage: awk -v section='Reading the log' -f markdown-section-to-man.awk README.md
# Knows the Markdown the section uses: paragraphs, "- " items (continued by lines indented two
# spaces), pipe tables (inside an item too), fenced code blocks, "### " headings, `code`, **bold**
# and [text](link). A table's last column wraps. Tables need tbl: the page's first line must be '\" t.

function escapeRoff(text) {
    gsub(/\\/, "\\\\e", text)
    return text
}

# Keeps a line that starts with a control character from being read as a request.
function guardLine(text) {
    if (text ~ /^[.']/) return "\\&" text
    return text
}

function inline(text,    out, span) {
    text = escapeRoff(text)
    gsub(/\*\*/, "\001", text)
    while (match(text, /\001[^\001]*\001/)) {
        span = substr(text, RSTART + 1, RLENGTH - 2)
        text = substr(text, 1, RSTART - 1) "\\fB" span "\\fR" substr(text, RSTART + RLENGTH)
    }
    while (match(text, /\[[^]]*\]\([^)]*\)/)) {
        span = substr(text, RSTART + 1, RLENGTH)
        sub(/\]\(.*/, "", span)
        text = substr(text, 1, RSTART - 1) span substr(text, RSTART + RLENGTH)
    }
    out = ""
    while (match(text, /`[^`]*`/)) {
        span = substr(text, RSTART + 1, RLENGTH - 2)
        gsub(/-/, "\\-", span)
        out = out substr(text, 1, RSTART - 1) "\\fB" span "\\fR"
        text = substr(text, RSTART + RLENGTH)
    }
    return out text
}

function tableCells(line,    count, i, cells, row) {
    sub(/^[ ]*\|/, "", line)
    sub(/\|[ ]*$/, "", line)
    count = split(line, cells, "|")
    row = ""
    for (i = 1; i <= count; ++i) {
        gsub(/^[ ]+|[ ]+$/, "", cells[i])
        row = row (i > 1 ? "\t" : "") (i == count ? "T{\n" inline(cells[i]) "\nT}" : inline(cells[i]))
    }
    columns = count
    return row
}

# The last column takes the width left and wraps its text.
function format(style,    i, layout) {
    layout = ""
    for (i = 1; i <= columns; ++i) layout = layout (i > 1 ? " " : "") style (i == columns ? "x" : "")
    return layout
}

function endTable() {
    if (tableRows == 0) return
    print ".TS"
    print format("lB")
    print format("l") "."
    print tableHeader
    printf "%s", tableBody
    print ".TE"
    tableRows = 0
    tableBody = ""
}

BEGIN {
    if (section == "") {
        print "markdown-section-to-man.awk: no section given" > "/dev/stderr"
        exit 2
    }
}

$0 == "## " section { inSection = 1; found = 1; next }
inSection && /^## / { inSection = 0 }
!inSection { next }

inCode && /^[ ]*```/ { inCode = 0; print ".fi"; print ".RE"; next }
inCode { print guardLine(escapeRoff($0)); next }
/^[ ]*```/ { endTable(); inCode = 1; print ".PP"; print ".RS 4"; print ".nf"; next }

/^[ ]*\|/ {
    if ($0 ~ /^[ ]*\|[ :|-]+\|[ ]*$/) next
    if (tableRows++ == 0) tableHeader = tableCells($0)
    else tableBody = tableBody tableCells($0) "\n"
    next
}
{ endTable() }

/^$/ { blank = 1; next }
/^### / { print ".SS " inline(substr($0, 5)); inItem = 0; blank = 0; next }
/^- / { print ".IP \\(bu 2"; print guardLine(inline(substr($0, 3))); inItem = 1; blank = 0; next }
inItem && /^  / && !blank { sub(/^  /, ""); print guardLine(inline($0)); next }
inItem && /^  / { sub(/^  /, ""); print ".IP"; print guardLine(inline($0)); blank = 0; next }
{
    if (blank || !started) { print ".PP"; inItem = 0 }
    print guardLine(inline($0))
    blank = 0
    started = 1
}

END {
    endTable()
    if (!found) {
        print "markdown-section-to-man.awk: no section \"## " section "\"" > "/dev/stderr"
        exit 1
    }
}
