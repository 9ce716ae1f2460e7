// A note about the results on view that needs no click: the classic
// search's undecided temperatures after a sweep, and why the guides could
// not be drawn for them. It lies as a strip across
// the bottom of the chart on the chart pages of the page control, in room
// that the charts leave free for it below their axis titles and legends
// while it shows: it covers neither the title nor the plot nor a label, and
// no control moves for it. It is shown while a chart page is in front. The
// chart under it keeps its mouse: the strip takes no clicks.
#pragma once

#include <QLabel>
#include <QList>
#include <QMargins>
#include <string>

QT_BEGIN_NAMESPACE
class QChartView;
class QTabWidget;
QT_END_NAMESPACE

namespace tessmar::ui {

class ResultNote : public QLabel {
    Q_OBJECT

  public:
    ResultNote(QTabWidget &pages, QList<QWidget *> chartPages);

    // Shows the note about the results; an empty text takes it away.
    void Show(const std::string &text);
    // The part of the note about the guides, below that about the results;
    // empty: none.
    void ShowGuidesNote(const QString &text);

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    void Place();
    void ShowWithPage();
    // The charts' bottom margins grown by `room` pixels (0: as they were).
    void LeaveRoom(int room);
    void Update();

    QTabWidget &pages_;
    QList<QWidget *> chartPages_;
    // The charts of the pages with the margins they had before any note.
    QList<QChartView *> charts_;
    QList<QMargins> chartMargins_;
    QString results_, guides_;
};

} // namespace tessmar::ui
