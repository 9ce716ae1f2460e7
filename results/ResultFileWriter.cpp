#include <future>
#include <system_error>
#include <thread>

#include "NumberText.h"
#include "ResultFile.h"

namespace tessmar {

namespace {

// A row takes about this many bytes; reserving ahead saves regrowing.
constexpr std::size_t kTypicalRowBytes = 90;

// Fewer rows than this are not worth a thread.
constexpr std::size_t kRowsWorthAThread = 4096;

} // namespace

void AppendResultRow(std::string &out, const ResultPoint &point) {
    for (double value : {point.T, point.EF, point.n, point.p}) {
        AppendFloatToStr(out, value);
        out += "  ";
    }
}

std::string FormatResultRow(const ResultPoint &point) {
    std::string row;
    AppendResultRow(row, point);
    return row;
}

std::string FormatResultFile(const ParameterSet &s, const ResultSeries &results) {
    std::string out;
    auto line = [&out](const std::string &text) { out += text + kResultFileLineEnd; };
    line(IntToStr(static_cast<std::int64_t>(results.size()) - 1));
    for (double value : {s.Ed1, s.Ed2, s.Ea1, s.Ea2, s.Nd1, s.Nd2, s.Na1, s.Na2, s.TempStart,
                         s.TempEnd, s.TempStep})
        line(FormatHeaderNumber(value));
    line(IntToStr(s.StepIndex));
    // Large files are written in two halves at once, one on a second thread
    // where one can be had; the bytes are the same either way.
    const auto appendRows = [&results](std::string &text, std::size_t from, std::size_t to) {
        for (std::size_t i = from; i < to; ++i) {
            AppendResultRow(text, results[i]);
            text += kResultFileLineEnd;
            text += kResultFileLineEnd;
        }
    };
    const std::size_t half = results.size() / 2;
    std::future<std::string> colder;
    if (results.size() >= kRowsWorthAThread && std::thread::hardware_concurrency() > 1) {
        try {
            colder = std::async(std::launch::async, [&appendRows, half, &results] {
                std::string text;
                text.reserve((results.size() - half) * kTypicalRowBytes);
                appendRows(text, half, results.size());
                return text;
            });
        } catch (const std::system_error &) {
        }
    }
    // The warmer rows (all of them without a second thread) go straight
    // into the file's text, which has room for every row.
    out.reserve(out.size() + results.size() * kTypicalRowBytes);
    appendRows(out, 0, colder.valid() ? half : results.size());
    if (colder.valid()) out += colder.get();
    return out;
}

} // namespace tessmar
