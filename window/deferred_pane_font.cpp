/*
 * Holds a font back until the pane's first focus or drag, or until apply is called. Event filters
 * watch for those events and are removed when the font is set.
 */
#include "window/deferred_pane_font.h"

#include <QEvent>
#include <QPlainTextEdit>

DeferredPaneFont::DeferredPaneFont(QPlainTextEdit& pane, const QFont& font)
    : pane_(pane), pending_(font) {
    pane_.installEventFilter(this);
    // Drags are delivered to the viewport, which hands them on to the pane.
    pane_.viewport()->installEventFilter(this);
}

void DeferredPaneFont::apply() {
    if (!pending_) return;
    pane_.removeEventFilter(this);
    pane_.viewport()->removeEventFilter(this);
    pane_.setFont(*pending_);
    pending_.reset();
}

bool DeferredPaneFont::eventFilter(QObject* watched, QEvent* event) {
    // The font is in place before the pane handles the event.
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::DragEnter) apply();
    return QObject::eventFilter(watched, event);
}
