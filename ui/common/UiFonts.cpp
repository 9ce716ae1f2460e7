#include "UiFonts.h"

namespace tessmar::ui {

namespace {
const char *const kWindowFamily = "ＭＳ Ｐゴシック";
const char *const kChartFamily = "ＭＳ Ｐ明朝";
constexpr int kPixelSize = 12;

QFont Font(const char *family) {
    QFont font(QString::fromUtf8(family));
    font.setPixelSize(kPixelSize);
    font.setWeight(QFont::Normal);
    font.setStyle(QFont::StyleNormal);
    return font;
}
} // namespace

QFont WindowFont() {
    return Font(kWindowFamily);
}
QFont ChartFont() {
    return Font(kChartFamily);
}

void InstallFontSubstitutes() {
    QFont::insertSubstitution(QString::fromUtf8(kWindowFamily), QStringLiteral("IPAPGothic"));
    QFont::insertSubstitution(QString::fromUtf8(kChartFamily), QStringLiteral("IPAPMincho"));
}

} // namespace tessmar::ui
