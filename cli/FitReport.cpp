#include "FitReport.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "CliText.h"

namespace tessmar::cli {

namespace {

using physics::FitResult;

std::string Printed(const char *format, double value) {
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// `digits` significant digits, %g style: "45.02", "3.011e+15".
std::string Significant(long double value, int digits) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*g", digits, static_cast<double>(value));
    return text;
}

// An estimate to the second significant digit of its standard error, at
// most ten digits.
std::string Estimate(long double value, long double sigma) {
    int digits = 6;
    if (std::isfinite(sigma) && sigma > 0 && value != 0) {
        const long double places =
            std::floor(std::log10(std::fabs(value))) - std::floor(std::log10(sigma)) + 2;
        digits = static_cast<int>(std::clamp(places, 2.0L, 10.0L));
    }
    return Significant(value, digits);
}

std::string Padded(std::string text, std::size_t width) {
    if (text.size() < width) text.append(width - text.size(), ' ');
    return text;
}

std::string Right(const std::string &text, std::size_t width) {
    return text.size() < width ? std::string(width - text.size(), ' ') + text : text;
}

// A number within the doubles, or null.
nlohmann::ordered_json Number(long double value) {
    if (!std::isfinite(static_cast<double>(value))) return nullptr;
    return static_cast<double>(value);
}

// "st", "nd", "rd" or "th" after a count: the 2nd, the 11th, the 23rd.
const char *Ordinal(std::size_t n) {
    if (n % 100 >= 11 && n % 100 <= 13) return "th";
    switch (n % 10) {
    case 1:
        return "st";
    case 2:
        return "nd";
    case 3:
        return "rd";
    default:
        return "th";
    }
}

} // namespace

namespace {

// A joint fit has rows of other columns than the density.
bool IsJoint(const FitResult &fit) {
    return std::any_of(fit.residuals.begin(), fit.residuals.end(),
                       [](const auto &p) { return p.column.has_value(); });
}

// The data's name of a row's column.
std::string ColumnName(const FitResult &fit, const physics::FitPointResidual &p) {
    if (p.column) return physics::HallColumnName(*p.column);
    return fit.carriers == physics::Carriers::Electrons ? "n_cm3" : "p_cm3";
}

// "n(T)", or the columns of a joint fit: "n_cm3, mu_cm2_per_Vs".
std::string MeasuredColumns(const FitResult &fit) {
    if (!IsJoint(fit)) return fit.carriers == physics::Carriers::Electrons ? "n(T)" : "p(T)";
    std::vector<std::string> names;
    for (const auto &p : fit.residuals)
        if (std::find(names.begin(), names.end(), ColumnName(fit, p)) == names.end())
            names.push_back(ColumnName(fit, p));
    std::string text;
    for (const std::string &name : names)
        text += (text.empty() ? "" : ", ") + name;
    return text;
}

} // namespace

std::string FitTable(const FitResult &fit, const std::string &model, long double hallFactor,
                     std::size_t residualRows) {
    const auto &points = fit.residuals;
    long double coldest = points.front().temperatureK, warmest = coldest;
    for (const auto &p : points) {
        coldest = std::min(coldest, p.temperatureK);
        warmest = std::max(warmest, p.temperatureK);
    }
    const bool electrons = fit.carriers == physics::Carriers::Electrons;
    std::string t = "Fit of " + std::to_string(points.size()) + " points of " +
                    MeasuredColumns(fit) + " from " + Significant(coldest, 6) + " K to " +
                    Significant(warmest, 6) + " K: ";
    t += fit.status == physics::FitStatus::Converged
             ? "converged in " + std::to_string(fit.iterations) +
                   (fit.iterations == 1 ? " iteration\n" : " iterations\n")
             : (fit.messageText ? Shown(*fit.messageText) : fit.message) + "\n";
    t += "Model: " + model + "\n";
    if (hallFactor != 1)
        t += "Hall factor " + Significant(hallFactor, 6) + ": the model's " +
             (electrons ? "n" : "p") + " is compared with " + Significant(hallFactor, 6) +
             (electrons ? " n_H" : " p_H") + "\n";

    // Room for the longest name and unit ("mu_l300_n", "cm^2/(V s)").
    std::size_t nameWidth = 5, unitWidth = 7;
    for (const auto &e : fit.estimates) {
        nameWidth = std::max(nameWidth, e.name.size() + 1);
        unitWidth = std::max(unitWidth, physics::FitUnit(e.parameter.quantity).size() + 1);
    }
    t += "\n" + Padded("parameter", nameWidth + unitWidth) + Right("estimate", 16) + "  " +
         Padded("std. error", 13) + "start\n";
    for (const auto &e : fit.estimates) {
        t += Padded(e.name, nameWidth) +
             Padded(std::string(physics::FitUnit(e.parameter.quantity)), unitWidth);
        t += Right(Estimate(e.value, e.sigma), 16) + "  ";
        t += Padded(std::isfinite(e.sigma) ? Significant(e.sigma, 2) : "undetermined", 13);
        t += Significant(e.start, 4) + (e.guessed ? " (from the data)" : "") + "\n";
    }

    t += "\nchi2 = " + Significant(fit.chi2, 4) + ", " + std::to_string(fit.dof) +
         " degrees of freedom, reduced chi2 = " + Significant(fit.reducedChi2, 4);
    if (fit.errorsScaled)
        t += " (rms deviation " +
             Printed("%.3g", static_cast<double>(std::sqrt(fit.reducedChi2) * 100)) +
             " %)\nStandard errors scaled by the reduced chi2: the data give no sigma.\n";
    else
        t += "\nStandard errors from the sigmas of the data, taken as they are.\n";

    if (fit.estimates.size() > 1) {
        const std::size_t label = std::max<std::size_t>(6, nameWidth + 1);
        const std::size_t cell = std::max<std::size_t>(8, nameWidth + 1);
        t += "\ncorrelation\n" + std::string(label, ' ');
        for (const auto &e : fit.estimates)
            t += Right(e.name, cell);
        t += "\n";
        for (std::size_t j = 0; j < fit.estimates.size(); ++j) {
            t += Padded(fit.estimates[j].name, label);
            for (const long double c : fit.correlation[j])
                t += Right(std::isfinite(c) ? Printed("%.3f", static_cast<double>(c)) : "-", cell);
            t += "\n";
        }
    }

    if (residualRows > 0) {
        // A long table is thinned evenly over the data, so that it still
        // shows a trend with temperature; the JSON keeps every point.
        const std::size_t stride =
            residualRows >= points.size() ? 1 : (points.size() + residualRows - 1) / residualRows;
        const std::string label = fit.errorsScaled ? "ln(model/measured)" : "ln(model/measured)/s";
        t += "\nresiduals";
        if (stride > 1)
            t += " (every " + std::to_string(stride) + Ordinal(stride) + " of " +
                 std::to_string(points.size()) + " points; --residuals all lists each)";
        const bool joint = IsJoint(fit);
        t += "\n" + Right("T_K", 9) + (joint ? Right("column", 16) : "") + Right("measured", 15) +
             Right("model", 15) + "  " + label + "\n";
        for (std::size_t i = 0; i < points.size(); i += stride) {
            const auto &p = points[i];
            t += Right(Printed("%.2f", static_cast<double>(p.temperatureK)), 9) +
                 (joint ? Right(ColumnName(fit, p), 16) : "") +
                 Right(Significant(p.measuredCm3, 4), 15) + Right(Significant(p.modelCm3, 4), 15) +
                 Right(Printed("%+.4f", static_cast<double>(p.residual)), 2 + label.size()) + "\n";
        }
    }

    if (!fit.warningTexts.empty()) {
        t += "\n" + CliText(QT_TRANSLATE_NOOP("tessmar-cli", "warnings")) + "\n";
        for (const MessageText &w : fit.warningTexts)
            t += "  " + Shown(w) + "\n";
    }
    return t;
}

std::string FitJson(const FitResult &fit) {
    nlohmann::ordered_json parameters = nlohmann::ordered_json::object();
    nlohmann::ordered_json correlation = nlohmann::ordered_json::object();
    for (std::size_t j = 0; j < fit.estimates.size(); ++j) {
        const auto &e = fit.estimates[j];
        parameters[e.name] = {{"value", Number(e.value)}, {"sigma", Number(e.sigma)}};
        nlohmann::ordered_json row = nlohmann::ordered_json::object();
        for (std::size_t k = 0; k < fit.estimates.size(); ++k)
            if (k != j) row[fit.estimates[k].name] = Number(fit.correlation[j][k]);
        correlation[e.name] = row;
    }
    nlohmann::ordered_json residuals = nlohmann::ordered_json::array();
    const bool joint = IsJoint(fit);
    for (const auto &p : fit.residuals) {
        nlohmann::ordered_json row = {{"T_K", Number(p.temperatureK)}};
        if (joint) row["column"] = ColumnName(fit, p);
        row["measured"] = Number(p.measuredCm3);
        row["model"] = Number(p.modelCm3);
        residuals.push_back(row);
    }
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    out["parameters"] = parameters;
    out["correlation"] = correlation;
    out["chi2"] = Number(fit.chi2);
    out["dof"] = fit.dof;
    out["reduced_chi2"] = Number(fit.reducedChi2);
    out["converged"] = fit.status == physics::FitStatus::Converged;
    out["residuals"] = residuals;
    out["warnings"] = fit.warnings;
    return out.dump(2) + "\n";
}

} // namespace tessmar::cli
