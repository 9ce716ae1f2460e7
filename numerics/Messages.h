// Every text that the program shows in a message box or an error box, in
// one place so that the window layer, the command-line tool and the tests
// agree byte for byte. Each is the source text of the catalogue's context
// "tessmar::msg": the window shows it through
// QCoreApplication::translate("tessmar::msg", text), the engine raises it as
// a MessageText.
#pragma once

#include "MessageText.h"

namespace tessmar::msg {

// The context of these texts in the catalogue.
inline constexpr const char *kContext = "tessmar::msg";

inline constexpr const char *kNotANumberFormat =
    QT_TRANSLATE_NOOP("tessmar::msg", "'%1' は浮動小数点数ではありません");
inline constexpr const char *kInvalidOp =
    QT_TRANSLATE_NOOP("tessmar::msg", "不正な浮動小数点数演算命令");
inline constexpr const char *kZeroDivide =
    QT_TRANSLATE_NOOP("tessmar::msg", "0 による浮動小数点数除算");
inline constexpr const char *kOverflow =
    QT_TRANSLATE_NOOP("tessmar::msg", "浮動小数点数のオーバーフロー");

inline constexpr const char *kCaptionMessage = QT_TRANSLATE_NOOP("tessmar::msg", "メッセージ");
inline constexpr const char *kCaptionWarning = QT_TRANSLATE_NOOP("tessmar::msg", "警告");
inline constexpr const char *kCaptionFileError = QT_TRANSLATE_NOOP("tessmar::msg", "いや～ん");

inline constexpr const char *kDiscardQuestion =
    QT_TRANSLATE_NOOP("tessmar::msg", "先程のデータが消えますがよろしいですか？");
inline constexpr const char *kQuitUnsavedQuestion =
    QT_TRANSLATE_NOOP("tessmar::msg", "保存していない計算結果があります。終了してよろしいですか？");
inline constexpr const char *kBadTemperatureOrder =
    QT_TRANSLATE_NOOP("tessmar::msg", "温度設定が間違っています。");
inline constexpr const char *kNegativeTemperature =
    QT_TRANSLATE_NOOP("tessmar::msg", "絶対温度にマイナスはありません。");
inline constexpr const char *kTooManyPoints =
    QT_TRANSLATE_NOOP("tessmar::msg", "計算点数が多すぎます。");
inline constexpr const char *kNoData = QT_TRANSLATE_NOOP("tessmar::msg", "データがありません。");
inline constexpr const char *kOutOfRange =
    QT_TRANSLATE_NOOP("tessmar::msg", "パラメータの範囲外です。");
inline constexpr const char *kFileError =
    QT_TRANSLATE_NOOP("tessmar::msg", "ファイルが開けませんでした。");
inline constexpr const char *kDataEndsEarly =
    QT_TRANSLATE_NOOP("tessmar::msg", "データが途中で終わっています。");
// "The file is too large: a result file has at most N bytes."
// "This computer's floating-point unit is not in extended precision (64-bit
// significand, rounding to nearest): the results would be wrong."
inline constexpr const char *kNoExtendedPrecision = QT_TRANSLATE_NOOP(
    "tessmar::msg", "浮動小数点演算が拡張精度（64 "
                    "ビット仮数・最近接丸め）になっていないため、正しい結果を計算できません。");
// "From T1 K to T2 K the classic search cannot decide the charge balance:
// use the accurate solver (Parameters > Calculation model…)." T1 and T2
// replace %1 and %2.
inline constexpr const char *kUndecidedFormat = QT_TRANSLATE_NOOP(
    "tessmar::msg", "%1 K から %2 K までは古典的な探索では電荷の釣り合いが決まりません。"
                    "「パラメータ」→「計算モデル…」で正確な解法（accurate）を選んでください。");
// "The file's setting '%1' is not one this program knows." / "... cannot be
// used: %2"
inline constexpr const char *kUnknownSettingFormat =
    QT_TRANSLATE_NOOP("tessmar::msg", "ファイルの設定 '%1' はこのプログラムでは使えません。");
inline constexpr const char *kBadSettingFormat =
    QT_TRANSLATE_NOOP("tessmar::msg", "ファイルの設定 '%1' が読めません: %2");
inline constexpr const char *kFileTooLargeFormat =
    QT_TRANSLATE_NOOP("tessmar::msg", "ファイルが大きすぎます。結果ファイルは最大 %1 バイトです。");
// "The file's settings lines are too large: they hold at most N bytes."
inline constexpr const char *kSettingsTooLargeFormat = QT_TRANSLATE_NOOP(
    "tessmar::msg", "ファイルの設定行が大きすぎます。設定行は最大 %1 バイトです。");

} // namespace tessmar::msg
