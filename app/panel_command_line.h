#pragma once

// The real panel's command line beyond its name: --help or --version alone is answered on standard
// output (status 0); any other word is refused in one line on standard error (status 2). Either
// way the program then ends without opening a window. Returns the exit status.
int answerPanelCommandLine(int argc, char** argv);
