#include "PointReadout.h"

#include <algorithm>
#include <cmath>

#include "NumberText.h"

namespace tessmar {

namespace {

const std::vector<double> &Quantity(const StateRecord &s, Series series) {
    switch (series) {
    case Series::EF:
        return s.ResultEF;
    case Series::N:
        return s.ResultN;
    case Series::P:
        return s.ResultP;
    }
    return s.ResultEF;
}

// A sweep stopped by an error may leave the four series a row apart.
std::size_t CompleteRows(const StateRecord &s) {
    return std::min({s.ResultT.size(), s.ResultEF.size(), s.ResultN.size(), s.ResultP.size()});
}

} // namespace

std::optional<std::size_t> RowDrawnAt(const StateRecord &s, Series series, double x, double y) {
    // A chart holds no point at a non-finite abscissa.
    if (!std::isfinite(x)) return std::nullopt;
    const std::vector<double> &values = Quantity(s, series);
    const std::size_t rows = CompleteRows(s);
    for (std::size_t i = 0; i < rows; ++i) {
        // Compare the ordinate first: it needs no division.
        if (values[i] != y) continue;
        // Worked out as InverseTemperature does, but a temperature so small
        // that the quotient overflows simply draws nowhere.
        if (static_cast<double>(1000.0L / s.ResultT[i]) == x) return i;
    }
    return std::nullopt;
}

std::string FormatPointReadout(const StateRecord &s, std::size_t row) {
    const double t = s.ResultT.at(row);
    return "T = " + FloatToStr(t) + " K\n" +                            //
           "1000/T = " + FloatToStr(InverseTemperature(t)) + " 1/K\n" + //
           "EF = " + FloatToStr(s.ResultEF.at(row)) + " eV\n" +         //
           "n = " + FloatToStr(s.ResultN.at(row)) + " cm^-3\n" +        //
           "p = " + FloatToStr(s.ResultP.at(row)) + " cm^-3";
}

} // namespace tessmar
