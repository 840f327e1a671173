// The panel on the simulated bench. The command line configures the bench, not the panel.
#include <QApplication>

#include <iostream>
#include <string>
#include <vector>

#include "bus/mgpni.h"
#include "sim/bench.h"
#include "sim/bench_options.h"
#include "window/zaq415xdp926.h"

int main(int argc, char** argv)
{
    const sim::ParsedOptions parsed = sim::parseBenchOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (parsed.help) {
        std::cout << sim::benchUsage();
        return 0;
    }
    if (!parsed.error.empty()) {
        std::cerr << "zaq415xdp926-sim: " << parsed.error << " (see --help)\n";
        return 2;
    }
    // Qt sees no arguments: every word on the command line is the bench's.
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    sim::Bench bench(parsed.options);
    bus::MGPNI gp(bench);
    ZAQ415XDP926 window(gp);
    window.show();
    return app.exec();
}
