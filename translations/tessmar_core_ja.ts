<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>tessmar::msg</name>
    <message>
        <source>&apos;%1&apos; は浮動小数点数ではありません</source>
        <translation>&apos;%1&apos; は浮動小数点数ではありません</translation>
    </message>
    <message>
        <source>不正な浮動小数点数演算命令</source>
        <translation>不正な浮動小数点数演算命令</translation>
    </message>
    <message>
        <source>0 による浮動小数点数除算</source>
        <translation>0 による浮動小数点数除算</translation>
    </message>
    <message>
        <source>浮動小数点数のオーバーフロー</source>
        <translation>浮動小数点数のオーバーフロー</translation>
    </message>
    <message>
        <source>メッセージ</source>
        <translation>メッセージ</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>いや～ん</source>
        <translation>いや～ん</translation>
    </message>
    <message>
        <source>先程のデータが消えますがよろしいですか？</source>
        <translation>先程のデータが消えますがよろしいですか？</translation>
    </message>
    <message>
        <source>保存していない計算結果があります。終了してよろしいですか？</source>
        <translation>保存していない計算結果があります。終了してよろしいですか？</translation>
    </message>
    <message>
        <source>温度設定が間違っています。</source>
        <translation>温度設定が間違っています。</translation>
    </message>
    <message>
        <source>絶対温度にマイナスはありません。</source>
        <translation>絶対温度にマイナスはありません。</translation>
    </message>
    <message>
        <source>計算点数が多すぎます。</source>
        <translation>計算点数が多すぎます。</translation>
    </message>
    <message>
        <source>データがありません。</source>
        <translation>データがありません。</translation>
    </message>
    <message>
        <source>パラメータの範囲外です。</source>
        <translation>パラメータの範囲外です。</translation>
    </message>
    <message>
        <source>ファイルが開けませんでした。</source>
        <translation>ファイルが開けませんでした。</translation>
    </message>
    <message>
        <source>データが途中で終わっています。</source>
        <translation>データが途中で終わっています。</translation>
    </message>
    <message>
        <source>浮動小数点演算が拡張精度（64 ビット仮数・最近接丸め）になっていないため、正しい結果を計算できません。</source>
        <translation>浮動小数点演算が拡張精度（64 ビット仮数・最近接丸め）になっていないため、正しい結果を計算できません。</translation>
    </message>
    <message>
        <source>%s K から %s K までは古典的な探索では電荷の釣り合いが決まりません。「パラメータ」→「計算モデル…」で正確な解法（accurate）を選んでください。</source>
        <translation>%s K から %s K までは古典的な探索では電荷の釣り合いが決まりません。「パラメータ」→「計算モデル…」で正確な解法（accurate）を選んでください。</translation>
    </message>
    <message>
        <source>ファイルの設定 &apos;%s&apos; はこのプログラムでは使えません。</source>
        <translation>ファイルの設定 &apos;%s&apos; はこのプログラムでは使えません。</translation>
    </message>
    <message>
        <source>ファイルの設定 &apos;%s&apos; が読めません: %s</source>
        <translation>ファイルの設定 &apos;%s&apos; が読めません: %s</translation>
    </message>
    <message>
        <source>ファイルが大きすぎます。結果ファイルは最大 </source>
        <translation>ファイルが大きすぎます。結果ファイルは最大 </translation>
    </message>
    <message>
        <source> バイトです。</source>
        <translation> バイトです。</translation>
    </message>
    <message>
        <source>ファイルの設定行が大きすぎます。設定行は最大 </source>
        <translation>ファイルの設定行が大きすぎます。設定行は最大 </translation>
    </message>
</context>
</TS>
