/*
 * Builds the mobility and resistivity tabs and keeps their curves, notes and pointer readouts in
 * step. Show stores the model's curves and SetMeasured the measured ones; both then call Redraw,
 * which rebuilds the two charts from what is stored, so they may be called in either order. The
 * first model curve of a chart is the panel's own series, and the others go in as reference
 * curves. The tab widget owns the pages, and plain pointers to their contents are kept here, so
 * nothing may be called once the pages are gone.
 */
#include "TransportPages.h"

#include <QLabel>
#include <QLegend>
#include <QLineSeries>
#include <QTabWidget>

#include "ChartPanel.h"
#include "ChartZoom.h"
#include "TransportTexts.h"

namespace tessmar::ui {

namespace {

const QColor kHoleColour(0, 70, 220);
const QColor kHallColour(0, 140, 0);
constexpr qreal kHallWidth = 2;
constexpr int kReadoutDigits = 4;

// The note lies across the top of the plot, below the title.
constexpr int kNoteMargin = 40;
constexpr int kNoteTop = 56;

struct Page {
    QWidget *page;
    ChartPanel *chart;
    QLabel *note;
};

Page AddPage(QTabWidget &pages, const char *name, const char *objectName, const char *title,
             const char *axis) {
    Page p;
    p.page = new QWidget;
    p.page->setObjectName(QString::fromLatin1(objectName));
    pages.addTab(p.page, texts::Text(name));
    p.chart = new ChartPanel(ChartSettings{texts::Text(title), texts::Text(axis), true}, p.page);
    p.chart->setObjectName(QString::fromLatin1(objectName) + QStringLiteral("Chart"));
    p.chart->chart()->legend()->setMarkerShape(QLegend::MarkerShapeFromSeries);
    p.chart->setGeometry(0, 0, 486, 409);
    // The zoom first: the readout, fitted last, sees a press first and steps aside.
    new ChartZoom(p.chart);
    p.note = new QLabel(p.page);
    p.note->setObjectName(QString::fromLatin1(objectName) + QStringLiteral("Note"));
    p.note->setWordWrap(true);
    p.note->setTextFormat(Qt::PlainText);
    p.note->setStyleSheet(QStringLiteral(
        "QLabel { background: #fff6cc; color: black; border: 1px solid #c8a030; padding: 3px; }"));
    // This makes the note 406 pixels wide; the height of 10 lasts until ShowNote fits it to the
    // text.
    p.note->setGeometry(kNoteMargin, kNoteTop, 486 - 2 * kNoteMargin, 10);
    p.note->hide();
    return p;
}

void ShowNote(QLabel *note, const QString &text) {
    note->setText(text);
    note->setVisible(!text.isEmpty());
    if (text.isEmpty()) return;
    // With word wrap the height depends on both the width and the text, so it is worked out after
    // the text is set.
    note->resize(note->width(), note->heightForWidth(note->width()));
    note->raise();
}

void Fill(ChartPanel &chart, const QList<QPointF> &points, const char *name) {
    chart.Clear();
    for (const QPointF &p : points)
        chart.AddPoint(p.x(), p.y());
    // An empty curve clears the name too, so that none is left from the curve drawn before.
    chart.series()->setName(points.isEmpty() ? QString() : texts::Text(name));
}

} // namespace

TransportPages::TransportPages(QTabWidget &pages) {
    const Page mobility = AddPage(pages, texts::kMobilityPage, "TabSheetMobility",
                                  texts::kMobilityTitle, texts::kMobilityAxis);
    const Page resistivity = AddPage(pages, texts::kResistivityPage, "TabSheetResistivity",
                                     texts::kResistivityTitle, texts::kResistivityAxis);
    mobilityPage_ = mobility.page;
    mobility_ = mobility.chart;
    mobilityNote_ = mobility.note;
    resistivityPage_ = resistivity.page;
    resistivity_ = resistivity.chart;
    resistivityNote_ = resistivity.note;
    mobilityHover_ =
        new IonisationHover(mobility_, texts::Text(texts::kMobilityReadout), kReadoutDigits);
    resistivityHover_ =
        new IonisationHover(resistivity_, texts::Text(texts::kResistivityReadout), kReadoutDigits);
}

void TransportPages::Show(const TransportCurves &curves, bool held) {
    curves_ = curves;
    // The first reason that applies wins: no results, then a failure, then a material without
    // constants. The note does not suppress the curves, which are drawn as given in every case.
    QString note;
    if (!held)
        note = texts::Text(texts::kNoResultsYet);
    else if (!curves.failure.isEmpty())
        note = texts::Text(texts::kTransportFailed).arg(curves.failure);
    else if (!curves.available)
        note = texts::Text(texts::kNoTransportData);
    ShowNote(mobilityNote_, note);
    ShowNote(resistivityNote_, note);
    Redraw();
}

void TransportPages::SetMeasured(QList<ReferenceCurve> mobility,
                                 QList<ReferenceCurve> resistivity) {
    measuredMobility_ = std::move(mobility);
    measuredResistivity_ = std::move(resistivity);
    Redraw();
}

// Both labels get the same text, and ShowNote sets it even when it is empty, so one label answers
// for both.
QString TransportPages::note() const {
    return mobilityNote_->text();
}

void TransportPages::Redraw() {
    // The readouts are hidden before the lists they were given by address are cleared and
    // refilled.
    mobilityHover_->Hide();
    resistivityHover_->Hide();
    mobilityCurves_.clear();
    // The pairs hold pointers, so building this list copies no points. Empty curves are left out
    // of what the readout is given.
    for (const auto &[points, name] :
         {std::pair{&curves_.electronMobility, texts::kElectronMobility},
          std::pair{&curves_.holeMobility, texts::kHoleMobility},
          std::pair{&curves_.hallMobility, texts::kHallMobility}})
        if (!points->isEmpty()) mobilityCurves_.append({texts::Text(name), *points});
    resistivityCurves_.clear();
    if (!curves_.resistivity.isEmpty())
        resistivityCurves_.append({texts::Text(texts::kResistivity), curves_.resistivity});
    mobilityHover_->SetCurves(&mobilityCurves_);
    resistivityHover_->SetCurves(&resistivityCurves_);

    // Without an electron mobility the chart's own series stays empty, while hole and Hall curves
    // are still added below.
    Fill(*mobility_, curves_.electronMobility, texts::kElectronMobility);
    QList<ReferenceCurve> mobility;
    if (!curves_.holeMobility.isEmpty())
        mobility << ReferenceCurve{texts::Text(texts::kHoleMobility), kHoleColour,
                                   curves_.holeMobility};
    if (!curves_.hallMobility.isEmpty())
        mobility << ReferenceCurve{texts::Text(texts::kHallMobility),
                                   kHallColour,
                                   curves_.hallMobility,
                                   false,
                                   Qt::DashLine,
                                   kHallWidth};
    // Model and measured curves go in as one list, so a change to either has to pass both again.
    mobility_->SetReferenceCurves(mobility + measuredMobility_);
    mobility_->Flush();

    Fill(*resistivity_, curves_.resistivity, texts::kResistivity);
    resistivity_->SetReferenceCurves(measuredResistivity_);
    resistivity_->Flush();
}

} // namespace tessmar::ui
