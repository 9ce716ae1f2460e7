#include "GuideLabels.h"

#include <QLineF>
#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <vector>

namespace tessmar::ui {

namespace {

// The lines are sorted into square cells of this many pixels, so that a
// name is tested only against the segments near it.
constexpr double kCellSize = 32;

// Whether the segment meets the rectangle (Liang-Barsky clipping).
bool SegmentMeets(const QLineF &segment, const QRectF &rect) {
    double from = 0, to = 1;
    const double dx = segment.dx(), dy = segment.dy();
    const double p[] = {-dx, dx, -dy, dy};
    const double q[] = {segment.x1() - rect.left(), rect.right() - segment.x1(),
                        segment.y1() - rect.top(), rect.bottom() - segment.y1()};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0) return false; // parallel to this edge and outside it
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0)
            from = std::max(from, t);
        else
            to = std::min(to, t);
        if (from > to) return false;
    }
    return true;
}

// The segments of the lines by the cells their bounding boxes cover.
class SegmentGrid {
  public:
    explicit SegmentGrid(const QList<QPolygonF> &lines) {
        for (const QPolygonF &line : lines)
            for (qsizetype i = 1; i < line.size(); ++i) {
                const QLineF segment(line[i - 1], line[i]);
                if (!std::isfinite(segment.x1()) || !std::isfinite(segment.y1()) ||
                    !std::isfinite(segment.x2()) || !std::isfinite(segment.y2()))
                    continue;
                segments_.push_back(segment);
                ForCells(QRectF(segment.p1(), segment.p2()).normalized(),
                         [&](long long key) { cells_[key].push_back(segments_.size() - 1); });
            }
    }

    bool Meets(const QRectF &rect) const {
        bool met = false;
        ForCells(rect, [&](long long key) {
            if (met) return;
            const auto found = cells_.find(key);
            if (found == cells_.end()) return;
            for (std::size_t index : found->second)
                if (SegmentMeets(segments_[index], rect)) {
                    met = true;
                    return;
                }
        });
        return met;
    }

  private:
    template <class F> static void ForCells(const QRectF &rect, F &&visit) {
        const auto cell = [](double v) {
            return static_cast<long long>(std::floor(v / kCellSize));
        };
        for (long long cx = cell(rect.left()); cx <= cell(rect.right()); ++cx)
            for (long long cy = cell(rect.top()); cy <= cell(rect.bottom()); ++cy)
                visit(cx * 1'000'003LL + cy);
    }

    std::vector<QLineF> segments_;
    std::unordered_map<long long, std::vector<std::size_t>> cells_;
};

QRectF Grown(const QRectF &rect) {
    return rect.adjusted(-kLabelClearance, -kLabelClearance, kLabelClearance, kLabelClearance);
}

} // namespace

QList<std::optional<QRectF>> PlaceLabels(const QRectF &frame, const QList<LabelWish> &wishes,
                                         const QList<QPolygonF> &lines) {
    const QRectF inside =
        frame.adjusted(kLabelClearance, kLabelClearance, -kLabelClearance, -kLabelClearance);
    const SegmentGrid grid(lines);
    QList<QRectF> taken;
    QList<std::optional<QRectF>> placed;
    for (const LabelWish &wish : wishes) {
        std::optional<QRectF> chosen;
        for (const QPointF &corner : wish.candidates) {
            const QRectF rect(corner, wish.size);
            if (!inside.contains(rect)) continue;
            const QRectF room = Grown(rect);
            if (std::any_of(taken.begin(), taken.end(),
                            [&](const QRectF &other) { return room.intersects(other); }))
                continue;
            if (grid.Meets(room)) continue;
            chosen = rect;
            break;
        }
        if (chosen) taken << *chosen;
        placed << chosen;
    }
    return placed;
}

QList<QPointF> StackedCandidates(QPointF corner, QSizeF size, int rows) {
    QList<QPointF> out{corner};
    const double step = size.height() + kLabelClearance;
    for (int row = 1; row <= rows; ++row)
        out << corner - QPointF(0, row * step) << corner + QPointF(0, row * step);
    return out;
}

} // namespace tessmar::ui
