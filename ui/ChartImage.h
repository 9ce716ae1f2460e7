// A chart as the bytes of a picture file: PNG, pixel for pixel as the
// window shows it, or SVG, drawn as vector graphics that a report can scale.
#pragma once

#include <QByteArray>
#include <QString>

namespace tessmar::ui {

class ChartPanel;

enum class ImageFormat { Png, Svg };

// SVG for a name ending in ".svg" (in any case), PNG for any other.
ImageFormat ImageFormatFor(const QString &path);

QByteArray ChartImageBytes(ChartPanel &chart, ImageFormat format);

} // namespace tessmar::ui
