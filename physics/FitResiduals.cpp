#include "FitResiduals.h"

#include <cmath>

#include "AccurateSolver.h"
#include "BalanceSensitivity.h"

namespace tessmar::physics {

FitResiduals::FitResiduals(Model model, std::vector<FitParameter> free, const HallData &data,
                           Carriers carriers, long double hallFactor)
    : model_(std::move(model)), free_(std::move(free)), carriers_(carriers),
      gapMeV_(GapCeilingMeV(model_.material)) {
    for (const FitParameter &p : free_)
        levelIndex_.push_back(LevelIndexOf(model_, p).value());
    for (const HallPoint &point : data.points) {
        temperatures_.push_back(point.temperatureK);
        measured_.push_back(hallFactor * point.densityCm3);
        logMeasured_.push_back(std::log(hallFactor * point.densityCm3));
        scale_.push_back(data.hasSigma ? point.sigmaCm3 / point.densityCm3 : 1);
    }
    lastFermiJ_.resize(temperatures_.size());
}

std::vector<long double> FitResiduals::CoordinatesOf(const Model &model) const {
    std::vector<long double> theta;
    for (const FitParameter &p : free_)
        theta.push_back(CoordinateOf(p.quantity, ValueIn(model, p), gapMeV_));
    return theta;
}

Model FitResiduals::ModelAt(std::span<const long double> theta) const {
    Model model = model_;
    for (std::size_t j = 0; j < free_.size(); ++j) {
        Level &level = model.levels[levelIndex_[j]];
        const long double value = ValueOf(free_[j].quantity, theta[j], gapMeV_);
        (free_[j].quantity == FitQuantity::Depth ? level.depthMeV : level.densityCm3) = value;
    }
    return model;
}

FitEvaluation FitResiduals::Evaluate(std::span<const long double> theta, bool withJacobian) {
    const Model model = ModelAt(theta);
    std::vector<long double> depthSlope(free_.size()); // dE/dtheta of each free depth
    for (std::size_t j = 0; j < free_.size(); ++j)
        depthSlope[j] = ValueSlope(free_[j].quantity, theta[j], gapMeV_);

    FitEvaluation e;
    const std::size_t n = PointCount();
    e.modelCm3.resize(n);
    e.residuals.resize(n);
    if (withJacobian) e.jacobian = FitJacobian(n, free_.size());
    for (std::size_t i = 0; i < n; ++i) {
        if (report_ && i > 0 && i % reportEvery_ == 0) report_(i, n);
        const Solution s = SolveAccurate(model, temperatures_[i], lastFermiJ_[i]);
        lastFermiJ_[i] = s.fermiJ;
        const bool electrons = carriers_ == Carriers::Electrons;
        e.modelCm3[i] = electrons ? s.electronsCm3 : s.holesCm3;
        e.residuals[i] = (std::log(e.modelCm3[i]) - logMeasured_[i]) / scale_[i];
        if (!withJacobian) continue;

        const FermiSensitivity sensitivity = SensitivityAt(model, s);
        const long double logSlope =
            electrons ? sensitivity.electronsLogSlope : sensitivity.holesLogSlope;
        for (std::size_t j = 0; j < free_.size(); ++j) {
            const std::size_t level = levelIndex_[j];
            // A density's coordinate is ln N itself: du/dtheta = du/d ln N.
            const long double du = free_[j].quantity == FitQuantity::Depth
                                       ? sensitivity.perDepthMeV[level] * depthSlope[j]
                                       : sensitivity.perLogDensity[level];
            e.jacobian[i][j] = logSlope * du / scale_[i];
        }
    }
    if (report_) report_(n, n);
    return e;
}

} // namespace tessmar::physics
