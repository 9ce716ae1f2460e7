#include "ModelLine.h"

#include <QEvent>
#include <QTabBar>
#include <QTabWidget>
#include <algorithm>

namespace tessmar::ui {

namespace {

// Room between the last tab and the line, and from the line to the edge.
constexpr int kGap = 8;

} // namespace

QString ModelLine::Name(const ModelSettings &model) {
    // The line names the model with the words of the model dialog: solver,
    // statistics, the material's own name, and how many levels in all.
    const QString solver = model.solver == SolverKind::Accurate ? tr("accurate") : tr("classic");
    if (IsClassic(model)) return solver;
    QString name = solver + QStringLiteral(" · ") +
                   (model.statistics == physics::Statistics::FermiDirac ? tr("fermi-dirac")
                                                                        : tr("boltzmann")) +
                   QStringLiteral(" · ") + QString::fromStdString(model.material.name);
    if (!model.extraLevels.empty())
        name += QStringLiteral(" · ") +
                tr("%1 levels").arg(static_cast<qulonglong>(4 + model.extraLevels.size()));
    return name;
}

ModelLine::ModelLine(QTabWidget &pages) : QLabel(&pages), pages_(pages) {
    setObjectName(QStringLiteral("ModelLine1"));
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setTextFormat(Qt::PlainText);
    setFocusPolicy(Qt::NoFocus);
    hide();
    // The tab row is laid out when the page control is shown and whenever
    // its tabs change: the line follows it.
    pages_.tabBar()->installEventFilter(this);
    Place();
}

bool ModelLine::eventFilter(QObject *watched, QEvent *event) {
    if (watched == pages_.tabBar() &&
        (event->type() == QEvent::Resize || event->type() == QEvent::Move ||
         event->type() == QEvent::Show))
        Place();
    return QLabel::eventFilter(watched, event);
}

void ModelLine::Place() {
    const QRect tabs = pages_.tabBar()->geometry();
    const int left = tabs.right() + 1 + kGap;
    const int width = std::max(0, pages_.width() - kGap - left);
    setGeometry(left, tabs.top(), width, tabs.height());
    // Too long for the row: cut with "…", the whole line in the tooltip.
    setText(fontMetrics().elidedText(summary_, Qt::ElideRight, width));
}

void ModelLine::Show(const ModelSettings &settings, const ModelSettings *shown) noexcept {
    try {
        summary_ = shown ? tr("表示中: %1　次の実行: %2").arg(Name(*shown), Name(settings))
                   : IsClassic(settings) ? QString()
                                         : Name(settings);
    } catch (...) {
        // No memory left for the line: better none than a stale one.
        summary_.clear();
    }
    setToolTip(summary_.isEmpty() ? QString() : tr("計算モデル: ") + summary_);
    Place();
    setVisible(!summary_.isEmpty());
    if (!summary_.isEmpty()) raise();
}

} // namespace tessmar::ui
