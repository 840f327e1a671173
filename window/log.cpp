/*
 * Appends at a log box's end after trimming it: 9001 characters become 8002, 9000 stay.
 */
#include "window/log.h"

void LogTrim(LogBox& box) {
    qsizetype n = box.length();
    if (n > kLogLimit) {
        box.removeHead(kLogCut);
        n = box.length();
    }
    box.setCaret(n);
}

void LogAppend(LogBox& box, const QString& text) {
    LogTrim(box);
    box.replaceSelection(text);
    box.setCaret(box.length());
}
