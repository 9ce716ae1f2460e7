// Shared by the tests of the charts' tools: small result files written from
// a table of rows, and the mouse as the chart's viewport receives it.
#pragma once

#include <QApplication>
#include <QChart>
#include <QFile>
#include <QLineSeries>
#include <QMouseEvent>
#include <QTabWidget>
#include <QTest>
#include <QWheelEvent>
#include <initializer_list>

#include "ChartPanel.h"
#include "ResultFile.h"
#include "ResultStore.h"
#include "StartupParameters.h"
#include "Unit1.h"

namespace tessmar::test {

struct FileRow {
    double t, ef, n, p;
};

// A result file holding the rows, with the start-up parameters in its header.
inline bool WriteResultFile(const QString &path, std::initializer_list<FileRow> rows) {
    StateRecord s = StartupParameters();
    for (const FileRow &r : rows)
        AppendPoint(s, r.t, r.ef, r.n, r.p);
    s.PointCount = static_cast<std::int32_t>(rows.size());
    QFile file(path);
    const std::string bytes = FormatResultFile(s);
    return file.open(QIODevice::WriteOnly) &&
           file.write(bytes.data(), static_cast<qint64>(bytes.size())) ==
               static_cast<qint64>(bytes.size());
}

// Brings the page of the chart (0 EF, 1 nT, 2 pT) to the front with the
// window shown and the chart laid out, and returns the chart.
inline ui::ChartPanel &ShowChart(ui::TForm1 &form, int page) {
    form.show();
    if (!QTest::qWaitForWindowExposed(&form)) qWarning("the main window was not exposed");
    form.PageControl1->setCurrentIndex(page);
    ui::ChartPanel *const charts[] = {form.Chart1, form.Chart2, form.Chart3};
    charts[page]->grab(); // lays the chart out
    QCoreApplication::processEvents();
    return *charts[page];
}

// Where Qt Charts draws a value pair, in the viewport's pixels.
inline QPointF ViewportPosition(ui::ChartPanel &chart, QPointF value) {
    const QPointF inChart = chart.chart()->mapToPosition(value, chart.series());
    return chart.viewportTransform().map(chart.chart()->mapToScene(inChart));
}

// A point of the plot area given as fractions of its width and height from
// its top left corner.
inline QPointF PlotPoint(ui::ChartPanel &chart, double fx, double fy) {
    const QRectF plot = chart.plotRect();
    return {plot.left() + fx * plot.width(), plot.top() + fy * plot.height()};
}

inline void SendMouse(ui::ChartPanel &chart, QEvent::Type type, QPointF at, Qt::MouseButton button,
                      Qt::MouseButtons held) {
    QWidget *viewport = chart.viewport();
    QMouseEvent event(type, at, viewport->mapToGlobal(at), button, held, Qt::NoModifier);
    QApplication::sendEvent(viewport, &event);
}

inline void MoveMouse(ui::ChartPanel &chart, QPointF at, Qt::MouseButtons held = Qt::NoButton) {
    SendMouse(chart, QEvent::MouseMove, at, Qt::NoButton, held);
}

// Press at `from`, move to `to` in a few steps, release there.
inline void Drag(ui::ChartPanel &chart, Qt::MouseButton button, QPointF from, QPointF to) {
    SendMouse(chart, QEvent::MouseButtonPress, from, button, button);
    for (int step = 1; step <= 4; ++step)
        MoveMouse(chart, from + (to - from) * step / 4.0, button);
    SendMouse(chart, QEvent::MouseButtonRelease, to, button, Qt::NoButton);
}

inline void DoubleClick(ui::ChartPanel &chart, QPointF at) {
    SendMouse(chart, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
    SendMouse(chart, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
    SendMouse(chart, QEvent::MouseButtonDblClick, at, Qt::LeftButton, Qt::LeftButton);
    SendMouse(chart, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
}

// `notches` turns of the wheel away from the user (negative: towards).
inline void Wheel(ui::ChartPanel &chart, QPointF at, int notches) {
    QWidget *viewport = chart.viewport();
    QWheelEvent event(at, viewport->mapToGlobal(at), QPoint(), QPoint(0, 120 * notches),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(viewport, &event);
}

} // namespace tessmar::test
