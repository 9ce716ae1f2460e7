// The Arrhenius analysis of the held results over a temperature range, as a
// Hall measurement would make it (Arrhenius.h): chosen by a drag with Shift
// held on the electron or hole density chart, or typed in the dialog
// "アレニウス解析…". The fitted line is drawn on the chart of the majority
// carrier and the result written in a label over it:
//   Ea = 19.50 ± 0.02 meV (T^3/4 補正) → 準位 39.0 meV
// with both corrections where the range mixes the regimes.
#pragma once

#include <QObject>
#include <QPointF>
#include <QString>
#include <array>

#include "StateRecord.h"

QT_BEGIN_NAMESPACE
class QLabel;
class QRubberBand;
class QWidget;
QT_END_NAMESPACE

namespace tessmar::ui {

class ChartPanel;
class GuideLayer;

class ArrheniusTool : public QObject {
    Q_OBJECT

  public:
    // `owner` parents the tool's dialog and error boxes; `state` holds the
    // points analysed.
    ArrheniusTool(const StateRecord &state, QWidget &owner, ChartPanel *electrons,
                  ChartPanel *holes, QObject *parent);

    // Fits the held points from fromK to toK (K) and shows the result; an
    // analysis the points do not allow says why in the label.
    void Analyse(double fromK, double toK);
    // Takes the line and the label away (the results they came from went).
    void Clear();

    // The result as shown, empty when none is.
    QString resultText() const;
    // The chart the result is shown on, or none.
    ChartPanel *resultChart() const { return shownOn_; }
    GuideLayer &fitLayer(int chart) const { return *fits_[static_cast<std::size_t>(chart)]; }

  public slots:
    // "アレニウス解析…": the range in a dialog of two fields.
    void RunDialog();

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    void ShowResult(ChartPanel *chart, const QString &text);

    const StateRecord &state_;
    QWidget &owner_;
    std::array<ChartPanel *, 2> charts_;
    // The charts' viewports as the filter sees them: compared, never
    // dereferenced, so that events of a chart being destroyed are let pass.
    std::array<const QObject *, 2> viewports_{};
    std::array<GuideLayer *, 2> fits_{};
    std::array<QLabel *, 2> labels_{};
    ChartPanel *shownOn_ = nullptr;
    // The band of a Shift drag.
    ChartPanel *dragging_ = nullptr;
    QRubberBand *band_ = nullptr;
    QPointF dragFrom_;
    QString lastFrom_ = QStringLiteral("12"), lastTo_ = QStringLiteral("25");
};

} // namespace tessmar::ui
