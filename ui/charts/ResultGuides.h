// What the guides, the ionisation page and the transport pages draw for the
// held results, computed from the engine's details at a sample of the
// points: those the EF line draws (Decimation.h), at most kPointsPerColumn
// per pixel column of kGuideColumns. The guides are smooth in 1000/T, so a
// line through the sample covers what the line through every point would;
// the details of a 120,000-point sweep would cost most of a second.
//
// The sample is taken on the interface thread (SampleGuides, a pass over
// the points' 1000/T and EF), the details are computed on another
// (ComputeGuides, a pure function of its request).
#pragma once

#include <QList>
#include <QPointF>
#include <QString>
#include <vector>

#include "GuideLayer.h"
#include "IonisationTab.h"
#include "Model.h"
#include "ModelSettings.h"
#include "ResultSeries.h"
#include "StateRecord.h"

namespace tessmar::ui {

// The pixel columns the sample fills: wider than the charts of the window
// and of most windows of their own.
inline constexpr int kGuideColumns = 1024;

struct GuideRequest {
    physics::Model model;
    ModelSettings settings;
    std::vector<ResultPoint> sample; // in the order held: 1000/T ascending
    long double fromK = 0, toK = 0;  // the coldest and warmest point held
};

// The transport values along the sample, (1000/T, value) with X ascending;
// none where the material has no transport constants.
struct TransportCurves {
    bool available = false; // the material holds transport constants
    QList<QPointF> electronMobility, holeMobility, hallMobility, resistivity;
    QString failure; // why the engine refused them, empty when it did not
};

struct GuideDrawing {
    QList<GuideCurve> ef, n, p;
    QList<GuideMark> marks;
    QList<GuideBand> bands;
    QList<LevelCurve> ionisation;
    TransportCurves transport;
    QString failure; // why the guides are missing, empty when they are drawn
};

// The request for the held results: the engine's model of the state and
// the sample of the points. Throws what EngineModel throws.
GuideRequest SampleGuides(const StateRecord &state, int columns = kGuideColumns);

// Everything drawn, at the points of the sample. Faults of the engine end
// up in `failure` and `transport.failure`, never as an exception.
GuideDrawing ComputeGuides(const GuideRequest &request);

} // namespace tessmar::ui
