<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>tessmar::msg</name>
    <message>
        <source>&apos;%1&apos; は浮動小数点数ではありません</source>
        <translation>&apos;%1&apos; is not a floating-point number</translation>
    </message>
    <message>
        <source>不正な浮動小数点数演算命令</source>
        <translation>invalid floating-point operation</translation>
    </message>
    <message>
        <source>0 による浮動小数点数除算</source>
        <translation>floating-point division by zero</translation>
    </message>
    <message>
        <source>浮動小数点数のオーバーフロー</source>
        <translation>floating-point overflow</translation>
    </message>
    <message>
        <source>メッセージ</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>いや～ん</source>
        <translation>File error</translation>
    </message>
    <message>
        <source>先程のデータが消えますがよろしいですか？</source>
        <translation>The previous results will be discarded. Continue?</translation>
    </message>
    <message>
        <source>保存していない計算結果があります。終了してよろしいですか？</source>
        <translation>Some results have not been saved. Quit anyway?</translation>
    </message>
    <message>
        <source>温度設定が間違っています。</source>
        <translation>The temperature settings are not valid.</translation>
    </message>
    <message>
        <source>絶対温度にマイナスはありません。</source>
        <translation>An absolute temperature cannot be negative.</translation>
    </message>
    <message>
        <source>計算点数が多すぎます。</source>
        <translation>Too many points to compute.</translation>
    </message>
    <message>
        <source>データがありません。</source>
        <translation>There are no data.</translation>
    </message>
    <message>
        <source>パラメータの範囲外です。</source>
        <translation>A parameter is out of range.</translation>
    </message>
    <message>
        <source>ファイルが開けませんでした。</source>
        <translation>The file could not be opened.</translation>
    </message>
    <message>
        <source>データが途中で終わっています。</source>
        <translation>The data end before the last row.</translation>
    </message>
    <message>
        <source>浮動小数点演算が拡張精度（64 ビット仮数・最近接丸め）になっていないため、正しい結果を計算できません。</source>
        <translation>Floating-point arithmetic is not in extended precision (64-bit significand, rounding to nearest), so the results cannot be computed correctly.</translation>
    </message>
    <message>
        <source>%s K から %s K までは古典的な探索では電荷の釣り合いが決まりません。「パラメータ」→「計算モデル…」で正確な解法（accurate）を選んでください。</source>
        <translation>From %s K to %s K the classic search cannot settle the charge balance. Choose the accurate solver under Parameters &gt; Calculation model….</translation>
    </message>
    <message>
        <source>ファイルの設定 &apos;%s&apos; はこのプログラムでは使えません。</source>
        <translation>The file&apos;s setting &apos;%s&apos; is not one this program can use.</translation>
    </message>
    <message>
        <source>ファイルの設定 &apos;%s&apos; が読めません: %s</source>
        <translation>The file&apos;s setting &apos;%s&apos; cannot be read: %s</translation>
    </message>
    <message>
        <source>ファイルが大きすぎます。結果ファイルは最大 </source>
        <translation>The file is too large: a result file holds at most </translation>
    </message>
    <message>
        <source> バイトです。</source>
        <translation> bytes.</translation>
    </message>
    <message>
        <source>ファイルの設定行が大きすぎます。設定行は最大 </source>
        <translation>The file&apos;s settings lines are too large: they hold at most </translation>
    </message>
</context>
</TS>
