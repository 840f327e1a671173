/*
 * Words a step's outcome from its status: bus::statusFailed picks the text, and `more` follows
 * "done" directly, so it must bring its own space or punctuation. After a failure `more` is
 * dropped.
 */
#include "app/step_line.h"

#include "bus/cycle.h"
#include "text/translated.h"

std::string stepLine(const bus::MGPNI& gp, const std::string& name, uint16_t status,
                     const std::string& more) {
    using text::translated;
    return "  " + (bus::statusFailed(status) ? translated(TEXT_NOOP("BusTool", "%1: %2 failed"),
                                                          {name, gp.GpStatusText()})
                                             : translated(TEXT_NOOP("BusTool", "%1: %2 done%3"),
                                                          {name, gp.GpStatusText(), more}));
}
