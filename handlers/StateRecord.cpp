#include "StateRecord.h"

namespace tessmar {

std::ostream &operator<<(std::ostream &out, HeldData held) {
    return out << (held == HeldData::Results ? "results held" : "no results held");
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
    return out << "no answer";
}

} // namespace tessmar
