// The paper size and paper bin codes of the printer window (the standard
// Windows numbers kept in the settings file) with their list texts.
#pragma once

#include <QString>
#include <vector>

struct PaperCodeText {
    int Code;
    QString Text;
};

// In list order: codes 1 upward, then 0 for any other or unknown.
const std::vector<PaperCodeText>& PaperSizeTexts();
const std::vector<PaperCodeText>& PaperBinTexts();

// The code a list shows for a stored code: out-of-range codes show as 0.
int ShownPaperSize(int code); // 0..15
int ShownPaperBin(int code);  // 0..14

// Codes that have a list entry (0 included).
bool IsOfferedPaperSize(int code);
bool IsOfferedPaperBin(int code);

// The list text of a code, and the code of a list text searched among the
// real codes (0 when the text is not one of theirs).
QString PaperSizeText(int code);
QString PaperBinText(int code);
int PaperSizeOfText(const QString& text);
int PaperBinOfText(const QString& text);
