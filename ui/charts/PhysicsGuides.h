// What the engine says about the held results, drawn on the window: the
// band edge, the intrinsic level and every level's energy on the EF chart,
// the intrinsic density on the density charts, each level's 50 % temperature
// and the intrinsic onset as vertical lines on all three, the freeze-out,
// saturation and intrinsic regions lightly shaded; the fifth page with the
// ionised fraction of every level; the pages of the mobilities and the
// resistivity; and the Arrhenius analysis. The guides follow the held
// results (a sweep, a load, the Clear button) and the item
// "パラメータ" > "物理のガイドを表示" shows or hides them.
//
// They are computed at the points the EF line draws, on a thread of the
// pool (GuideJob.h): the window answers meanwhile, and the guides of a
// sweep replace those of the one before when they are ready. Why they
// could not be computed is told in the note over the charts.
#pragma once

#include <QObject>
#include <QString>
#include <array>
#include <memory>

#include "StateRecord.h"

QT_BEGIN_NAMESPACE
class QAction;
class QMenu;
class QTabWidget;
class QWidget;
QT_END_NAMESPACE

namespace tessmar::ui {

class ArrheniusTool;
class ChartPanel;
class GuideLayer;
class GuideJob;
class IonisationTab;
class Overlays;
class ResultNote;
class TransportPages;
struct GuideDrawing;

class PhysicsGuides : public QObject {
    Q_OBJECT

  public:
    // The parts of the window the guides draw on and add to.
    struct WindowParts {
        QWidget &owner;           // the main window: parent of the guides and their dialogs
        const StateRecord &state; // the results held and their model
        Overlays &overlays;       // the measured data drawn as markers
        std::array<ChartPanel *, 3> charts; // EF, n, p
        QTabWidget &pages;                  // gains the ionisation page
        QMenu &menu;                        // "パラメータ": gains the guides' items
        ResultNote &note;                   // tells why the guides are missing
    };
    // Fitted to the window once its controls and menus are built.
    explicit PhysicsGuides(const WindowParts &parts);
    ~PhysicsGuides() override;

    void SetShown(bool shown);
    bool shown() const;
    QAction *toggleAction() const { return toggle_; }
    // 0 EF, 1 n, 2 p, 3 the ionised fractions.
    GuideLayer &layer(int chart) const { return *layers_[static_cast<std::size_t>(chart)]; }
    IonisationTab &ionisation() const { return *ionisation_; }
    TransportPages &transport() const { return *transport_; }
    ArrheniusTool &arrhenius() const { return *arrhenius_; }
    // Why the guides are missing for the held results, empty when they are drawn.
    const QString &failure() const { return failure_; }
    // The guides of the held results are being computed.
    bool computing() const;
    // Runs the event loop until they are drawn (the tests, the screenshots).
    void WaitUntilDrawn() const;

  public slots:
    // Recomputes everything from the held results.
    void Refresh();

  private:
    void Draw(const GuideDrawing &d);
    void ShowMeasured();

    const StateRecord &state_;
    Overlays &overlays_;
    std::array<ChartPanel *, 3> charts_{};
    std::array<GuideLayer *, 4> layers_{};
    std::unique_ptr<IonisationTab> ionisation_;
    std::unique_ptr<TransportPages> transport_;
    ResultNote &note_;
    GuideJob *job_ = nullptr;
    ArrheniusTool *arrhenius_ = nullptr;
    QAction *toggle_ = nullptr;
    QString failure_;
};

} // namespace tessmar::ui
