#include <algorithm>

#include "NumberText.h"
#include "ResultFile.h"

namespace tessmar {

namespace {
constexpr const char *kLineEnd = "\r\n";
} // namespace

std::string FormatResultRow(double t, double efEv, double n, double p) {
    return FloatToStr(t) + "  " + FloatToStr(efEv) + "  " + FloatToStr(n) + "  " + FloatToStr(p) +
           "  ";
}

std::string FormatResultFile(const StateRecord &s) {
    std::string out;
    auto line = [&out](const std::string &text) { out += text + kLineEnd; };
    line(IntToStr(static_cast<std::int64_t>(s.PointCount) - 1));
    for (double value : {s.Ed1, s.Ed2, s.Ea1, s.Ea2, s.Nd1, s.Nd2, s.Na1, s.Na2, s.TempStart,
                         s.TempEnd, s.TempStep})
        line(FormatHeaderNumber(value));
    line(IntToStr(s.StepIndex));
    const std::size_t rows = std::min<std::size_t>(
        {static_cast<std::size_t>(std::max(s.PointCount, 0)), s.ResultT.size(), s.ResultEF.size(),
         s.ResultN.size(), s.ResultP.size()});
    out.reserve(out.size() + rows * 90);
    for (std::size_t i = 0; i < rows; ++i) {
        out += FormatResultRow(s.ResultT[i], s.ResultEF[i], s.ResultN[i], s.ResultP[i]);
        out += kLineEnd;
        out += kLineEnd;
    }
    return out;
}

} // namespace tessmar
