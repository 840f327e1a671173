#include <QComboBox>
#include <QFont>
#include <QGlyphRun>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QRawFont>
#include <QTextLayout>

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "tests/window/pane_rules.h"
#include "tests/window/panel_rig.h"

namespace {

// The bytes 0x00..0xFF as the replies of bare devices at addresses 3 to 7: a read takes at most
// 100 bytes and ends at LF, compared in its low 7 bits as the driver does without BIN, so one
// reply ends with 0x0A and another with 0x8A.
struct Reply {
    int address;
    int first;
    int last;
};
constexpr Reply kReplies[] = {
    {3, 0x00, 0x0A}, {4, 0x0B, 0x6E}, {5, 0x6F, 0x8A}, {6, 0x8B, 0xEE}, {7, 0xEF, 0xFF}};

std::vector<std::string> benchWords() {
    std::vector<std::string> words;
    for (const Reply& reply : kReplies) {
        std::string text = std::to_string(reply.address) + "=";
        for (int byte = reply.first; byte <= reply.last; ++byte) {
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
            text += escaped;
        }
        words.insert(words.end(), {"--reply", text});
    }
    return words;
}

QString bytes(int first, int last) {
    QString text;
    for (int byte = first; byte <= last; ++byte) text += QChar(char16_t(byte));
    return text;
}

// Whether `font` draws every character of `shown` but the line breaks as one glyph that shows: a
// glyph the face Qt took it from has (not the empty box of a missing glyph, index 0), and that
// marks the page, but for the blank. Which face that is, the font's own or one that fontconfig
// falls back to, does not matter.
testing::AssertionResult drawnVisibly(const QFont& font, const QString& shown) {
    QTextLayout layout(shown, font);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(1e7);
    layout.endLayout();
    for (int i = 0; i < shown.size(); ++i) {
        if (shown[i] == u'\n') continue;
        const QString where = QStringLiteral("U+%1 at %2").arg(shown[i].unicode(), 4, 16).arg(i);
        const QList<QGlyphRun> runs = layout.glyphRuns(i, 1);
        if (runs.size() != 1 || runs[0].glyphIndexes().size() != 1)
            return testing::AssertionFailure() << where.toStdString() << " is not one glyph";
        const QRawFont face = runs[0].rawFont();
        const quint32 glyph = runs[0].glyphIndexes()[0];
        if (glyph == 0)
            return testing::AssertionFailure()
                   << where.toStdString() << " has no glyph in " << face.familyName().toStdString();
        if (shown[i] != u' ' && face.pathForGlyph(glyph).isEmpty())
            return testing::AssertionFailure()
                   << where.toStdString() << " is blank in " << face.familyName().toStdString();
    }
    return testing::AssertionSuccess();
}

TEST(ReplyBytes, EveryByteFromAnInstrumentShowsAsAGlyphAndStaysOneCharacterInTheLog) {
    Panel panel(benchWords());
    auto* address = panel.control<QComboBox>("Combo3");
    // What the log keeps between each reply's brackets: one character for each byte.
    const QString opening = QStringLiteral("受信ステータス「");
    QString received;
    for (const Reply& reply : kReplies) {
        address->setCurrentIndex(reply.address);
        const QString log = panel.press("Command3(0)");
        const qsizetype start = log.indexOf(opening) + opening.size();
        received += log.mid(start, log.indexOf(u'」', start) - start);
    }
    ASSERT_EQ(received, bytes(0x00, 0xFF));

    // The pane shows the replies one after another, each between its brackets, in its form.
    const QPlainTextEdit& pane = *panel.window.logPane();
    const QString shownLog = paneText(pane);
    qsizetype from = 0;
    for (const Reply& reply : kReplies) {
        const QString one = QStringLiteral("受信ステータス「") +
                            paneShowing(bytes(reply.first, reply.last)) + QStringLiteral("」\n");
        from = shownLog.indexOf(one, from);
        ASSERT_GE(from, 0) << "the reply of address " << reply.address;
    }
    const QString shown = paneShowing(received);
    EXPECT_TRUE(drawnVisibly(pane.font(), shown));
    EXPECT_TRUE(drawnVisibly(pane.font(), shownLog));

    // The check sees a missing glyph: without falling back to other faces, the pane's face lacks
    // the control pictures.
    QFont unmerged = pane.font();
    unmerged.setStyleStrategy(QFont::NoFontMerging);
    EXPECT_FALSE(drawnVisibly(unmerged, paneShowing(bytes(0x00, 0x1F))));
    // And a blank one: the no-break space, which the pane shows as ㉜ for that reason.
    EXPECT_FALSE(drawnVisibly(pane.font(), QStringLiteral("\u00A0")));
}

}  // namespace
