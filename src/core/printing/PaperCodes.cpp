#include "printing/PaperCodes.h"

#include <algorithm>

const std::vector<PaperCodeText>& PaperSizeTexts() {
    static const std::vector<PaperCodeText> texts = {
        {1, QStringLiteral("レター、8 1/2 x 11 inch")},
        {2, QStringLiteral("レター スモール、8 1/2 x 11 inch")},
        {3, QStringLiteral("タブロイド、11 x 17 inch")},
        {4, QStringLiteral("レジャー、17 x 11 inch")},
        {5, QStringLiteral("リーガル、8 1/2 x 14 inch")},
        {6, QStringLiteral("ステートメント、5 1/2 x 8 1/2 inch")},
        {7, QStringLiteral("エグゼクティブ、7 1/2 x 10 1/2 inch")},
        {8, QStringLiteral("A3、297 x 420 mm")},
        {9, QStringLiteral("A4、210 x 297 mm")},
        {10, QStringLiteral("A4 Small、210 x 297 mm")},
        {11, QStringLiteral("A5、148 x 210 mm")},
        {12, QStringLiteral("B4、250 x 354 mm")},
        {13, QStringLiteral("B5、182 x 257 mm")},
        {14, QStringLiteral("フォリオ、8 1/2 x 13 inch")},
        {15, QStringLiteral("クォート、215 x 275 mm")},
        {0, QStringLiteral("その他(不明)")},
    };
    return texts;
}

const std::vector<PaperCodeText>& PaperBinTexts() {
    // 12 and 13 have no text and are not offered.
    static const std::vector<PaperCodeText> texts = {
        {1, QStringLiteral("上部トレイ")},      {2, QStringLiteral("下部トレイ")},
        {3, QStringLiteral("中央トレイ")},      {4, QStringLiteral("手差し")},
        {5, QStringLiteral("封筒フィーダ")},    {6, QStringLiteral("封筒、手差し可")},
        {7, QStringLiteral("自動(既定値)")},    {8, QStringLiteral("トラクタフィーダ")},
        {9, QStringLiteral("小型フィーダ")},    {10, QStringLiteral("大型トレイ")},
        {11, QStringLiteral("大容量フィーダ")}, {14, QStringLiteral("カセットカートリッジ")},
        {0, QStringLiteral("その他(不明)")},
    };
    return texts;
}

namespace {

const PaperCodeText* Entry(const std::vector<PaperCodeText>& texts, int code) {
    const auto it = std::find_if(texts.begin(), texts.end(),
                                 [code](const PaperCodeText& e) { return e.Code == code; });
    return it == texts.end() ? nullptr : &*it;
}

int CodeOfText(const std::vector<PaperCodeText>& texts, const QString& text) {
    for (const PaperCodeText& e : texts)
        if (e.Code != 0 && e.Text == text) return e.Code;
    return 0;
}

} // namespace

int ShownPaperSize(int code) {
    return code >= 0 && code <= 15 ? code : 0;
}

int ShownPaperBin(int code) {
    return code >= 0 && code <= 14 ? code : 0;
}

bool IsOfferedPaperSize(int code) {
    return Entry(PaperSizeTexts(), code) != nullptr;
}

bool IsOfferedPaperBin(int code) {
    return Entry(PaperBinTexts(), code) != nullptr;
}

QString PaperSizeText(int code) {
    const PaperCodeText* e = Entry(PaperSizeTexts(), code);
    return e ? e->Text : PaperSizeTexts().back().Text;
}

QString PaperBinText(int code) {
    const PaperCodeText* e = Entry(PaperBinTexts(), code);
    return e ? e->Text : PaperBinTexts().back().Text;
}

int PaperSizeOfText(const QString& text) {
    return CodeOfText(PaperSizeTexts(), text);
}

int PaperBinOfText(const QString& text) {
    return CodeOfText(PaperBinTexts(), text);
}
