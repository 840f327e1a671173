#pragma once

#include <QPlainTextEdit>

#include "app/write_failure_report.h"

// Shows the report's failures in the log pane too, each after the press under way, so that the
// press's own lines stay together; those said before come at once.
void showWriteFailuresIn(WriteFailureReport& report, QPlainTextEdit& pane);
