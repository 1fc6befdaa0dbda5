#include "PainterCanvas.h"

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPolygonF>
#include <QStringList>
#include <QTextLayout>
#include <algorithm>
#include <vector>

namespace {

constexpr double MmPerInch = 25.4;
// Texts remembered per font. A table of thousands of different numbers
// starts afresh when it is full rather than growing without bound.
constexpr qsizetype MaxRememberedTexts = 16384;

// Dash patterns in millimetres on the target, so that a dashed line looks the
// same at every resolution and width.
QList<qreal> DashPatternMm(int style) {
    switch (style) {
    case 1:
        return {2.0, 0.8};
    case 2:
        return {0.35, 0.55};
    case 3:
        return {2.0, 0.6, 0.35, 0.6};
    case 4:
        return {2.0, 0.5, 0.35, 0.5, 0.35, 0.5};
    default:
        return {};
    }
}

QStringList LinesOf(const QString& text) {
    QString normalised = text;
    normalised.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    normalised.replace(u'\r', u'\n');
    return normalised.split(u'\n');
}

} // namespace

PainterCanvas::PainterCanvas(QPainter& painter, double dotsPerMm, const StyleTables& styles,
                             double penScale)
    : painter_(painter), dotsPerMm_(dotsPerMm > 0 ? dotsPerMm : 96 / MmPerInch),
      penScale_(penScale > 0 ? penScale : 1) {
    for (std::size_t i = 0; i < palette_.size(); ++i) {
        const PaletteColor& c = styles.Palette[i];
        palette_[i] = QColor(c.r, c.g, c.b);
    }
    // QFont converts points with the device's logical DPI; scale so that one
    // target point is dotsPerMm × 25.4 / 72 device pixels whatever that DPI is.
    const QPaintDevice* device = painter.device();
    const double deviceDpi = device && device->logicalDpiY() > 0 ? device->logicalDpiY() : 96;
    fontScale_ = dotsPerMm_ * MmPerInch / deviceDpi;
    const QPaintEngine* engine = painter.paintEngine();
    drawsGlyphRuns_ = engine && engine->type() == QPaintEngine::Pdf;
    painter_.setBrush(Qt::NoBrush);
}

PainterCanvas::PainterCanvas(QPainter& painter, const StyleTables& styles)
    : PainterCanvas(painter,
                    painter.device() && painter.device()->logicalDpiX() > 0
                        ? painter.device()->logicalDpiX() / MmPerInch
                        : 96 / MmPerInch,
                    styles) {}

PainterCanvas::~PainterCanvas() {
    FlushTexts();
}

void PainterCanvas::SetTextBatching(bool on) {
    FlushTexts();
    batchTexts_ = on && drawsGlyphRuns_;
}

void PainterCanvas::FlushLines() {
    if (queuedLines_.empty()) return;
    painter_.drawLines(queuedLines_.data(), int(queuedLines_.size()));
    queuedLines_.clear();
}

void PainterCanvas::FlushTexts() {
    FlushLines();
    if (queuedGlyphs_.isEmpty()) return;
    if (textColor_ != queuedColor_) {
        painter_.setPen(ColorOf(queuedColor_));
        textColor_ = queuedColor_;
        lastPen_.reset();
    }
    QGlyphRun run;
    run.setRawFont(queuedFont_);
    run.setGlyphIndexes(queuedGlyphs_);
    run.setPositions(queuedPositions_);
    queuedGlyphs_.clear();
    queuedPositions_.clear();
    painter_.drawGlyphRun(QPointF(0, 0), run);
}

void PainterCanvas::QueueTextIn(const QRawFont& font, int colorIndex) {
    if (!queuedGlyphs_.isEmpty() && queuedColor_ == colorIndex && queuedFont_ == font) return;
    FlushTexts();
    queuedFont_ = font;
    queuedColor_ = colorIndex;
}

QColor PainterCanvas::ColorOf(int index) const {
    if (index < 0 || index >= int(palette_.size())) return palette_[0];
    return palette_[std::size_t(index)];
}

bool PainterCanvas::ApplyPen(const PenSpec& wanted) {
    if (wanted.Style == 5) return false;
    if (lastPen_ && lastPen_->WidthPx == wanted.WidthPx && lastPen_->Style == wanted.Style &&
        lastPen_->ColorIndex == wanted.ColorIndex)
        return true;
    const double width = (wanted.WidthPx > 0 ? wanted.WidthPx : 1) * penScale_;
    QPen pen(ColorOf(wanted.ColorIndex), width);
    pen.setJoinStyle(Qt::MiterJoin);
    const QList<qreal> dashesMm = DashPatternMm(wanted.Style);
    if (dashesMm.isEmpty()) {
        pen.setCapStyle(Qt::SquareCap);
    } else {
        pen.setCapStyle(Qt::FlatCap);
        QList<qreal> pattern;
        for (qreal mm : dashesMm)
            pattern << std::max(mm * dotsPerMm_ / width, 0.5);
        pen.setDashPattern(pattern);
    }
    painter_.setPen(pen);
    lastPen_ = wanted;
    textColor_ = -1;
    return true;
}

void PainterCanvas::DrawLine(QPointF from, QPointF to, const PenSpec& pen) {
    if (!batchTexts_) {
        FlushTexts();
        if (!ApplyPen(pen)) return;
        painter_.drawLine(from * dotsPerMm_, to * dotsPerMm_);
        return;
    }
    // A path of many lines is written with one stroke; each line starts a
    // subpath of its own, so dashes begin at every line as they would alone.
    const bool samePen = lastPen_ && lastPen_->WidthPx == pen.WidthPx &&
                         lastPen_->Style == pen.Style && lastPen_->ColorIndex == pen.ColorIndex;
    if (!samePen || !queuedGlyphs_.isEmpty()) FlushTexts();
    if (!ApplyPen(pen)) return;
    queuedLines_.emplace_back(from * dotsPerMm_, to * dotsPerMm_);
}

void PainterCanvas::DrawPolyline(std::span<const QPointF> points, const PenSpec& pen) {
    FlushTexts();
    if (points.size() < 2 || !ApplyPen(pen)) return;
    QPolygonF polygon;
    polygon.reserve(qsizetype(points.size()));
    for (const QPointF& p : points)
        polygon << p * dotsPerMm_;
    painter_.drawPolyline(polygon);
}

void PainterCanvas::FillRect(const QRectF& rect, int colorIndex) {
    FlushTexts();
    // fillRect leaves the painter's pen and brush as they are.
    painter_.fillRect(QRectF(rect.topLeft() * dotsPerMm_, rect.size() * dotsPerMm_),
                      ColorOf(colorIndex));
}

PainterCanvas::FontEntry& PainterCanvas::FontFor(const FontSpec& wanted) {
    auto same = [&wanted](const FontSpec& font) {
        return font.SizePt == wanted.SizePt && font.Bold == wanted.Bold &&
               font.Family == wanted.Family;
    };
    if (lastEntry_ && same(lastEntry_->Spec)) return *lastEntry_;
    // A figure uses a few dozen fonts at most, and marks and labels switch
    // between them all the time: a plain search beats building a key.
    for (const auto& entry : fonts_)
        if (same(entry->Spec)) {
            lastEntry_ = entry.get();
            return *lastEntry_;
        }
    QFont font(wanted.Family);
    font.setPointSizeF(std::max(wanted.SizePt * fontScale_, 0.01));
    font.setBold(wanted.Bold);
    font.setStyleStrategy(QFont::PreferAntialias);
    const QFontMetricsF metrics(font, painter_.device());
    fonts_.push_back(std::make_unique<FontEntry>(FontEntry{
        wanted, font, metrics, metrics.ascent(), metrics.height(), metrics.lineSpacing(), {}, {}, {}, {}}));
    lastEntry_ = fonts_.back().get();
    return *lastEntry_;
}

const NumberGlyphs* PainterCanvas::NumberGlyphsFor(FontEntry& entry, const QString& line) {
    if (!drawsGlyphRuns_) return nullptr;
    if (!entry.Numbers)
        entry.Numbers = std::make_unique<NumberGlyphs>(entry.Font, painter_.device());
    return entry.Numbers->Covers(line) ? entry.Numbers.get() : nullptr;
}

double PainterCanvas::WidthOf(FontEntry& entry, const QString& line) {
    if (const NumberGlyphs* numbers = NumberGlyphsFor(entry, line)) return numbers->Width(line);
    auto it = entry.Widths.constFind(line);
    if (it != entry.Widths.constEnd()) return *it;
    const double width = entry.Metrics.horizontalAdvance(line);
    if (entry.Widths.size() >= MaxRememberedTexts) entry.Widths.clear();
    entry.Widths.insert(line, width);
    return width;
}

const QList<QGlyphRun>& PainterCanvas::ShapedLine(FontEntry& entry, const QString& line) {
    auto it = entry.Shaped.constFind(line);
    if (it != entry.Shaped.constEnd()) return *it;
    if (entry.Shaped.size() >= MaxRememberedTexts) entry.Shaped.clear();
    QTextLayout layout(line, entry.Font, painter_.device());
    layout.beginLayout();
    const QTextLine laidOut = layout.createLine();
    layout.endLayout();
    QList<QGlyphRun> runs = layout.glyphRuns();
    // The layout puts the baseline at the line's ascent; keep the glyphs
    // relative to the baseline so that they stand where drawText puts them.
    const double baseline = laidOut.isValid() ? laidOut.ascent() : 0;
    for (QGlyphRun& run : runs) {
        QList<QPointF> positions = run.positions();
        for (QPointF& p : positions)
            p.ry() -= baseline;
        run.setPositions(positions);
    }
    return *entry.Shaped.insert(line, runs);
}

void PainterCanvas::QueueLineOfText(FontEntry& entry, QPointF baseline, const QString& line,
                                    int colorIndex) {
    if (const NumberGlyphs* numbers = NumberGlyphsFor(entry, line)) {
        QueueTextIn(numbers->Font(), colorIndex);
        numbers->Append(line, baseline, queuedGlyphs_, queuedPositions_);
        return;
    }
    for (const QGlyphRun& run : ShapedLine(entry, line)) {
        QueueTextIn(run.rawFont(), colorIndex);
        queuedGlyphs_ += run.glyphIndexes();
        for (const QPointF& p : run.positions())
            queuedPositions_ << baseline + p;
    }
}

void PainterCanvas::DrawLineOfText(FontEntry& entry, QPointF baseline, const QString& line,
                                   int colorIndex) {
    if (!drawsGlyphRuns_) {
        painter_.drawText(baseline, line);
        return;
    }
    if (batchTexts_) {
        QueueLineOfText(entry, baseline, line, colorIndex);
        return;
    }
    if (const NumberGlyphs* numbers = NumberGlyphsFor(entry, line)) {
        painter_.drawGlyphRun(baseline, numbers->Run(line));
        return;
    }
    for (const QGlyphRun& run : ShapedLine(entry, line))
        painter_.drawGlyphRun(baseline, run);
}

void PainterCanvas::DrawText(QPointF topLeft, const QString& text, const FontSpec& font,
                             int colorIndex) {
    if (text.isEmpty() || font.SizePt <= 0) return;
    FlushLines();
    FontEntry& entry = FontFor(font);
    // Setting a font or pen costs far more than drawing a short text: only on change.
    if (painterFont_ != &entry) {
        painter_.setFont(entry.Font);
        painterFont_ = &entry;
    }
    if (textColor_ != colorIndex && !batchTexts_) {
        painter_.setPen(ColorOf(colorIndex));
        textColor_ = colorIndex;
        lastPen_.reset();
    }
    const QPointF origin = topLeft * dotsPerMm_;
    const double ascent = entry.Ascent;
    const double spacing = entry.LineSpacing;
    if (!text.contains(u'\n') && !text.contains(u'\r')) {
        // Short texts (marks, tick labels, date labels) are laid out once
        // per font and drawn from the layout.
        if (text.size() <= 8 && !drawsGlyphRuns_) {
            auto it = entry.Laidout.find(text);
            if (it == entry.Laidout.end() && entry.Laidout.size() < 1024) {
                QStaticText laidOut(text);
                laidOut.setTextFormat(Qt::PlainText);
                laidOut.setPerformanceHint(QStaticText::AggressiveCaching);
                laidOut.prepare(QTransform(), entry.Font);
                it = entry.Laidout.insert(text, laidOut);
            }
            if (it != entry.Laidout.end()) {
                painter_.drawStaticText(origin, *it);
                return;
            }
        }
        DrawLineOfText(entry, QPointF(origin.x(), origin.y() + ascent), text, colorIndex);
        return;
    }
    const QStringList lines = LinesOf(text);
    double widest = 0;
    for (const QString& line : lines)
        widest = std::max(widest, WidthOf(entry, line));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const double indent = (widest - WidthOf(entry, lines[i])) / 2;
        DrawLineOfText(entry,
                       QPointF(origin.x() + indent, origin.y() + ascent + double(i) * spacing),
                       lines[i], colorIndex);
    }
}

QSizeF PainterCanvas::MeasureText(const QString& text, const FontSpec& font) {
    if (font.SizePt <= 0) return {0, 0};
    FontEntry& entry = FontFor(font);
    if (!text.contains(u'\n') && !text.contains(u'\r'))
        return QSizeF(WidthOf(entry, text), entry.Height) / dotsPerMm_;
    const QStringList lines = LinesOf(text);
    double width = 0;
    for (const QString& line : lines)
        width = std::max(width, WidthOf(entry, line));
    const double height = entry.Height + double(lines.size() - 1) * entry.LineSpacing;
    return QSizeF(width, height) / dotsPerMm_;
}
