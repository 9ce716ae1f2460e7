// The three kinds of message box the handlers show, each in one place.
#pragma once

#include "FloatErrors.h"
#include "Messages.h"
#include "Platform.h"

namespace tessmar {

// Information: caption "メッセージ", OK, no icon.
inline void ShowInformation(Platform &platform, const char *text) {
    platform.MessageBoxText({msg::kContext, text, {}}, msg::kCaptionMessage, kMbOk);
}

// Rejected input: caption "警告", OK and the stop icon.
inline void ShowRejection(Platform &platform, const char *text) {
    platform.MessageBoxText({msg::kContext, text, {}}, msg::kCaptionWarning, kMbOk | kMbIconError);
}

// The Yes/No question under "メッセージ"; returns the pressed button's code.
inline int AskYesNo(Platform &platform, const char *text) {
    return platform.MessageBoxText({msg::kContext, text, {}}, msg::kCaptionMessage, kMbYesNo);
}

// A file that cannot be written or read: its own caption, OK, no icon.
inline void ShowFileError(Platform &platform, const std::string &text) {
    platform.MessageBox(text, msg::kCaptionFileError, kMbOk);
}

// The same for an error: its catalogue text when it has one.
inline void ShowFileError(Platform &platform, const Error &error) {
    if (error.message() != nullptr)
        platform.MessageBoxText(*error.message(), msg::kCaptionFileError, kMbOk);
    else
        platform.MessageBox(error.what(), msg::kCaptionFileError, kMbOk);
}

} // namespace tessmar
