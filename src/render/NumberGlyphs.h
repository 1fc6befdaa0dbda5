// The glyphs of the characters numbers, dates and times are written with, in
// one font, for placing such texts without shaping them each time. Each
// character's glyph and advance are read once from a shaped text that holds
// every pair of them; they are used only when that text shows that the font
// neither kerns nor joins any pair, so a text placed from them stands exactly
// where the text layout would put it.
#pragma once

#include <QGlyphRun>
#include <QRawFont>
#include <QString>
#include <array>

class QFont;
class QPaintDevice;

class NumberGlyphs {
public:
    NumberGlyphs(const QFont& font, QPaintDevice* device);

    // False when the font kerns, joins or substitutes any of the characters.
    bool Usable() const { return usable_; }
    // True when the glyphs are usable and every character of text is one of them.
    bool Covers(const QString& text) const;
    // For a covered text: its advance in device pixels.
    double Width(const QString& text) const;
    // For a covered text: its glyphs from x = 0 on the baseline y = 0.
    QGlyphRun Run(const QString& text) const;
    // For a covered text: its glyphs appended with the baseline starting at origin.
    void Append(const QString& text, QPointF origin, QList<quint32>& glyphs,
                QList<QPointF>& positions) const;
    const QRawFont& Font() const { return font_; }

private:
    static constexpr char16_t Characters[] = u"0123456789-+.,:/() ";
    static constexpr std::size_t Count = sizeof(Characters) / sizeof(char16_t) - 1;

    int SlotOf(QChar c) const { return c.unicode() < 128 ? slot_[c.unicode()] : -1; }

    QRawFont font_;
    std::array<signed char, 128> slot_{};
    std::array<quint32, Count> glyph_{};
    std::array<double, Count> advance_{};
    bool usable_ = false;
};
