/*
 * Fits the carrier densities over a temperature range and shows the fitted lines and a text result
 * on the chart of the carrier concerned. The range comes either from a drag with Shift held across
 * one of the two charts, which eventFilter turns from pixels into temperatures, or from the
 * dialog; both end in Analyse. Charts, viewports, guide layers and labels share one index, 0 for
 * electrons and 1 for holes. A drag lives in dragging_, dragFrom_ and band_ from the press to the
 * release, and events outside a drag pass on to the other filters.
 */
#include "ArrheniusTool.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRubberBand>
#include <QTabWidget>
#include <algorithm>
#include <exception>
#include <vector>

#include "Arrhenius.h"
#include "Catalogue.h"
#include "ChartPanel.h"
#include "ErrorBox.h"
#include "FloatErrors.h"
#include "GuideLayer.h"
#include "Messages.h"
#include "ModelSettings.h"
#include "NumberText.h"
#include "SeriesDetails.h"
#include "StateRecord.h"

namespace tessmar::ui {

namespace {

const QColor kFitColors[] = {QColor(0, 0, 0), QColor(120, 60, 0)};
// A drag narrower than this is a click, not a range.
constexpr double kMinDragPixels = 3;
constexpr int kLabelMargin = 6;

QString Fixed(long double value, int decimals) {
    return QString::number(static_cast<double>(value), 'f', decimals);
}

// Two decimals, as the energy; a smaller error (points computed, not
// measured) in two significant digits rather than as 0.00.
QString Sigma(long double sigma) {
    // Half of the last decimal shown: from here up, two decimals give at least about 0.01. An
    // error of 0.02 is shown as 0.02, and one of 0.00034 as 0.00034 instead of 0.00.
    constexpr long double kShownResolution = 0.005L;
    return sigma < kShownResolution ? QString::number(static_cast<double>(sigma), 'g', 2)
                                    : Fixed(sigma, 2);
}

// "活性化エネルギー = 19.50 ± 0.02 meV (T^3/4 補正) → 準位 39.0 meV": named
// in words, since "Ea" reads as the acceptor field Ea1.
QString LineText(const physics::ArrheniusLine &line) {
    // An exact comparison, which relies on the line carrying the constant itself and not a value
    // computed anew; any other exponent is labelled 3/2.
    const bool uncompensated = line.prefactorExponent == physics::kUncompensatedExponent;
    return ArrheniusTool::tr("活性化エネルギー = %1 ± %2 meV (T^%3 補正) → 準位 %4 meV")
        .arg(Fixed(line.energyMeV, 2), Sigma(line.sigmaMeV),
             uncompensated ? QStringLiteral("3/4") : QStringLiteral("3/2"),
             Fixed(physics::LevelDepthMeV(line), 1));
}

QString ResultText(const physics::ArrheniusResult &a) {
    const QString carrier =
        a.carrier == physics::Carrier::Electrons ? QStringLiteral("n") : QStringLiteral("p");
    QStringList lines;
    if (a.regime == physics::FreezeOutRegime::Mixed)
        lines << ArrheniusTool::tr("範囲が補償あり・なしの領域にまたがります（両方の補正）");
    for (const physics::ArrheniusLine &line : a.fits)
        lines << LineText(line);
    // The first call fills %1 to %4 together and leaves %5 for the number of points.
    lines << ArrheniusTool::tr("ln %1 の傾き %2 meV, %3–%4 K, %5 点")
                 .arg(carrier, Fixed(a.raw.energyMeV, 2), Fixed(a.fromK, 2), Fixed(a.toK, 2))
                 .arg(a.points);
    if (a.beyondFreezeOut) lines << ArrheniusTool::tr("注意: 範囲内で凍結領域を外れています");
    return lines.join(QLatin1Char('\n'));
}

// Shows the page of a tab widget that holds `widget`.
void BringPageToFront(QWidget *widget) {
    // A tab widget keeps its pages inside an inner stack, so a page's parent is not the tab widget
    // itself. The loop therefore climbs from the widget and asks the nearest tab widget above each
    // step whether that step is one of its pages. It stops at the first match, so an outer tab
    // widget is left as it is, and without a tab widget nothing happens.
    for (QWidget *page = widget; page; page = page->parentWidget()) {
        QWidget *up = page->parentWidget();
        while (up && !qobject_cast<QTabWidget *>(up))
            up = up->parentWidget();
        if (!up) return;
        auto *tabs = static_cast<QTabWidget *>(up);
        if (const int index = tabs->indexOf(page); index >= 0) {
            tabs->setCurrentIndex(index);
            return;
        }
    }
}

} // namespace

ArrheniusTool::ArrheniusTool(const StateRecord &state, QWidget &owner, ChartPanel *electrons,
                             ChartPanel *holes, QObject *parent)
    : QObject(parent), state_(state), owner_(owner), charts_{electrons, holes} {
    const char *const names[] = {"ArrheniusResult2", "ArrheniusResult3"};
    for (std::size_t i = 0; i < 2; ++i) {
        fits_[i] = new GuideLayer(charts_[i]);
        labels_[i] = new QLabel(charts_[i]);
        labels_[i]->setObjectName(QString::fromLatin1(names[i]));
        labels_[i]->setStyleSheet(QStringLiteral(
            "QLabel { background: rgba(255,255,255,220); border: 1px solid gray; padding: 2px; }"));
        labels_[i]->hide();
        // Fitted after the zoom and the readout: it sees a press first and
        // takes those made with Shift held.
        viewports_[i] = charts_[i]->viewport();
        charts_[i]->viewport()->installEventFilter(this);
    }
}

QString ArrheniusTool::resultText() const {
    // Asks isHidden and not isVisible: a label on a tab page that is not in front is invisible,
    // yet still holds the current result.
    for (QLabel *label : labels_)
        if (!label->isHidden()) return label->text();
    return {};
}

void ArrheniusTool::Clear() {
    for (std::size_t i = 0; i < 2; ++i) {
        fits_[i]->Clear();
        labels_[i]->hide();
    }
    shownOn_ = nullptr;
}

void ArrheniusTool::ShowResult(ChartPanel *chart, const QString &text) {
    for (std::size_t i = 0; i < 2; ++i) {
        QLabel *label = labels_[i];
        if (charts_[i] != chart) {
            label->hide();
            continue;
        }
        label->setText(text);
        // The size must follow the new text before the move, which uses the width to align the
        // right edge. With the plot's right edge at 470 and a label 200 wide, it starts at x 264.
        label->adjustSize();
        const QRectF plot = chart->plotRect();
        label->move(static_cast<int>(plot.right()) - label->width() - kLabelMargin,
                    static_cast<int>(plot.top()) + kLabelMargin);
        label->show();
        label->raise();
    }
    shownOn_ = chart;
}

void ArrheniusTool::Analyse(double fromK, double toK) {
    // The old result goes first, so that a failed fit leaves no earlier lines or labels on either
    // chart.
    Clear();
    const StateRecord &state = state_;
    const std::vector<physics::CarrierSample> samples = CarrierSamples(state.Results);
    try {
        const physics::Model model = EngineModel(state, state.Model);
        const physics::ArrheniusResult a = physics::FitArrhenius(model, samples, fromK, toK);
        // The fit decides the carrier, so a drag on one chart may put its result on the other.
        const std::size_t chart = a.carrier == physics::Carrier::Electrons ? 0 : 1;
        QList<GuideCurve> lines;
        // Each fit is drawn through its density at the held temperatures in the range the fit
        // reports, widened by the slack so that rounding does not lose the end points.
        for (std::size_t k = 0; k < a.fits.size(); ++k) {
            GuideCurve curve{QString(), kFitColors[k % std::size(kFitColors)], {}, false};
            // The held temperatures of the range, warmest first: 1000/T ascends.
            for (const physics::CarrierSample &s : samples)
                if (s.temperatureK >= a.fromK - physics::kRangeSlackK &&
                    s.temperatureK <= a.toK + physics::kRangeSlackK && s.temperatureK > 0)
                    curve.points.append(
                        {static_cast<double>(1000 / s.temperatureK),
                         static_cast<double>(physics::DensityOnLine(a.fits[k], s.temperatureK))});
            // Puts x in ascending order however the samples are held: 100 K and 200 K give 10 and
            // 5, and the 5 must come first.
            std::sort(curve.points.begin(), curve.points.end(),
                      [](QPointF l, QPointF r) { return l.x() < r.x(); });
            lines << curve;
        }
        fits_[chart]->Set(lines, {}, {});
        ShowResult(charts_[chart], ResultText(a));
        // The result is drawn on the carriers' own chart (p for a p-type
        // crystal): bring that page to the front, or nothing visibly happens.
        BringPageToFront(charts_[chart]);
    } catch (const std::exception &e) {
        // Too few points, a range the wrong way round: a message box, which
        // shows the whole text wherever the user is looking.
        ShowErrorBox(&owner_,
                     (tr("アレニウス解析できません: ") + i18n::ErrorText(e)).toStdString());
    }
}

bool ArrheniusTool::eventFilter(QObject *watched, QEvent *event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove &&
        type != QEvent::MouseButtonRelease)
        return false;
    ChartPanel *chart = nullptr;
    for (std::size_t i = 0; i < charts_.size(); ++i)
        if (viewports_[i] == watched) chart = charts_[i];
    if (!chart) return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        const auto &press = static_cast<QMouseEvent &>(*event);
        if (press.button() != Qt::LeftButton || !(press.modifiers() & Qt::ShiftModifier))
            return false;
        // The drag must start inside the plot, so dragFrom_ needs no clamping later, unlike the
        // positions that follow it.
        if (!chart->plotRect().contains(press.position())) return false;
        dragging_ = chart;
        dragFrom_ = press.position();
        // The band is a child of the viewport it is drawn in, and its geometry is relative to that
        // parent, so a drag on the other chart needs a new one.
        if (!band_ || band_->parent() != chart->viewport()) {
            delete band_;
            band_ = new QRubberBand(QRubberBand::Rectangle, chart->viewport());
        }
        const QRectF plot = chart->plotRect();
        band_->setGeometry(
            QRect(QPoint(static_cast<int>(dragFrom_.x()), static_cast<int>(plot.top())),
                  QSize(1, static_cast<int>(plot.height()))));
        band_->show();
        return true;
    }
    case QEvent::MouseMove: {
        if (dragging_ != chart) return false;
        const auto &move = static_cast<QMouseEvent &>(*event);
        const QRectF plot = chart->plotRect();
        // A pointer beyond the plot counts as being at its edge, so a range can be dragged right
        // to the end of the axis.
        const double x = std::clamp(move.position().x(), plot.left(), plot.right());
        // The smaller x becomes the left edge, so dragging in either direction works; the band
        // spans the plot's height because the range depends on x alone.
        band_->setGeometry(QRectF(QPointF(std::min(x, dragFrom_.x()), plot.top()),
                                  QPointF(std::max(x, dragFrom_.x()), plot.bottom()))
                               .toRect());
        return true;
    }
    case QEvent::MouseButtonRelease: {
        if (dragging_ != chart) return false;
        const auto &release = static_cast<QMouseEvent &>(*event);
        // Hidden before the analysis, which may open a message box that waits for the user.
        band_->hide();
        const QRectF plot = chart->plotRect();
        const double x = std::clamp(release.position().x(), plot.left(), plot.right());
        if (std::abs(x - dragFrom_.x()) >= kMinDragPixels) {
            // The bottom axis is linear in 1000/T.
            const auto xs = chart->horizontalScale();
            // Pixels to 1000/T: with the plot starting at 50, 400 wide and an axis from 2 to 10,
            // pixel 150 gives 4 and pixel 250 gives 6.
            const auto value = [&](double px) {
                return xs.min + (px - plot.left()) / plot.width() * (xs.max - xs.min);
            };
            const double a = value(dragFrom_.x()), b = value(x);
            // The larger 1000/T is the lower temperature, so `hot` holds the lower end and `cold`
            // the upper: 4 and 6 give 166.7 K and 250 K. That is the order, from and to, in which
            // Analyse takes them, and the direction of the drag does not matter.
            const double hot = 1000 / std::max(a, b), cold = 1000 / std::min(a, b);
            // Catches what Analyse lets through from outside its own try block, since no exception
            // may leave an event filter.
            if (const auto error = CatchError([&] { Analyse(hot, cold); }))
                ShowErrorBox(&owner_, *error);
        }
        // Reset after a drag too short to analyse as well, so that later moves reach the other
        // filters again.
        dragging_ = nullptr;
        return true;
    }
    default:
        return false;
    }
}

void ArrheniusTool::RunDialog() {
    QDialog dialog(&owner_);
    dialog.setObjectName(QStringLiteral("ArrheniusDialog"));
    dialog.setWindowTitle(tr("アレニウス解析"));
    auto *layout = new QFormLayout(&dialog);
    auto *from = new QLineEdit(lastFrom_, &dialog);
    from->setObjectName(QStringLiteral("ArrheniusFrom"));
    auto *to = new QLineEdit(lastTo_, &dialog);
    to->setObjectName(QStringLiteral("ArrheniusTo"));
    layout->addRow(tr("下限温度 [K]"), from);
    layout->addRow(tr("上限温度 [K]"), to);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    layout->addRow(buttons);
    connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    if (dialog.exec() != QDialog::Accepted) return;
    // Kept before they are parsed, so a mistyped entry is offered again for correction the next
    // time. A cancelled dialog leaves both texts and the result on the charts as they were.
    lastFrom_ = from->text();
    lastTo_ = to->text();
    long double fromK = 0, toK = 0;
    // Either text failing to parse gives the same message and starts no analysis. The order of the
    // two temperatures is not tested here; they go to Analyse as typed, and it reports a fit that
    // fails.
    try {
        fromK = StrToFloat(lastFrom_.trimmed().toStdString());
        toK = StrToFloat(lastTo_.trimmed().toStdString());
    } catch (const ConvertError &) {
        ShowErrorBox(
            &owner_,
            QCoreApplication::translate(msg::kContext, msg::kBadTemperatureOrder).toStdString());
        return;
    }
    Analyse(static_cast<double>(fromK), static_cast<double>(toK));
}

} // namespace tessmar::ui
