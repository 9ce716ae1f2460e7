// The pages "移動度" (the drift mobilities of electrons and holes and the
// Hall mobility of the model, logarithmic, against 1000/T) and "抵抗率"
// (the model's resistivity), with the measured Hall mobility and
// resistivity of loaded data files as markers. A material without
// transport constants gets a note on both pages instead of curves.
#pragma once

#include <QList>
#include <QString>

#include "ChartContent.h"
#include "IonisationTab.h"
#include "ResultGuides.h"

QT_BEGIN_NAMESPACE
class QLabel;
class QTabWidget;
class QWidget;
QT_END_NAMESPACE

namespace tessmar::ui {

class ChartPanel;

class TransportPages {
  public:
    // Adds the two pages after the pages the control holds.
    explicit TransportPages(QTabWidget &pages);

    // The model's curves; `held` says whether there are results at all.
    void Show(const TransportCurves &curves, bool held);
    // The markers of measured files: Hall mobilities and resistivities.
    void SetMeasured(QList<ReferenceCurve> mobility, QList<ReferenceCurve> resistivity);

    QWidget *mobilityPage() const { return mobilityPage_; }
    QWidget *resistivityPage() const { return resistivityPage_; }
    ChartPanel &mobility() const { return *mobility_; }
    ChartPanel &resistivity() const { return *resistivity_; }
    // The note on both pages; empty while the curves are drawn.
    QString note() const;
    // The readouts that follow the pointer over the model's curves.
    IonisationHover &mobilityHover() const { return *mobilityHover_; }
    IonisationHover &resistivityHover() const { return *resistivityHover_; }

  private:
    void Redraw();

    QWidget *mobilityPage_, *resistivityPage_;
    ChartPanel *mobility_, *resistivity_;
    QLabel *mobilityNote_, *resistivityNote_;
    IonisationHover *mobilityHover_, *resistivityHover_;
    TransportCurves curves_;
    // The model's curves as the readouts name them.
    QList<LevelCurve> mobilityCurves_, resistivityCurves_;
    QList<ReferenceCurve> measuredMobility_, measuredResistivity_;
};

} // namespace tessmar::ui
