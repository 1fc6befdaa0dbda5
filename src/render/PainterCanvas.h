// The canvas of every real target (image, PDF, SVG, printer): draws through a
// QPainter whose device has no transform, converting target millimetres and
// points to device pixels itself so that fonts keep their exact sizes.
#pragma once

#include "NumberGlyphs.h"
#include "common/StyleTables.h"
#include "drawing/Canvas.h"

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QHash>
#include <QList>
#include <QPainter>
#include <QStaticText>
#include <array>
#include <memory>
#include <optional>
#include <vector>

class PainterCanvas : public Canvas {
public:
    // dotsPerMm: device pixels per target millimetre. penScale: device pixels
    // per pixel of line width, for a device finer than the pixel the line
    // widths mean (a PDF or SVG written at a high resolution).
    PainterCanvas(QPainter& painter, double dotsPerMm, const StyleTables& styles,
                  double penScale = 1);
    // Dots per millimetre from the logical DPI of the painter's device.
    PainterCanvas(QPainter& painter, const StyleTables& styles);
    ~PainterCanvas() override;

    // PDF: texts that follow one another in one font and colour go to the
    // writer as one text object, and lines that follow one another in one pen
    // as one path (far fewer bytes and calls for a table page or a figure of
    // many marks). Whoever turns this on calls FlushTexts before starting a
    // new page; it writes the queued lines too.
    void SetTextBatching(bool on);
    void FlushTexts();

    void DrawLine(QPointF from, QPointF to, const PenSpec& pen) override;
    void DrawPolyline(std::span<const QPointF> points, const PenSpec& pen) override;
    void FillRect(const QRectF& rect, int colorIndex) override;
    void DrawText(QPointF topLeft, const QString& text, const FontSpec& font,
                  int colorIndex) override;
    QSizeF MeasureText(const QString& text, const FontSpec& font) override;

    double DotsPerMm() const { return dotsPerMm_; }

private:
    struct FontEntry {
        FontSpec Spec;
        QFont Font;
        QFontMetricsF Metrics;
        // Asked for every text and mark: kept rather than asked of the font engine again.
        double Ascent = 0;
        double Height = 0;
        double LineSpacing = 0;
        QHash<QString, double> Widths;       // device pixels, per text
        QHash<QString, QStaticText> Laidout; // single-line texts met again and again (marks)
        // Single-line texts shaped once, glyphs placed from the baseline
        // (PDF: the writer would shape every text again at every call).
        QHash<QString, QList<QGlyphRun>> Shaped;
        // Numbers placed glyph by glyph without shaping (PDF), made at first need.
        std::unique_ptr<NumberGlyphs> Numbers;
    };
    FontEntry& FontFor(const FontSpec& wanted);
    QColor ColorOf(int index) const;
    bool ApplyPen(const PenSpec& pen);
    double WidthOf(FontEntry& entry, const QString& line);
    const QList<QGlyphRun>& ShapedLine(FontEntry& entry, const QString& line);
    // The entry's number glyphs when the line is made of them only (PDF), else null.
    const NumberGlyphs* NumberGlyphsFor(FontEntry& entry, const QString& line);
    // One line of text with its baseline starting at `baseline` (device pixels).
    void DrawLineOfText(FontEntry& entry, QPointF baseline, const QString& line, int colorIndex);
    void QueueLineOfText(FontEntry& entry, QPointF baseline, const QString& line, int colorIndex);
    // Starts a new text object unless the queued one has this font and colour.
    // The writer places each glyph relative to the one before, with steps of
    // nine significant figures: even a whole page of glyphs in one object
    // stands where each text alone would, to far less than a printer dot.
    void QueueTextIn(const QRawFont& font, int colorIndex);

    QPainter& painter_;
    double dotsPerMm_;
    double penScale_;
    double fontScale_;            // point size on the device per target point
    bool drawsGlyphRuns_ = false; // the device is written as PDF
    bool batchTexts_ = false;
    QRawFont queuedFont_;
    int queuedColor_ = -1;
    QList<quint32> queuedGlyphs_;
    QList<QPointF> queuedPositions_; // device pixels
    // Lines waiting to be drawn in the painter's pen (lastPen_), device pixels.
    // Never queued together with texts: whichever comes writes the other first.
    std::vector<QLineF> queuedLines_;
    void FlushLines();
    std::array<QColor, 16> palette_;
    FontEntry* lastEntry_ = nullptr;
    std::vector<std::unique_ptr<FontEntry>> fonts_;
    std::optional<PenSpec> lastPen_;         // the painter's pen when it is a line pen
    int textColor_ = -1;                     // the painter's pen when it is a text colour
    const FontEntry* painterFont_ = nullptr; // the font last given to the painter
};
