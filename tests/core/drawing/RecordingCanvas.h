// A canvas for the drawing tests: keeps every primitive in target millimetres
// and measures text with fixed metrics, so a test can say exactly where a
// tick, a label or a curve point lands.
//
// Text metrics: a text is 0.2 mm wide per point and character (the widest
// line of a text with line breaks) and 0.35 mm high per point and line.
#pragma once

#include "drawing/Canvas.h"

#include <QPointF>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <vector>

class RecordingCanvas : public Canvas {
public:
    struct Line {
        QPointF From, To;
        PenSpec Pen;
        int Seq = 0; // place in the drawing order of all primitives
    };
    struct Polyline {
        std::vector<QPointF> Points;
        PenSpec Pen;
        int Seq = 0;
    };
    struct Rect {
        QRectF Area;
        int Color = 0;
        int Seq = 0;
    };
    struct Text {
        QPointF TopLeft;
        QString Content;
        FontSpec Font;
        int Color = 0;
        QSizeF Size;
        int Seq = 0;
        QPointF Centre() const {
            return {TopLeft.x() + Size.width() / 2, TopLeft.y() + Size.height() / 2};
        }
    };

    static constexpr double WidthPerPointChar = 0.2;
    static constexpr double HeightPerPoint = 0.35;

    std::vector<Line> Lines;
    std::vector<Polyline> Polylines;
    std::vector<Text> Texts;
    std::vector<Rect> Rects;

    void DrawLine(QPointF from, QPointF to, const PenSpec& pen) override {
        Lines.push_back({from, to, pen, ++drawn_});
    }
    void DrawPolyline(std::span<const QPointF> points, const PenSpec& pen) override {
        Polylines.push_back({{points.begin(), points.end()}, pen, ++drawn_});
    }
    void FillRect(const QRectF& rect, int colorIndex) override {
        Rects.push_back({rect, colorIndex, ++drawn_});
    }
    void DrawText(QPointF topLeft, const QString& text, const FontSpec& font,
                  int colorIndex) override {
        Texts.push_back({topLeft, text, font, colorIndex, MeasureText(text, font), ++drawn_});
    }
    QSizeF MeasureText(const QString& text, const FontSpec& font) override {
        QString normalised = text;
        normalised.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        const QStringList lines = normalised.split(u'\n');
        qsizetype widest = 0;
        for (const QString& line : lines)
            widest = std::max(widest, line.size());
        return {WidthPerPointChar * font.SizePt * double(widest),
                HeightPerPoint * font.SizePt * double(lines.size())};
    }

    void Clear() {
        Lines.clear();
        Polylines.clear();
        Texts.clear();
        Rects.clear();
        drawn_ = 0;
    }

    // Every text with exactly this content, in drawing order.
    std::vector<const Text*> TextsOf(const QString& content) const {
        std::vector<const Text*> found;
        for (const Text& t : Texts)
            if (t.Content == content) found.push_back(&t);
        return found;
    }
    // Lines and polyline segments together, as single segments.
    std::vector<Line> Segments() const {
        std::vector<Line> all = Lines;
        for (const Polyline& p : Polylines)
            for (std::size_t i = 1; i < p.Points.size(); ++i)
                all.push_back({p.Points[i - 1], p.Points[i], p.Pen});
        return all;
    }
    // Segments whose ends are both within tolerance of the given points (either way round).
    std::vector<Line> SegmentsBetween(QPointF a, QPointF b, double tolerance = 1e-6) const {
        std::vector<Line> found;
        auto near = [&](QPointF p, QPointF q) {
            return std::abs(p.x() - q.x()) <= tolerance && std::abs(p.y() - q.y()) <= tolerance;
        };
        for (const Line& l : Segments())
            if ((near(l.From, a) && near(l.To, b)) || (near(l.From, b) && near(l.To, a)))
                found.push_back(l);
        return found;
    }

private:
    int drawn_ = 0;
};
