#include "ResultNote.h"

#include <QChartView>
#include <QEvent>
#include <QTabWidget>

namespace tessmar::ui {

namespace {

// Room between the strip and the sides and bottom of the chart.
constexpr int kMargin = 4;

} // namespace

ResultNote::ResultNote(QTabWidget &pages, QList<QWidget *> chartPages)
    : QLabel(&pages), pages_(pages), chartPages_(std::move(chartPages)) {
    setObjectName(QStringLiteral("ResultNote1"));
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setStyleSheet(QStringLiteral(
        "QLabel { background: #fff6cc; color: black; border: 1px solid #c8a030; padding: 3px; }"));
    hide();
    // The pages get their place when the page control is laid out.
    for (QWidget *page : chartPages_) {
        page->installEventFilter(this);
        if (auto *chart = page->findChild<QChartView *>()) {
            charts_ << chart;
            chartMargins_ << chart->chart()->margins();
        }
    }
    connect(&pages_, &QTabWidget::currentChanged, this, &ResultNote::ShowWithPage);
}

bool ResultNote::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::Resize || event->type() == QEvent::Move) Place();
    return QLabel::eventFilter(watched, event);
}

void ResultNote::Place() {
    if (chartPages_.isEmpty()) return;
    const QWidget *page = chartPages_.front();
    // Across the chart where it has one, else across the page.
    const QWidget *under = charts_.isEmpty() ? page : static_cast<const QWidget *>(charts_.front());
    const QRect area(under->mapTo(&pages_, QPoint(0, 0)), under->size());
    const int width = area.width() - 2 * kMargin;
    const int height = heightForWidth(width);
    setGeometry(area.left() + kMargin, area.bottom() + 1 - kMargin - height, width, height);
    LeaveRoom(text().isEmpty() ? 0 : height + kMargin);
}

void ResultNote::LeaveRoom(int room) {
    for (qsizetype i = 0; i < charts_.size(); ++i) {
        QMargins margins = chartMargins_[i];
        margins.setBottom(margins.bottom() + room);
        if (charts_[i]->chart()->margins() != margins) charts_[i]->chart()->setMargins(margins);
    }
}

void ResultNote::Show(const std::string &text) {
    results_ = QString::fromStdString(text);
    Update();
}

void ResultNote::ShowGuidesNote(const QString &text) {
    guides_ = text;
    Update();
}

void ResultNote::Update() {
    QStringList parts;
    for (const QString &part : {results_, guides_})
        if (!part.isEmpty()) parts << part;
    setText(parts.join(QLatin1Char('\n')));
    Place();
    ShowWithPage();
}

void ResultNote::ShowWithPage() {
    const bool show = !text().isEmpty() && chartPages_.contains(pages_.currentWidget());
    setVisible(show);
    if (show) raise();
}

} // namespace tessmar::ui
