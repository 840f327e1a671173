/*
 * Checks that a text pane takes on the families of logFont() once a PlainTextLogBox is built on
 * it, and at which moment. The first test fires four triggers, each on a fresh empty pane with its
 * own box, and compares the families right after. The second gives the pane its text before the
 * box exists and expects the font from construction alone.
 */
#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QFocusEvent>
#include <QMimeData>
#include <QPlainTextEdit>

#include <functional>

#include <gtest/gtest.h>

#include "window/fonts.h"
#include "window/log.h"
#include "window/plain_text_log_box.h"

namespace {

// The pane has the log's font by the time anything in it depends on the font: its first text, the
// caret that focus shows, the drop caret of a drag.
TEST(PaneFont, IsTheLogsFontBeforeTheFirstTextCaretOrDropShows) {
    const struct {
        const char* name;
        std::function<void(QPlainTextEdit&, PlainTextLogBox&)> use;
    } uses[] = {
        {"the log's first text",
         [](QPlainTextEdit&, PlainTextLogBox& box) { LogAppend(box, QStringLiteral("x")); }},
        {"the first focus",
         [](QPlainTextEdit& pane, PlainTextLogBox&) {
             // Sent straight to the pane, so its handler runs before the comparison and the test
             // needs neither a shown window nor real keyboard focus.
             QFocusEvent focus(QEvent::FocusIn, Qt::TabFocusReason);
             QCoreApplication::sendEvent(&pane, &focus);
         }},
        {"the first drag over it",
         [](QPlainTextEdit& pane, PlainTextLogBox&) {
             QMimeData data;
             data.setText(QStringLiteral("x"));
             QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton,
                                   Qt::NoModifier);
             // A QPlainTextEdit takes drags through its viewport, so the event goes there and not
             // to the pane itself.
             QCoreApplication::sendEvent(pane.viewport(), &enter);
         }},
        {"text the operator puts in",
         [](QPlainTextEdit& pane, PlainTextLogBox&) {
             pane.insertPlainText(QStringLiteral("typed"));
         }},
    };
    const QStringList logFamilies = logFont().families();
    for (const auto& use : uses) {
        SCOPED_TRACE(use.name);
        QPlainTextEdit pane;
        PlainTextLogBox box(pane);
        use.use(pane, box);
        EXPECT_EQ(pane.font().families(), logFamilies);
    }
}

TEST(PaneFont, APaneThatHoldsTextAlreadyGetsTheFontAtOnce) {
    QPlainTextEdit pane;
    pane.setPlainText(QStringLiteral("before the log"));
    PlainTextLogBox box(pane);
    EXPECT_EQ(pane.font().families(), logFont().families());
}

}  // namespace
