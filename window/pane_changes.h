#pragma once

#include <QString>
#include <QStringView>

#include <utility>

#include "window/pane_form.h"

class QTextDocument;

// An edit of the log pane read back as an edit of the log: which characters of what the pane
// showed (its pane form, window/pane_form.h) the edit replaced, and with what.

// A change of the pane: `removed` characters at `at` replaced by `added` others, in a pane that
// was `oldLength` long. When the added characters begin with a paragraph break that ends no line,
// kept from the form of the first character the change covers, `keptBreak` says so.
struct PaneChange {
    qsizetype at;
    qsizetype removed;
    qsizetype added;
    qsizetype oldLength;
    bool keptBreak = false;
};

// The pane's characters [from, to), a paragraph end as '\n'.
QString paneCharacters(QTextDocument& document, qsizetype from, qsizetype to);

// The log's text for what the operator put into the pane: a line break is CR LF, every other
// character itself.
QString logForm(QStringView typed);
// The log's text for the characters that `change` added to the pane, less a kept paragraph break.
QString addedLogText(QTextDocument& document, const PaneChange& change);

// What the operator changed in a pane that showed the pane form of `shown`, from what its document
// reports. The report may cover more than changed, up to the document's closing paragraph end:
// what it reports alike on both sides stays, as long as the change still covers whole forms of
// characters.
PaneChange actualChange(ShownLog shown, QTextDocument& document, qsizetype position,
                        qsizetype removedCount, qsizetype addedCount);

// The characters [from, to) of `shown` whose forms a change removed; for an insertion, from == to
// is where it goes. Text typed between a lone CR's or LF's picture and its line break goes before
// the CR or LF, at the end of that line's text.
// A paragraph break that ends no line removed alone removes no character.
std::pair<qsizetype, qsizetype> shownRange(ShownLog shown, const PaneChange& change);
