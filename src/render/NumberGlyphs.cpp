#include "NumberGlyphs.h"

#include <QFont>
#include <QList>
#include <QTextLayout>

NumberGlyphs::NumberGlyphs(const QFont& font, QPaintDevice* device) {
    slot_.fill(-1);
    for (std::size_t i = 0; i < Count; ++i)
        slot_[Characters[i]] = static_cast<signed char>(i);

    // Every ordered pair side by side: "0001…" — the glyph of each character
    // and the step to the next show whether any pair is kerned or joined.
    QString pairs;
    pairs.reserve(qsizetype(2 * Count * Count));
    for (std::size_t a = 0; a < Count; ++a)
        for (std::size_t b = 0; b < Count; ++b) {
            pairs += QChar(Characters[a]);
            pairs += QChar(Characters[b]);
        }
    QTextLayout layout(pairs, font, device);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    const QList<QGlyphRun> runs = layout.glyphRuns();
    if (runs.size() != 1) return; // a character from a fallback font
    const QList<quint32> glyphs = runs[0].glyphIndexes();
    const QList<QPointF> positions = runs[0].positions();
    if (glyphs.size() != pairs.size() || positions.size() != pairs.size()) return;
    if (positions[0].x() != 0) return;

    std::array<bool, Count> known{};
    for (qsizetype i = 0; i < pairs.size(); ++i) {
        const std::size_t s = std::size_t(slot_[pairs[i].unicode()]);
        if (positions[i].y() != positions[0].y()) return;
        // The last character's advance is known from its other places.
        if (i + 1 == pairs.size()) {
            if (!known[s] || glyph_[s] != glyphs[i]) return;
            break;
        }
        const double advance = positions[i + 1].x() - positions[i].x();
        if (!known[s]) {
            known[s] = true;
            glyph_[s] = glyphs[i];
            advance_[s] = advance;
        } else if (glyph_[s] != glyphs[i] || advance_[s] != advance) {
            return;
        }
    }
    font_ = runs[0].rawFont();
    usable_ = true;
}

bool NumberGlyphs::Covers(const QString& text) const {
    if (!usable_) return false;
    for (QChar c : text)
        if (SlotOf(c) < 0) return false;
    return true;
}

double NumberGlyphs::Width(const QString& text) const {
    double width = 0;
    for (QChar c : text)
        width += advance_[std::size_t(SlotOf(c))];
    return width;
}

void NumberGlyphs::Append(const QString& text, QPointF origin, QList<quint32>& glyphs,
                          QList<QPointF>& positions) const {
    double x = 0;
    for (QChar c : text) {
        const std::size_t s = std::size_t(SlotOf(c));
        glyphs << glyph_[s];
        // The sum as drawing from the origin would form it, to the last bit.
        positions << origin + QPointF(x, 0);
        x += advance_[s];
    }
}

QGlyphRun NumberGlyphs::Run(const QString& text) const {
    QList<quint32> glyphs;
    QList<QPointF> positions;
    glyphs.reserve(text.size());
    positions.reserve(text.size());
    Append(text, QPointF(0, 0), glyphs, positions);
    QGlyphRun run;
    run.setRawFont(font_);
    run.setGlyphIndexes(glyphs);
    run.setPositions(positions);
    return run;
}
