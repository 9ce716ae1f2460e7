#include "FitTableText.h"

#include <QCoreApplication>
#include <cmath>

namespace tessmar::ui {

namespace {
QString Dash() {
    return QStringLiteral("—");
}

struct FitTableTexts {
    Q_DECLARE_TR_FUNCTIONS(FitTableTexts)
};
} // namespace

QString EstimateText(long double value) {
    if (!std::isfinite(value)) return Dash();
    return QString::number(static_cast<double>(value), 'g', kEstimateDigits);
}

QString SigmaText(long double sigma) {
    if (std::isinf(sigma) && sigma > 0)
        return Dash() + FitTableTexts::tr("（データから決まりません）");
    if (!std::isfinite(sigma)) return Dash();
    return QStringLiteral("± ") + QString::number(static_cast<double>(sigma), 'g', kSigmaDigits);
}

QString CorrelationText(long double r) {
    if (!std::isfinite(r)) return Dash();
    return QString::number(static_cast<double>(r), 'f', kCorrelationDecimals);
}

} // namespace tessmar::ui
