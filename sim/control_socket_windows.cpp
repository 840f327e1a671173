#include "sim/control_socket.h"

#include "text/quote_bytes.h"
#include "text/translated.h"

namespace sim {

std::unique_ptr<ControlSocket> ControlSocket::open(const std::string& path, Bench& /*bench*/,
                                                   std::string& error) {
    error = text::translated(
        TEXT_NOOP("ControlRefusal", "control socket %1: there are no control sockets on Windows"),
        {text::quoteBytes(path)});
    return nullptr;
}

}  // namespace sim
