#include "ChartImage.h"

#include <QBuffer>
#include <QChart>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>

#include "ChartPanel.h"

namespace tessmar::ui {

ImageFormat ImageFormatFor(const QString &path) {
    return path.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive) ? ImageFormat::Svg
                                                                      : ImageFormat::Png;
}

QByteArray ChartImageBytes(ChartPanel &chart, ImageFormat format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (format == ImageFormat::Svg) {
        QSvgGenerator svg;
        svg.setOutputDevice(&buffer);
        svg.setSize(chart.size());
        svg.setViewBox(QRect(QPoint(0, 0), chart.size()));
        svg.setTitle(chart.chart()->title());
        QPainter painter(&svg);
        chart.render(&painter);
    } else {
        QImage image(chart.size(), QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            chart.render(&painter);
        }
        image.save(&buffer, "PNG");
    }
    return bytes;
}

} // namespace tessmar::ui
