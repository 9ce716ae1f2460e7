// A chart as the bytes of a picture file: PNG, pixel for pixel as the
// window shows it, or SVG, drawn as vector graphics that a report can scale.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace tessmar::ui {

class ChartPanel;

enum class ImageFormat { Png, Svg };

// SVG for a name ending in ".svg" (in any case), PNG for any other.
ImageFormat ImageFormatFor(const QString &path);

// Nothing when the picture could not be made (no memory for the image, the
// encoder failing): the caller reports it as a failed export.
std::optional<QByteArray> ChartImageBytes(ChartPanel &chart, ImageFormat format);

// SVG text with a generic family after every font family it names: a
// viewer without the program's Japanese fonts then still shows the text in
// a Japanese-capable font of its own, serif for the charts' Mincho and
// sans-serif for any other.
QByteArray WithGenericFontFamilies(const QByteArray &svg);

} // namespace tessmar::ui
