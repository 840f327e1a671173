#pragma once

#include <functional>
#include <string>
#include <vector>

#include "gpib/driver.h"
#include "gpib/trace_writer.h"

namespace gpib {

// Passes every call on to another driver unchanged and writes its trace line as it returns: the
// arguments, the bytes moved, what it returned and the status the driver then reports.
class TracingDriver : public Driver {
public:
    TracingDriver(Driver& driver, TraceWriter& trace) : driver_(driver), trace_(trace) {}

    int ibdev(int boardIndex, int pad, int sad, int tmo, int eot, int eos) override;
    int ibeos(int ud, int eos) override;
    int ibtmo(int ud, int tmo) override;
    int ibconfig(int ud, int option, int value) override;
    int ibsic(int ud) override;
    int ibonl(int ud, int online) override;
    int ibwrt(int ud, const void* buffer, long count) override;
    int ibrd(int ud, void* buffer, long count) override;
    std::optional<int> ibln(int ud, int pad, int sad, short* listener) override;
    std::optional<int> ibrsp(int ud, char* statusByte) override;
    std::optional<int> ibclr(int ud) override;
    std::optional<int> ibwait(int ud, int mask) override;

    int ibsta() const override { return driver_.ibsta(); }
    int iberr() const override { return driver_.iberr(); }
    long ibcntl() const override { return driver_.ibcntl(); }

private:
    // The bytes a call moved, told from the status it left.
    using MovedBytes = std::function<std::string(const CallStatus& status)>;
    // Runs the call and writes its line.
    int traced(Call call, std::vector<long> arguments, const std::function<int()>& run,
               const MovedBytes& moved = {});
    // The same for an optional call: a driver without it was asked nothing, and nothing is
    // traced. `stored` gives what the call stored in the caller's variable, once it has returned.
    std::optional<int> tracedOptional(Call call, std::vector<long> arguments,
                                      const std::function<std::optional<int>()>& run,
                                      const std::function<long()>& stored = {});

    Driver& driver_;
    TraceWriter& trace_;
};

}  // namespace gpib
