#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "Extended.h"
#include "Messages.h"
#include "NumberText.h"
#include "ResultFile.h"
#include "ResultStore.h"

namespace tessmar {

FileOpenError::FileOpenError() : Error(msg::kFileError) {}

namespace {

// Walks the file's bytes as the reader sees them: carriage returns do not
// exist, so CR LF and LF line ends read alike.
class Cursor {
  public:
    explicit Cursor(std::string_view bytes) : bytes_(bytes) {}

    // The next line without its line end; "" once the file has ended.
    std::string Line() {
        std::string line;
        while (pos_ < bytes_.size() && bytes_[pos_] != '\n') {
            if (bytes_[pos_] != '\r') line.push_back(bytes_[pos_]);
            ++pos_;
        }
        if (pos_ < bytes_.size()) ++pos_;
        return line;
    }

    // The next run of characters between blanks, tabs and line ends; "" at the end.
    std::string Token() {
        while (pos_ < bytes_.size() && IsSeparator(bytes_[pos_]))
            ++pos_;
        std::string token;
        while (pos_ < bytes_.size() && !IsSeparator(bytes_[pos_]))
            token.push_back(bytes_[pos_++]);
        return token;
    }

  private:
    static bool IsSeparator(char c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
    }

    std::string_view bytes_;
    std::size_t pos_ = 0;
};

double ReadHeaderValue(Cursor &cursor) {
    return StoreDouble(StrToFloat(cursor.Line()));
}

double ReadDataValue(Cursor &cursor) {
    const std::string token = cursor.Token();
    if (token.empty()) throw TruncatedDataError();
    return StoreDouble(StrToFloat(token));
}

} // namespace

std::size_t ParseResultFile(std::string_view bytes, StateRecord &s) {
    Cursor cursor(bytes);
    s.FileLastIndex = ReadHeaderValue(cursor);
    for (double StateRecord::*field :
         {&StateRecord::Ed1, &StateRecord::Ed2, &StateRecord::Ea1, &StateRecord::Ea2,
          &StateRecord::Nd1, &StateRecord::Nd2, &StateRecord::Na1, &StateRecord::Na2,
          &StateRecord::TempStart, &StateRecord::TempEnd, &StateRecord::TempStep})
        s.*field = ReadHeaderValue(cursor);
    s.StepIndex = TruncToInt32(StrToFloat(cursor.Line()));

    // The rows go to the store only once every announced row has been read,
    // so that a broken file loads nothing. Nothing is reserved ahead of the
    // rows actually present: the first line may announce any number.
    StateRecord rows;
    std::int64_t i = 0;
    for (; static_cast<double>(i) <= s.FileLastIndex; ++i) {
        if (i >= INT32_MAX) throw InvalidOpError();
        s.FileRowT = ReadDataValue(cursor);
        s.FileRowEF = ReadDataValue(cursor);
        s.FileRowN = ReadDataValue(cursor);
        s.FileRowP = ReadDataValue(cursor);
        AppendPoint(rows, s.FileRowT, s.FileRowEF, s.FileRowN, s.FileRowP);
    }
    const std::size_t count = rows.ResultT.size();
    if (s.ResultT.empty()) {
        // The usual case: an empty store takes the rows over without a copy.
        s.ResultT.swap(rows.ResultT);
        s.ResultEF.swap(rows.ResultEF);
        s.ResultN.swap(rows.ResultN);
        s.ResultP.swap(rows.ResultP);
        return count;
    }
    for (std::size_t row = 0; row < count; ++row)
        AppendPoint(s, rows.ResultT[row], rows.ResultEF[row], rows.ResultN[row], rows.ResultP[row]);
    return count;
}

std::size_t ReadResultFile(const std::string &path, StateRecord &state) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) throw FileOpenError();
    std::string bytes;
    struct stat info {};
    bool ok = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    char buffer[1 << 16];
    while (ok) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got == 0) break;
        if (got < 0) {
            if (errno == EINTR) continue;
            ok = false;
            break;
        }
        bytes.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(fd);
    if (!ok) throw FileOpenError();
    return ParseResultFile(bytes, state);
}

} // namespace tessmar
