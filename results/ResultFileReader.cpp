#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "Extended.h"
#include "Messages.h"
#include "NumberText.h"
#include "ResultFile.h"

namespace tessmar {

FileOpenError::FileOpenError()
    : FileRefusedError(MessageText{msg::kContext, msg::kFileError, {}}) {}

FileTooLargeError::FileTooLargeError()
    : FileRefusedError(MessageText{
          msg::kContext, msg::kFileTooLargeFormat, {IntToStr(kLargestResultFileBytes)}}) {}

SettingsTooLargeError::SettingsTooLargeError()
    : FileRefusedError(MessageText{
          msg::kContext, msg::kSettingsTooLargeFormat, {IntToStr(kLongestTrailerBytes)}}) {}

namespace {

// Walks the file's bytes as the reader sees them, chunk by chunk: carriage
// returns do not exist, so CR LF and LF line ends read alike. Nothing longer
// than a number is ever collected, so a huge line or a file of NUL bytes
// costs no more memory than a valid one.
class Cursor {
  public:
    explicit Cursor(const ByteSource &source) : source_(source) {}

    // The next line without its line end; "" once the file has ended.
    // `ended` tells whether a line end closed it.
    std::string Line(bool &ended) {
        std::string line;
        ended = false;
        while (Fill()) {
            const char c = chunk_[pos_++];
            if (c == '\n') {
                ended = true;
                break;
            }
            if (c == '\r') continue;
            if (line.size() > kLongestNumberText) throw ConvertError(line);
            line.push_back(c);
        }
        return line;
    }

    // The next run of characters between blanks, tabs and line ends. Raises
    // TruncatedDataError when there is none or it runs into the end of the
    // file, and ConvertError as soon as a byte cannot belong to a number.
    std::string Number() {
        while (Fill() && IsSeparator(chunk_[pos_]))
            ++pos_;
        std::string token;
        bool number = true;
        while (Fill() && !IsSeparator(chunk_[pos_]) && token.size() <= kLongestNumberText) {
            const char c = chunk_[pos_++];
            token.push_back(c);
            number = number && CanBelongToNumber(c);
        }
        // The message names the whole word where it is short; reading stops there.
        if (!number || token.size() > kLongestNumberText) throw ConvertError(token);
        if (token.empty() || !Fill()) throw TruncatedDataError();
        return token;
    }

    // The rest of the file, up to the largest trailer a result file has.
    std::string Rest() {
        std::string rest;
        while (Fill()) {
            const std::size_t take =
                std::min(chunk_.size() - pos_, kLongestTrailerBytes + 1 - rest.size());
            rest.append(chunk_.substr(pos_, take));
            pos_ += take;
            if (rest.size() > kLongestTrailerBytes) throw SettingsTooLargeError();
        }
        return rest;
    }

  private:
    // True while there is a byte at pos_.
    bool Fill() {
        while (pos_ >= chunk_.size()) {
            if (ended_) return false;
            chunk_ = source_();
            pos_ = 0;
            if (chunk_.empty()) ended_ = true;
        }
        return true;
    }

    static bool IsSeparator(char c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
    }

    static bool CanBelongToNumber(char c) {
        return (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.' || c == 'e' || c == 'E';
    }

    const ByteSource &source_;
    std::string_view chunk_;
    std::size_t pos_ = 0;
    bool ended_ = false;
};

// A header line that the file ends in the middle of is a truncated file,
// unless what is there is no number at all.
long double ReadHeaderNumber(Cursor &cursor) {
    bool ended = false;
    const std::string line = cursor.Line(ended);
    const long double value = StrToFloat(line);
    if (!ended) throw TruncatedDataError();
    return value;
}

double ReadHeaderValue(Cursor &cursor) {
    return StoreDouble(ReadHeaderNumber(cursor));
}

double ReadDataValue(Cursor &cursor) {
    return StoreDouble(StrToFloat(cursor.Number()));
}

// Largest row index the reader accepts: the rows are counted in 32 bits.
constexpr std::int64_t kRowIndexLimit = INT32_MAX;

} // namespace

ResultFileContents ParseResultFile(const ByteSource &source, ParameterSet &s) {
    Cursor cursor(source);
    ResultFileContents contents;
    contents.lastIndex = ReadHeaderValue(cursor);
    for (double ParameterSet::*field :
         {&ParameterSet::Ed1, &ParameterSet::Ed2, &ParameterSet::Ea1, &ParameterSet::Ea2,
          &ParameterSet::Nd1, &ParameterSet::Nd2, &ParameterSet::Na1, &ParameterSet::Na2,
          &ParameterSet::TempStart, &ParameterSet::TempEnd, &ParameterSet::TempStep})
        s.*field = ReadHeaderValue(cursor);
    s.StepIndex = TruncToInt32(ReadHeaderNumber(cursor));

    // Nothing is reserved ahead of the rows actually present: the first line
    // may announce any number.
    for (std::int64_t i = 0; static_cast<double>(i) <= contents.lastIndex; ++i) {
        if (i >= kRowIndexLimit) throw InvalidOpError();
        ResultPoint point{};
        point.T = ReadDataValue(cursor);
        point.EF = ReadDataValue(cursor);
        point.n = ReadDataValue(cursor);
        point.p = ReadDataValue(cursor);
        contents.rows.push_back(point);
    }
    contents.trailer = cursor.Rest();
    return contents;
}

ResultFileContents ParseResultFile(std::string_view bytes, ParameterSet &parameters) {
    bool given = false;
    const ByteSource source = [&]() -> std::string_view {
        if (given) return {};
        given = true;
        return bytes;
    };
    return ParseResultFile(source, parameters);
}

ResultFileContents ReadResultFile(const std::string &path, ParameterSet &parameters) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) throw FileOpenError();
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};

    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) throw FileOpenError();
    if (static_cast<std::uint64_t>(info.st_size) > kLargestResultFileBytes)
        throw FileTooLargeError();

    constexpr std::size_t kChunkBytes = 1 << 16;
    std::string buffer(kChunkBytes, '\0');
    std::uint64_t total = 0;
    const ByteSource source = [&]() -> std::string_view {
        for (;;) {
            const ssize_t got = ::read(fd, buffer.data(), buffer.size());
            if (got < 0 && errno == EINTR) continue;
            if (got < 0) throw FileOpenError();
            total += static_cast<std::uint64_t>(got);
            // A file that grows while it is read is held to the same limit.
            if (total > kLargestResultFileBytes) throw FileTooLargeError();
            return {buffer.data(), static_cast<std::size_t>(got)};
        }
    };
    return ParseResultFile(source, parameters);
}

} // namespace tessmar
