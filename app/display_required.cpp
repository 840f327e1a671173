/*
 * Watches the building of the QApplication through Qt's message handler. The constructor checks
 * the environment and then installs holdOrEnd, which stores ordinary messages and ends the program
 * on a fatal one; applicationStands puts the earlier handler back and replays the store. The state
 * lies in file-level variables because a Qt message handler is a plain function with no object
 * behind it.
 */
#include "app/display_required.h"

#include <QtGlobal>

#ifndef Q_OS_WIN
#include <QString>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "app/program_texts.h"
#include "text/quote_bytes.h"

namespace {

// Only the pointer is kept, so the name must stay valid until applicationStands.
const char* watchedProgram = nullptr;
QtMessageHandler previousHandler = nullptr;
// A message and its context; the context's strings are Qt's own literals, which outlive it.
struct HeldMessage {
    QtMsgType type;
    const char* file;
    int line;
    const char* function;
    const char* category;
    QString text;
};
std::vector<HeldMessage> heldMessages;

// The variables that name the display, as NAME=value, those that are set, comma-separated.
QString displayNames() {
    QString names;
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        if (!qEnvironmentVariableIsSet(name)) continue;
        if (!names.isEmpty()) names += QStringLiteral(", ");
        names += QString::fromUtf8(name) + '=' +
                 QString::fromStdString(text::escapeBytes(qgetenv(name).toStdString()));
    }
    return names;
}

[[noreturn]] void endWithoutDisplay(const QString& line) {
    // arg replaces every %1, so one call puts the program's name both at the front and after
    // xvfb-run.
    std::fprintf(stderr, "%s\n", line.arg(QString::fromUtf8(watchedProgram)).toStdString().c_str());
    std::fflush(stderr);
    // Qt may be half built: nothing of it is torn down.
    std::_Exit(1);
}

void holdOrEnd(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type != QtFatalMsg) {
        heldMessages.push_back(
            {type, context.file, context.line, context.function, context.category, message});
        return;
    }
    // Qt aborts once the handler of a fatal message returns, so this call must not return. The
    // two-argument arg fills both places in one pass: %1 is put back as itself for
    // endWithoutDisplay to fill, and %2 gets the display's names.
    endWithoutDisplay(
        programText("DisplayRequired", QT_TRANSLATE_NOOP("DisplayRequired",
                                                         "%1: cannot open its window: no display "
                                                         "could be opened with %2. To run it on a "
                                                         "virtual screen: xvfb-run %1"))
            .arg(QStringLiteral("%1"), displayNames()));
}

}  // namespace

DisplayRequired::DisplayRequired(const char* program) {
    watchedProgram = program;
    if (displayNames().isEmpty())
        endWithoutDisplay(programText(
            "DisplayRequired",
            QT_TRANSLATE_NOOP("DisplayRequired",
                              "%1: cannot open its window: there is no display (neither DISPLAY "
                              "nor WAYLAND_DISPLAY is set). To run it on a virtual screen: "
                              "xvfb-run %1")));
    previousHandler = qInstallMessageHandler(holdOrEnd);
}

void DisplayRequired::applicationStands() {
    // The earlier handler comes back before the replay, or holdOrEnd would store the messages
    // again.
    qInstallMessageHandler(previousHandler);
    for (const HeldMessage& held : std::exchange(heldMessages, {}))
        qt_message_output(held.type,
                          QMessageLogContext(held.file, held.line, held.function, held.category),
                          held.text);
}

#else

DisplayRequired::DisplayRequired(const char*) {}
void DisplayRequired::applicationStands() {}

#endif
