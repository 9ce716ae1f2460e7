// Base of the errors for which a file is refused as a whole: it cannot be
// read, it is larger than any file the program writes, or its settings are
// unknown or unusable. Each is shown to the user as a file error with its
// own message, and nothing held changes.
#pragma once

#include "FloatErrors.h"

namespace tessmar {

class FileRefusedError : public Error {
  public:
    using Error::Error;
};

} // namespace tessmar
