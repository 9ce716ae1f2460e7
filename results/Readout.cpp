#include "Readout.h"

#include <cmath>

#include "Extended.h"
#include "Messages.h"
#include "NumberText.h"

namespace tessmar {

namespace {

// Index of the point that a temperature selects: point i lies i steps below
// TempEnd, so the index is (TempEnd - T) / step. The multiplier is 1/step
// rounded to extended; for 0.05 K and 0.1 K it lies a hair below 20 and 10,
// so a product that would be a whole number truncates one lower, and the
// addend 1 brings it back onto the point.
struct IndexFactor {
    long double multiplier;
    long double addend;
};

constexpr IndexFactor kIndexFactors[6] = {
    {1.0L / 0.05, 1}, {1.0L / 0.1, 1}, {2, 0}, {1, 0}, {0.2L, 0}, {0.1L, 0},
};

// The index as an extended value, or NaN when StepIndex names no step.
long double IndexValue(const StateRecord &s) {
    if (s.StepIndex < 0 || s.StepIndex > 5) return NAN;
    const IndexFactor &f = kIndexFactors[s.StepIndex];
    return (static_cast<long double>(s.TempEnd) - s.ReadoutTemp) * f.multiplier + f.addend;
}

bool OutOfRange(Platform &platform) {
    platform.MessageBox(msg::kOutOfRange, msg::kCaptionWarning, kMbOk | kMbIconError);
    return false;
}

// Sets ReadoutIndex; false (after the range message) when it names no held point.
bool SelectIndex(StateRecord &s, Platform &platform) {
    const long double value = IndexValue(s);
    if (!std::isnan(value)) {
        const auto index = TryTruncToInt32(value);
        if (!index) return OutOfRange(platform);
        s.ReadoutIndex = *index;
    }
    if (s.ReadoutIndex < 0) return OutOfRange(platform);
    if (s.ReadoutIndex == 1) s.ReadoutIndex = 0;
    if (s.ReadoutIndex >= s.PointCount ||
        static_cast<std::size_t>(s.ReadoutIndex) >= s.ResultT.size())
        return OutOfRange(platform);
    return true;
}

} // namespace

std::string ReadoutRow(double t, double efEv, double n, double p) {
    return " " + FormatFixed2(t) + "   " + FloatToStr(efEv) + "   " + FloatToStr(n) + "   " +
           FloatToStr(p);
}

void Button2Click(StateRecord &s, Platform &platform) {
    if (s.DataState == 0) {
        platform.MessageBox(msg::kNoData, msg::kCaptionMessage, kMbOk);
        return;
    }
    platform.ClearMemo();
    s.ReadoutTemp = StoreDouble(StrToFloat(platform.EditText(11)));
    platform.AppendMemoLine(kReadoutHeader);
    if (!SelectIndex(s, platform)) return;

    // The selected point first, then up to ten warmer ones down to point 0.
    for (s.ReadoutCursor = s.ReadoutIndex;
         s.ReadoutCursor >= s.ReadoutIndex - 10 && s.ReadoutCursor != -1; --s.ReadoutCursor) {
        const auto i = static_cast<std::size_t>(s.ReadoutCursor);
        s.RowT = s.ResultT[i];
        s.RowEF = s.ResultEF[i];
        s.RowN = s.ResultN[i];
        s.RowP = s.ResultP[i];
        s.ReadoutLine = ReadoutRow(s.RowT, s.RowEF, s.RowN, s.RowP);
        platform.AppendMemoLine(s.ReadoutLine);
    }
}

} // namespace tessmar
