/*
 * Extracts the number from an instrument's reply.
 */
#include "instruments/reads.h"

#include <algorithm>

#include "numbers/numbers.h"

namespace instruments {

std::optional<int32_t> replyNumber(Quantity quantity, std::string_view reply) {
    // Without the min, substr would throw on a one-character InputPort reply.
    const std::size_t skipped = std::min(queryFor(quantity).skippedCharacters, reply.size());
    return readInt32(reply.substr(skipped), kReplyBlanks);
}

}  // namespace instruments
