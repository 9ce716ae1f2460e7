#include "SweepAnalysis.h"

#include <cmath>

#include "NumberText.h"
#include "RequestBuilder.h"
#include "SeriesDetails.h"

namespace tessmar {

ArrheniusRange ReadArrheniusRange(const std::string &text) {
    const auto colon = text.find(':');
    try {
        if (colon != std::string::npos) {
            const ArrheniusRange range{StrToFloat(text.substr(0, colon)),
                                       StrToFloat(text.substr(colon + 1))};
            if (range.fromK > 0 && range.fromK < range.toK && std::isfinite(range.toK))
                return range;
        }
    } catch (const ConvertError &) {
    }
    throw RequestOptionError(EngineMessage(
        QT_TRANSLATE_NOOP("tessmar",
                          "--arrhenius takes T1:T2, two temperatures in K with T1 < T2, not '%1'"),
        {ShownInMessage(text)}));
}

Analysis AnalyzeSweep(const ParameterSet &parameters, const ModelSettings &settings,
                      const ResultSeries &results, std::optional<ArrheniusRange> arrhenius,
                      const std::function<void(std::size_t, std::size_t)> &progress) {
    const physics::Model model = EngineModel(parameters, settings);
    // A sweep may start at 0 K; the regimes start at its first point above.
    double fromK = parameters.TempStart;
    if (!(fromK > 0))
        for (const ResultPoint &point : results)
            if (point.T > 0 && (!(fromK > 0) || point.T < fromK)) fromK = point.T;
    Analysis analysis{physics::FindRegimes(model, fromK, parameters.TempEnd, progress),
                      std::nullopt};
    if (arrhenius)
        analysis.arrhenius =
            physics::FitArrhenius(model, CarrierSamples(results), arrhenius->fromK, arrhenius->toK);
    return analysis;
}

} // namespace tessmar
