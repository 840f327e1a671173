#pragma once

#include <memory>
#include <string>

#include "sim/bench.h"

namespace sim {

// The bench's control lines (sim/control_line.h) taken from a local socket: each line a client
// sends is carried out on the bench and answered on a line of its own, clients served side by
// side by a thread of the socket's own. The socket file is the user's alone (mode 0600), made in
// a folder the user owns and no one else can write, and removed when the socket is closed. On
// Windows it is a named pipe, \\.\pipe\NAME, that only the user who made it may open.
class ControlSocket {
public:
    // The socket at `path`, serving `bench`, which must outlive it; nullptr with a one-line
    // `error` when the path already exists (a link too, even a dangling one), its folder is not
    // the user's or others can write it, or the socket cannot be made.
    static std::unique_ptr<ControlSocket> open(const std::string& path, Bench& bench,
                                               std::string& error);

    // Stops serving and removes the socket file.
    virtual ~ControlSocket() = default;

    // Removes the socket file while the socket still serves those connected: what a process that
    // never closes the socket does as it ends.
    virtual void removeFile() = 0;
};

}  // namespace sim
