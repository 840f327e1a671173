#pragma once

#include "app/replay_departures.h"

class ZAQ415XDP926;

// After each press of the window that departed from the recording: one box for the press, naming
// each of its departures once, as standard error has them.
void presentDeparturesAfterPresses(ReplayDepartures& departures, ZAQ415XDP926& window);
