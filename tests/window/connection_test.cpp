#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "bus/mgpni.h"
#include "sim/bench.h"
#include "sim/bench_options.h"
#include "tests/window/string_log_box.h"
#include "window/connection.h"
#include "window/log_texts.h"

namespace {

using namespace logtext;

const QString kOk = QStringLiteral("STA:&H100< CMPL > err:&H0");

// A bench built from command-line words, the bus layer on it, and a connection logging to a string.
struct Rig {
    explicit Rig(const std::vector<std::string>& words = {})
        : bench(parsed(words)), gp(bench), connection(gp, log) {
        bench.setTraceSink(
            [this](const std::string& line) { trace.push_back(line.substr(0, line.find(" = "))); });
    }
    static sim::BenchOptions parsed(const std::vector<std::string>& words) {
        sim::ParsedOptions p = sim::parseBenchOptions(words);
        EXPECT_EQ(p.error, "");
        return p.options;
    }

    sim::Bench bench;
    bus::MGPNI gp;
    StringLogBox log;
    Connection connection;
    std::vector<std::string> trace;  // each call as "name(args)"
};

QString preamble(const QString& model, const QString& address) {
    return CrLf + model + address + CrLf + PcAddress + "0" + CrLf;
}

QString opened() {
    return InitStart + kOk + Done + CrLf + TimeoutStart + Done + CrLf + ClearStart + Done + CrLf;
}

struct OpenCase {
    const char* name;
    std::vector<std::string> bench;
    QString logAfterOpen;  // what DevOpen adds after the address lines
    bool opens;
};

TEST(DevOpen, LogsEachStepAndStopsAtTheFirstFailure) {
    const std::vector<OpenCase> cases = {
        {"every step succeeds", {}, opened(), true},
        {"the board cannot be opened",
         {"--fault", "ibdev#1=ENEB"},
         InitStart + "STA:&H8100< ERR CMPL > err:ENEB<No GPIB board>" + Failed + CrLf,
         false},
        {"the device cannot be configured",
         {"--fault", "ibconfig#4=EARG"},
         InitStart + "STA:&H8100< ERR CMPL > err:EARG<Invalid argument>" + Failed + CrLf,
         false},
        {"the timeout is refused",
         {"--fault", "ibtmo=EARG"},
         InitStart + kOk + Done + CrLf + TimeoutStart + Failed + CrLf,
         false},
        {"interface clear times out",
         {"--fault", "ibsic=EABO"},
         InitStart + kOk + Done + CrLf + TimeoutStart + Done + CrLf + ClearStart + Failed + CrLf,
         false},
    };
    for (const OpenCase& c : cases) {
        SCOPED_TRACE(c.name);
        Rig rig(c.bench);
        rig.connection.LogAddresses(ZaqAddress, QStringLiteral(" 1"));
        const uint16_t status = rig.connection.DevOpen(0, 1);
        EXPECT_EQ((status & bus::kFailMask) == 0, c.opens);
        EXPECT_EQ(rig.log.text(), preamble(ZaqAddress, QStringLiteral(" 1")) + c.logAfterOpen);
        EXPECT_EQ(rig.connection.DevList[0], 1);
        EXPECT_EQ(rig.connection.DevList[1], -1);
    }
}

TEST(DevClose, TakesEverythingOfflineAndLogsTheStatus) {
    Rig rig;
    rig.connection.DevOpen(0, 2);
    rig.connection.DevClose();
    EXPECT_EQ(rig.log.text(), opened() + CloseStart + kOk + CrLf);
    EXPECT_TRUE(rig.bench.onlineDescriptors().empty());
}

TEST(Connection, OneRequestMakesTheDriverCallsInOrder) {
    Rig rig;
    rig.connection.LogAddresses(XdpAddress, QStringLiteral(" 2"));
    rig.connection.DevOpen(0, 2);
    rig.gp.GpWrite(rig.connection.DevList[0], ":INPUT? BYTE0");
    std::string reply(100, ' ');
    int32_t count = 100;
    rig.gp.GpRead(rig.connection.DevList[0], reply, count);
    rig.connection.DevClose();
    const std::vector<std::string> expected = {
        "ibdev(0, 0, 0, 11, 1, 2061)",
        "ibeos(16, 1034)",
        "ibconfig(0, 7, 0)",
        "ibconfig(0, 12, 1)",
        "ibconfig(0, 13, 1)",
        "ibdev(0, 2, 0, 11, 1, 2061)",
        "ibeos(17, 1034)",
        "ibconfig(17, 6, 1)",
        "ibtmo(17, 12)",
        "ibsic(0)",
        R"(ibwrt(17, ":INPUT? BYTE0", 13))",
        R"(ibrd(17, "IN0\r\n", 100))",
        "ibonl(16, 0)",
        "ibonl(17, 0)",
    };
    EXPECT_EQ(rig.trace, expected);
}

TEST(DevOpen, TheBoardsOwnAddressGivesTheTimeoutToTheBoardEntry) {
    Rig rig;
    rig.connection.DevOpen(0, 0);
    EXPECT_EQ(rig.log.text(), opened());
    EXPECT_EQ(rig.gp.GpHostEntry.TimeoutMs, 3000);
    EXPECT_EQ(rig.gp.GpDevices[0].TimeoutMs, 1000);
    EXPECT_EQ(rig.trace.at(8), "ibtmo(16, 12)");
}

TEST(DevOpen, AFailedCloseOfTheBusLeftOnlineFailsTheNextOpen) {
    Rig rig({"--fault", "ibonl#1=EDVR"});
    rig.connection.DevOpen(0, 1);  // an action that then failed: no DevClose
    rig.log.removeHead(rig.log.length());
    const uint16_t status = rig.connection.DevOpen(0, 1);
    EXPECT_NE(status & bus::kFailMask, 0);
    EXPECT_EQ(rig.log.text(),
              InitStart + "STA:&H8100< ERR CMPL > err:EDVR<DOS Error>" + Failed + CrLf);
    // The one after it opens afresh.
    rig.log.removeHead(rig.log.length());
    EXPECT_EQ(rig.connection.DevOpen(0, 1) & bus::kFailMask, 0);
    EXPECT_EQ(rig.log.text(), opened());
}

}  // namespace
