#pragma once

namespace gpib {

// Where the two modules stand until the operator or an option says otherwise: the panel's address
// lists select these at startup, and the simulated bench puts its modules there.
constexpr int kZaqDefaultAddress = 1;
constexpr int kXdpDefaultAddress = 2;

}  // namespace gpib
