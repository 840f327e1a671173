#include "sim/bench_options.h"

#include <string_view>

#include "gpib/calls.h"
#include "gpib/driver.h"
#include "gpib/driver_names.h"
#include "sim/text_parsing.h"
#include "text/quote_bytes.h"

namespace sim {
namespace {

std::optional<int> parseAddress(std::string_view text) {
    const std::optional<int> address = parseDigits(text);
    if (!address || *address > gpib::kHighestAddress) return std::nullopt;
    return address;
}

// Applies the words one by one to the options; the first bad word ends the reading.
class Reader {
public:
    explicit Reader(const std::vector<std::string>& args) : args_(args) {}

    ParsedOptions read() {
        for (next_ = 0; next_ < args_.size() && parsed_.error.empty() && !stopped();)
            readWord(args_[next_++]);
        if (parsed_.error.empty() && !stopped()) checkPlacement();
        return parsed_;
    }

private:
    void readWord(std::string_view word) {
        std::string_view name = word;
        std::optional<std::string_view> attached;
        if (const std::size_t equals = word.find('=');
            word.starts_with("--") && equals != std::string_view::npos) {
            name = word.substr(0, equals);
            attached = word.substr(equals + 1);
        }
        if (name == "--trace") {
            readTrace(attached);
            return;
        }
        if (bool* flag = flagNamed(name)) {
            if (attached)
                fail("unexpected value for " + std::string(name) + ": " +
                     text::quoteBytes(*attached));
            else
                *flag = true;
            return;
        }
        if (name != "--zaq" && name != "--xdp" && name != "--reply" && name != "--fault" &&
            name != "--replay" && name != "--log") {
            fail("unknown option: " + text::quoteBytes(word));
            return;
        }
        if (!attached && next_ == args_.size()) {
            fail("missing value for " + std::string(name));
            return;
        }
        const std::string_view value = attached ? *attached : std::string_view(args_[next_++]);
        if (name == "--zaq")
            readPlace(name, value, parsed_.options.zaqAddress);
        else if (name == "--xdp")
            readPlace(name, value, parsed_.options.xdpAddress);
        else if (name == "--reply")
            readReply(value);
        else if (name == "--replay")
            readFile(name, value, parsed_.replayFile.emplace());
        else if (name == "--log")
            readFile(name, value, parsed_.logFile.emplace());
        else
            readFault(value);
        if (name != "--replay" && name != "--log") shapesBench_ = true;
    }

    // --trace takes a file when the next word is one: a word that begins with "--" is the next
    // option.
    void readTrace(std::optional<std::string_view> attached) {
        BenchOptions& options = parsed_.options;
        options.trace = true;
        shapesBench_ = true;
        if (!attached && next_ < args_.size() && !std::string_view(args_[next_]).starts_with("--"))
            attached = args_[next_++];
        if (attached) readFile("--trace", *attached, options.traceFile);
    }

    void readFile(std::string_view name, std::string_view value, std::string& file) {
        if (value.empty())
            fail("empty file name for " + std::string(name));
        else
            file = value;
    }

    bool* flagNamed(std::string_view name) {
        if (name == "--real-time") return &parsed_.options.realTime;
        if (name == "--help") return &parsed_.help;
        if (name == "--version") return &parsed_.version;
        return nullptr;
    }

    void readPlace(std::string_view name, std::string_view value, std::optional<int>& address) {
        if (value == "none") {
            address.reset();
            return;
        }
        address = parseAddress(value);
        if (!address) fail("bad address in " + std::string(name) + ": " + text::quoteBytes(value));
    }

    void readReply(std::string_view value) {
        const std::size_t equals = value.find('=');
        if (equals == std::string_view::npos) {
            fail("missing '=' in --reply: " + text::quoteBytes(value));
            return;
        }
        const std::string_view addressText = value.substr(0, equals);
        const std::string_view replyText = value.substr(equals + 1);
        const std::optional<int> address = parseAddress(addressText);
        if (!address) {
            fail("bad address in --reply: " + text::quoteBytes(addressText));
            return;
        }
        std::optional<std::string> reply = text::decodeEscapes(replyText);
        if (!reply) {
            fail("bad escape in --reply: " + text::quoteBytes(replyText));
            return;
        }
        parsed_.options.replies[*address] = std::move(*reply);
    }

    void readFault(std::string_view value) {
        const std::size_t equals = value.find('=');
        if (equals == std::string_view::npos) {
            fail("missing '=' in --fault: " + text::quoteBytes(value));
            return;
        }
        std::string_view call = value.substr(0, equals);
        const std::string_view code = value.substr(equals + 1);
        Fault fault;
        if (const std::size_t hash = call.find('#'); hash != std::string_view::npos) {
            const std::string_view number = call.substr(hash + 1);
            const std::optional<int> nth = parseDigits(number);
            if (!nth || *nth < 1) {
                fail("bad call number in --fault: " + text::quoteBytes(number));
                return;
            }
            fault.nth = *nth;
            call = call.substr(0, hash);
        }
        const std::optional<gpib::Call> faultyCall = gpib::callNamed(call);
        if (!faultyCall) {
            fail("unknown call in --fault: " + text::quoteBytes(call));
            return;
        }
        fault.call = *faultyCall;
        if (code == "TIMO") {
            fault.timoOnly = true;
        } else {
            const std::optional<int> named = gpib::errorCode(code);
            if (!named) {
                fail("unknown error in --fault: " + text::quoteBytes(code));
                return;
            }
            fault.code = *named;
        }
        parsed_.options.faults.push_back(std::move(fault));
    }

    void checkPlacement() {
        const BenchOptions& options = parsed_.options;
        if (parsed_.replayFile && shapesBench_) {
            fail(
                "--replay takes no other bench option but --real-time: the recording is the "
                "bench");
            return;
        }
        if (options.zaqAddress && options.zaqAddress == options.xdpAddress)
            fail("two instruments at address " + std::to_string(*options.zaqAddress));
    }

    // --help and --version end the reading: the program answers them and starts nothing.
    bool stopped() const { return parsed_.help || parsed_.version; }

    void fail(std::string message) { parsed_.error = std::move(message); }

    const std::vector<std::string>& args_;
    std::size_t next_ = 0;
    ParsedOptions parsed_;
    bool shapesBench_ = false;  // an option other than --replay, --log and --real-time was given
};

}  // namespace

ParsedOptions parseBenchOptions(const std::vector<std::string>& args) {
    return Reader(args).read();
}

std::string benchUsage() {
    return R"(Options of the simulated GPIB bench:
  --zaq ADDR|none        put the ZAQ-415 analog module at address ADDR, 0..30 (default 1), or
                         leave it out with none
                           e.g. --zaq 5
  --xdp ADDR|none        put the XDP-926 digital module at address ADDR, 0..30 (default 2), or
                         leave it out with none
                           e.g. --xdp none
  --reply ADDR=TEXT      the device at ADDR answers every query with TEXT exactly, escapes \r \n
                         \t \\ \xHH allowed (with no instrument at ADDR, a bare device is put there)
                           e.g. --reply '2=IN255\r\n'
  --fault CALL[#N]=CODE  the Nth call of CALL since the start (every call, without #N) fails with
                         the iberr CODE: EDVR ECIC ENOL EADR EARG ESAC EABO ENEB EDMA EOIP ECAP
                         EFSO EBUS ESTB ESRQ ETAB (EABO also sets TIMO); or, with CODE TIMO, the
                         call takes effect and TIMO is added to its status. CALL is one of ibdev
                         ibeos ibtmo ibconfig ibsic ibonl ibwrt ibrd ibln ibrsp ibclr ibwait
                           e.g. --fault ibrd#2=EABO
  --real-time            timeouts wait their real length and transfers take bus time (without it
                         the bench answers at once)
                           e.g. --real-time
  --trace [FILE]         one line for every driver call, appended to FILE, or on standard error
                         without one: its number, start and duration in microseconds, thread,
                         arguments and bytes, result, ibsta, iberr and ibcntl (a word after
                         --trace that begins with -- is the next option)
                           e.g. --trace bench.trace
  --replay FILE          the bench answers as the trace FILE recorded: each call as recorded gets
                         the recorded result, status and bytes; a call that departs from it, and
                         every call past its end, fails (ERR, EDVR) with one line on standard
                         error naming the trace's line. Takes no other option but --real-time,
                         with which each call takes its recorded duration, and --log
                           e.g. --replay bench.trace
  --log FILE             append every text the panel logs to FILE, UTF-8, exactly as logged and
                         never cut, flushed at the end of each press
                           e.g. --log panel.log
  --help                 print this text and stop
                           e.g. --help
  --version              print the program's version and stop
                           e.g. --version
Each option may be written --opt VALUE or --opt=VALUE; options combine, e.g. --xdp 5 --trace
libgpib-sim.so, the same bench behind the driver's C calls, reads the same words but --help,
--version, --replay and --log from the environment variable GPIB_SIM_OPTIONS, e.g.
GPIB_SIM_OPTIONS='--xdp none --trace'.
)";
}

}  // namespace sim
