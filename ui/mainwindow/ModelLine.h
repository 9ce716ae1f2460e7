// The short line that names the calculation model in force while it is not
// the classic one ("accurate · fermi-dirac · si · 5 levels"). It
// sits in the empty part of the page control's tab row, right of the tabs,
// so that no control moves for it; with the classic model it is hidden.
// When the charts show results of another model than the one in force (the
// model was changed after the run), the line names both:
// "表示中: classic　次の実行: accurate · boltzmann · si".
#pragma once

#include <QLabel>

#include "ModelSettings.h"

QT_BEGIN_NAMESPACE
class QTabWidget;
QT_END_NAMESPACE

namespace tessmar::ui {

class ModelLine : public QLabel {
    Q_OBJECT

  public:
    explicit ModelLine(QTabWidget &pages);

    // The line of this model; hidden for the classic one. `shown`, when
    // given, is the model of the results on the charts, which differs.
    void Show(const ModelSettings &settings, const ModelSettings *shown = nullptr) noexcept;
    // The summary shown, whole ("" when hidden); the label may cut it short.
    const QString &summary() const { return summary_; }

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    // "accurate · fermi-dirac · si · 5 levels", "classic" for the classic
    // model, in the language of the catalogue installed.
    static QString Name(const ModelSettings &model);
    // Right of the tabs, as high as the tab row, to the page control's edge.
    void Place();

    QTabWidget &pages_;
    QString summary_;
};

} // namespace tessmar::ui
