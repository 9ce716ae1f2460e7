// The texts of the transport pages ("移動度", "抵抗率"), of the measured
// transport markers and of the notes about the guides and the transport
// values, kept together so that they are found in one place.
#pragma once

#include <QCoreApplication>
#include <QString>

namespace tessmar::ui::texts {

// Each text below is the source of a catalogue entry: the text shown is
// looked up where it is used, in the language installed.
inline QString Text(const char *source) {
    return QCoreApplication::translate("tessmar::ui::texts", source);
}

inline constexpr const char *kMobilityPage = QT_TRANSLATE_NOOP("tessmar::ui::texts", "移動度");
inline constexpr const char *kResistivityPage = QT_TRANSLATE_NOOP("tessmar::ui::texts", "抵抗率");
inline constexpr const char *kMobilityTitle = QT_TRANSLATE_NOOP("tessmar::ui::texts", "移動度-T");
inline constexpr const char *kMobilityAxis =
    QT_TRANSLATE_NOOP("tessmar::ui::texts", "移動度 (cm²/V·s)");
inline constexpr const char *kResistivityTitle =
    QT_TRANSLATE_NOOP("tessmar::ui::texts", "抵抗率-T");
inline constexpr const char *kResistivityAxis =
    QT_TRANSLATE_NOOP("tessmar::ui::texts", "抵抗率 (Ω·cm)");

// The model's curves, as named in the legends and the readout.
inline constexpr const char *kElectronMobility = QT_TRANSLATE_NOOP("tessmar::ui::texts", "μn 電子");
inline constexpr const char *kHoleMobility = QT_TRANSLATE_NOOP("tessmar::ui::texts", "μp 正孔");
inline constexpr const char *kHallMobility =
    QT_TRANSLATE_NOOP("tessmar::ui::texts", "μH ホール移動度");
inline constexpr const char *kResistivity = QT_TRANSLATE_NOOP("tessmar::ui::texts", "ρ");

// The readouts that follow the pointer: the value of the nearest point.
inline constexpr const char *kMobilityReadout =
    QT_TRANSLATE_NOOP("tessmar::ui::texts", "移動度 = %1 cm²/V·s");
inline constexpr const char *kResistivityReadout =
    QT_TRANSLATE_NOOP("tessmar::ui::texts", "抵抗率 = %1 Ω·cm");

// A measured file's markers: its name, then what they show.
inline constexpr const char *kMeasuredHallMobility =
    QT_TRANSLATE_NOOP("tessmar::ui::texts", "%1 μH");
inline constexpr const char *kMeasuredHallMobilityDerived =
    QT_TRANSLATE_NOOP("tessmar::ui::texts", "%1 μH = |R_H|/ρ");
inline constexpr const char *kMeasuredResistivity = QT_TRANSLATE_NOOP("tessmar::ui::texts", "%1 ρ");
inline constexpr const char *kMeasuredHallDensity =
    QT_TRANSLATE_NOOP("tessmar::ui::texts", "%1 n_H = 1/(q|R_H|)");

// On the transport pages when the material in force has no transport
// constants, and when the engine refused the values.
inline constexpr const char *kNoTransportData = QT_TRANSLATE_NOOP(
    "tessmar::ui::texts", "この材料には輸送の定数（比誘電率・伝導度有効質量・格子散乱移動度）が"
                          "ないため、移動度と抵抗率は計算できません。材料ファイルにこれらの値を"
                          "加えるか、Si・Ge・GaAs・4H-SiC の組み込み材料を選んでください。");
inline constexpr const char *kNoResultsYet =
    QT_TRANSLATE_NOOP("tessmar::ui::texts", "計算結果がありません。「実行」で計算してください。");
inline constexpr const char *kTransportFailed =
    QT_TRANSLATE_NOOP("tessmar::ui::texts", "移動度を計算できませんでした: %1");

// In the note over the charts when the guides could not be computed.
inline constexpr const char *kGuidesFailed = QT_TRANSLATE_NOOP(
    "tessmar::ui::texts", "物理のガイド（バンド端・準位・領域）を計算できませんでした: %1");

// The fit dialog: the columns of the data fitted jointly, and the
// material's transport constants it may free.
inline constexpr const char *kFitColumnsBox =
    QT_TRANSLATE_NOOP("tessmar::ui::texts", "同時にフィットする列（データにある列）");
inline constexpr const char *kFitDensityColumn =
    QT_TRANSLATE_NOOP("tessmar::ui::texts", "ホール密度 n_H");
inline constexpr const char *kFitHallMobilityColumn =
    QT_TRANSLATE_NOOP("tessmar::ui::texts", "ホール移動度 μH");
inline constexpr const char *kFitResistivityColumn =
    QT_TRANSLATE_NOOP("tessmar::ui::texts", "抵抗率 ρ");
inline constexpr const char *kFitHallCoefficientColumn =
    QT_TRANSLATE_NOOP("tessmar::ui::texts", "ホール係数 R_H");
inline constexpr const char *kFitNoColumn =
    QT_TRANSLATE_NOOP("tessmar::ui::texts", "フィットする列を一つ以上選んでください。");
inline constexpr const char *kFitTransportBox =
    QT_TRANSLATE_NOOP("tessmar::ui::texts", "材料の輸送定数（開始値は材料の値）");
inline constexpr const char *kFitTransportTip = QT_TRANSLATE_NOOP(
    "tessmar::ui::texts",
    "μL300: 300 K の格子散乱移動度、β: その温度指数、r: ホール因子（n は電子、p は正孔）。"
    "輸送の列（μH・ρ・R_H）を含むフィットでのみ決まります。");

} // namespace tessmar::ui::texts
