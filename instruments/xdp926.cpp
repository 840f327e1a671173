/*
 * Builds output command texts from the arguments as given: byteOutputCommand(5) yields ":OUT
 * BYTE0,0,5".
 */
#include "instruments/xdp926.h"

namespace instruments {

std::string byteOutputCommand(int32_t value) {
    return ":OUT BYTE0,0," + std::to_string(value);
}

std::string lineOutputCommand(std::string_view line, int state) {
    return ":OUT " + std::string(line) + ",0," + std::to_string(state);
}

}  // namespace instruments
