// The window layer's own rules that need no window: where a chart puts a
// point, which points it draws, how it scales its axes, and the full stop of
// the error box.
#include <QTest>
#include <cmath>
#include <limits>

#include "ErrorBox.h"
#include "PlotPoints.h"

using namespace tessmar::ui;

namespace {
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

QList<double> Xs(const QList<QPointF> &points) {
    QList<double> xs;
    for (QPointF p : points)
        xs << p.x();
    return xs;
}
QList<double> Ys(const QList<QPointF> &points) {
    QList<double> ys;
    for (QPointF p : points)
        ys << p.y();
    return ys;
}
} // namespace

class UiLogicTest : public QObject {
    Q_OBJECT

  private slots:
    void insertByX_data();
    void insertByX();
    void drawablePoints_data();
    void drawablePoints();
    void linearAxisRange_data();
    void linearAxisRange();
    void logAxisRange_data();
    void logAxisRange();
    void fullStop_data();
    void fullStop();
};

void UiLogicTest::insertByX_data() {
    QTest::addColumn<QList<double>>("xs");
    QTest::addColumn<QList<double>>("expected");
    QTest::newRow("ascending, as a sweep adds") << QList<double>{1, 2, 3} << QList<double>{1, 2, 3};
    QTest::newRow("descending, as a cold-first file")
        << QList<double>{3, 2, 1} << QList<double>{1, 2, 3};
    QTest::newRow("mixed") << QList<double>{5, 1, 4, 2, 3} << QList<double>{1, 2, 3, 4, 5};
    QTest::newRow("non-finite X is not held")
        << QList<double>{2, kNaN, 1, kInf, -kInf} << QList<double>{1, 2};
}

void UiLogicTest::insertByX() {
    QFETCH(QList<double>, xs);
    QFETCH(QList<double>, expected);
    QList<QPointF> points;
    for (double x : xs)
        InsertByX(points, QPointF(x, 0));
    QCOMPARE(Xs(points), expected);
}

void UiLogicTest::drawablePoints_data() {
    QTest::addColumn<QList<double>>("ys");
    QTest::addColumn<bool>("logarithmic");
    QTest::addColumn<QList<double>>("drawn");
    const QList<double> ys{1e16, 0, -3, kNaN, kInf, 2e-300, -kInf};
    QTest::newRow("linear") << ys << false << QList<double>{1e16, 0, -3, 2e-300};
    QTest::newRow("logarithmic") << ys << true << QList<double>{1e16, 2e-300};
}

void UiLogicTest::drawablePoints() {
    QFETCH(QList<double>, ys);
    QFETCH(bool, logarithmic);
    QFETCH(QList<double>, drawn);
    QList<QPointF> points;
    for (qsizetype i = 0; i < ys.size(); ++i)
        points << QPointF(double(i), ys[i]);
    QCOMPARE(Ys(DrawablePoints(points, logarithmic)), drawn);
}

void UiLogicTest::linearAxisRange_data() {
    QTest::addColumn<double>("min");
    QTest::addColumn<double>("max");
    QTest::addColumn<double>("axisMin");
    QTest::addColumn<double>("axisMax");
    QTest::newRow("a range stays") << 1.4 << 101.0 << 1.4 << 101.0;
    QTest::newRow("one value is widened") << 3.0 << 3.0 << 2.0 << 4.0;
    QTest::newRow("zero is widened") << 0.0 << 0.0 << -1.0 << 1.0;
}

void UiLogicTest::linearAxisRange() {
    QFETCH(double, min);
    QFETCH(double, max);
    QFETCH(double, axisMin);
    QFETCH(double, axisMax);
    const AxisRange r = LinearAxisRange({min, max});
    QCOMPARE(r.min, axisMin);
    QCOMPARE(r.max, axisMax);
}

void UiLogicTest::logAxisRange_data() {
    QTest::addColumn<double>("min");
    QTest::addColumn<double>("max");
    QTest::addColumn<double>("axisMin");
    QTest::addColumn<double>("axisMax");
    QTest::addColumn<double>("base");
    QTest::newRow("flat density") << 1e16 << 1e16 << 1e16 << 1e17 << 10.0;
    QTest::newRow("within a decade") << 2e15 << 9.9e15 << 1e15 << 1e16 << 10.0;
    QTest::newRow("a dozen decades") << 0.01 << 1e10 << 0.01 << 1e10 << 10.0;
    QTest::newRow("more decades, labels every second") << 0.01 << 1e16 << 0.01 << 1e16 << 100.0;
    QTest::newRow("hundreds of decades") << 1e-200 << 1e16 << 1e-200 << 1e16 << 1e20;
    QTest::newRow("denormals stay on the axis") << 4.9e-324 << 1.0 << 1e-323 << 1.0 << 1e50;
    QTest::newRow("whole range of doubles") << 4.9e-324 << 1e308 << 1e-323 << 1e308 << 1e100;
}

void UiLogicTest::logAxisRange() {
    QFETCH(double, min);
    QFETCH(double, max);
    QFETCH(double, axisMin);
    QFETCH(double, axisMax);
    QFETCH(double, base);
    const LogAxisRange r = LogAxisRangeFor({min, max});
    QCOMPARE(r.min, axisMin);
    QCOMPARE(r.max, axisMax);
    QCOMPARE(r.base, base);
    QVERIFY(r.min <= min || min < 1e-300);
    QVERIFY(r.max >= max);
}

void UiLogicTest::fullStop_data() {
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shown");
    QTest::newRow("Japanese ending") << "'abc' は浮動小数点数ではありません"
                                     << "'abc' は浮動小数点数ではありません.";
    QTest::newRow("letter") << "abc"
                            << "abc.";
    QTest::newRow("slash sorts after '.'") << "a/"
                                           << "a/.";
    QTest::newRow("already a full stop") << "done."
                                         << "done.";
    QTest::newRow("blank sorts before '.'") << "x "
                                            << "x ";
    QTest::newRow("hyphen sorts before '.'") << "x-"
                                             << "x-";
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("ideographic full stop is not '.'") << "消えます。"
                                                      << "消えます。.";
}

void UiLogicTest::fullStop() {
    QFETCH(QString, message);
    QFETCH(QString, shown);
    QCOMPARE(QString::fromStdString(WithFullStop(message.toStdString())), shown);
}

QTEST_APPLESS_MAIN(UiLogicTest)
#include "tst_uilogic.moc"
