// The readout that follows the pointer over a chart: the held point nearest
// to it (in pixels) is marked on the curve, and its temperature, 1000/T,
// Fermi level and carrier densities are shown beside the pointer. Nothing is
// shown when no held point lies in the plot area, and nothing while a mouse
// button is held (a band being dragged for a zoom, or the view being moved).
// The readout only reads the result store.
#pragma once

#include <optional>

#include "PointerReadout.h"
#include "ResultSeries.h"
#include "StateRecord.h"

namespace tessmar::ui {

class ChartHover : public PointerReadout {
    Q_OBJECT

  public:
    // Watches the chart's viewport; owned by the chart unless another
    // parent is given. `series` names the quantity the chart draws. The
    // chart may go first: the readout then shows nothing and does nothing.
    ChartHover(ChartPanel *panel, const StateRecord &state, Series series,
               QObject *parent = nullptr);

    // The chart point (1000/T, value) under the marker, if one is shown.
    std::optional<QPointF> markedPoint() const { return alive() ? marked_ : std::nullopt; }

    void Hide() override;

  protected:
    void ShowNearest(QPointF pointer) override;

  private:
    const StateRecord &state_;
    Series series_;
    std::optional<QPointF> marked_;
};

} // namespace tessmar::ui
