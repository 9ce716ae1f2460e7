#include "StateRecord.h"

namespace tessmar {

std::ostream &operator<<(std::ostream &out, HeldData held) {
    // For a test's report of a state, never shown to a user.
    return out << (held == HeldData::Results ? "results held" : "no results held"); // not shown
}

std::ostream &operator<<(std::ostream &out, DiscardAnswer answer) {
    switch (answer) {
    case DiscardAnswer::Yes:
        return out << "Yes";
    case DiscardAnswer::No:
        return out << "No";
    case DiscardAnswer::None:
        break;
    }
    return out << "no answer"; // not shown
}

} // namespace tessmar
