#include "drawing/StratumColumn.h"

#include "drawing/FigureText.h"
#include "drawing/LabelPlacement.h"

#include <QStringList>
#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr double MaxNameSize = 9;
// A name squeezed into a thin layer is never smaller than this.
constexpr double SmallestNameSize = 4;
// A name that does not fit even so is written beside the column at this size.
constexpr double BesideNameSize = 7;

// A name written downwards needs a double-byte first character: Latin names
// stay horizontal.
bool StartsDoubleByte(const QString& name) {
    return !name.isEmpty() && name[0].unicode() >= 127;
}

// A layer name that goes beside the column: the text and the middle of its
// layer.
struct BesideName {
    QString Text;
    double Middle = 0;
};

// A horizontal name form: its lines, their size and the depths they are
// centred on.
struct HorizontalName {
    QStringList Lines;
    double Size = 0;
    std::vector<double> Depths;
};

HorizontalName HorizontalForm(const QString& name, double p, double b) {
    const auto n = name.size();
    if (n < 5) return {{name}, (10.0 / double(n + 1)) / MmPerPoint, {(p + b) / 2}};
    if (n <= 6)
        return {{name.left(3), name.mid(3)}, 2.5 / MmPerPoint, {(2 * p + b) / 3, (p + 2 * b) / 3}};
    return {{name.left(4), name.mid(4, 4)}, 2 / MmPerPoint, {(2 * p + b) / 3, (p + 2 * b) / 3}};
}

double LinesHeight(const FigureContext& ctx, const QStringList& lines, double size) {
    double line = 0;
    for (const QString& text : lines)
        line = std::max(line, MeasureFigureText(ctx, text, size).height());
    return line * double(lines.size());
}

// The largest size from below `size` down to the smallest name size whose
// lines fit in `room` mm; 0 when none does.
double SqueezedSize(const FigureContext& ctx, const QStringList& lines, double size, double room) {
    if (!(room > 0)) return 0;
    const double full = LinesHeight(ctx, lines, size);
    // Text height grows with the size: start at the proportional size, on a
    // tenth of a point, and step down where the font rounds up.
    double candidate = std::floor(size * room / full * 10) / 10;
    for (candidate = std::min(candidate, size); candidate >= SmallestNameSize - 1e-9;
         candidate -= 0.1)
        if (LinesHeight(ctx, lines, candidate) <= room) return candidate;
    return 0;
}

void DrawLayerName(FigureContext& ctx, int panel, double p, double b, const QString& name,
                   std::vector<BesideName>& beside) {
    if (name.isEmpty()) return;
    const double cx = (ctx.X(0) + ctx.X(1)) / 2;
    const double h = (b - p) * 1000 / ctx.DepthScale();
    const auto n = name.size();

    if (StartsDoubleByte(name) && h / double(n) > 3.5) {
        const double pitch = h / double(n + 1);
        const double size = std::min(pitch / 0.4, MaxNameSize);
        for (qsizetype c = 0; c < n; ++c)
            TextCentredNominal(ctx, cx, ctx.DepthY(p, panel) - double(c + 1) * pitch,
                               name.mid(c, 1), size);
        return;
    }

    const HorizontalName form = HorizontalForm(name, p, b);
    // A layer above the top of the range (negative height) lies outside the
    // panel altogether; its name stays where it falls.
    if (h < 0 || h >= LinesHeight(ctx, form.Lines, form.Size)) {
        for (qsizetype i = 0; i < form.Lines.size(); ++i)
            TextCentredNominal(ctx, cx, ctx.DepthY(form.Depths[std::size_t(i)], panel),
                               form.Lines[i], form.Size);
        return;
    }
    // Thinner than its name: smaller, with the lines stacked on the layer's
    // middle so that the boundary lines do not cross them, or else beside the
    // column.
    const double middle = ctx.DepthY((p + b) / 2, panel);
    const double size = SqueezedSize(ctx, form.Lines, form.Size, h);
    if (size == 0) {
        beside.push_back({form.Lines.join(QString()), middle});
        return;
    }
    const double lineHeight = LinesHeight(ctx, form.Lines, size) / double(form.Lines.size());
    double y = middle + lineHeight * double(form.Lines.size() - 1) / 2;
    for (const QString& line : form.Lines) {
        TextCentred(ctx, cx, y, line, size);
        y -= lineHeight;
    }
}

// Names of thin layers left of the column, spread apart along the panel,
// each with a leader to the middle of its layer.
void DrawBesideNames(FigureContext& ctx, int panel, const std::vector<BesideName>& names) {
    if (names.empty()) return;
    std::vector<LabelSpan> spans;
    for (const BesideName& name : names)
        spans.push_back({name.Middle, MeasureFigureText(ctx, name.Text, BesideNameSize).height()});
    const std::vector<double> placed = PlaceLabels(spans, ctx.Y(4 * panel), ctx.Y(4 * panel + 1));
    const double x0 = ctx.X(0);
    for (std::size_t i = 0; i < names.size(); ++i) {
        Line(ctx, x0 + 1, names[i].Middle, x0 - 1, placed[i], Pen(1));
        TextRight(ctx, x0 - 1.3, placed[i], names[i].Text, BesideNameSize);
    }
}

} // namespace

void DrawStratumTable(FigureContext& ctx, const StratumTable& table) {
    const auto& plot = ctx.In.GaugePlot;
    const PenSpec pen = Pen(ctx.In.Defaults.WakuWidth1);
    for (int k = ctx.Layout.FirstTitlePanel; k <= ctx.Layout.LastTitlePanel; ++k) {
        if (k != 0 && k != 1) continue;
        // Title panel 0 is the column diagram (depth panel 1) and the other
        // way round.
        const int panel = 1 - k;
        double p = plot.DepthTop > 0 ? plot.DepthTop : 0;
        if (plot.DepthTop < 0)
            Line(ctx, ctx.X(0), ctx.DepthY(0, panel), ctx.X(1), ctx.DepthY(0, panel), pen);
        std::vector<BesideName> beside;
        for (int i = 0; i < StratumTable::Layers; ++i) {
            double b = table.StratumDepth[std::size_t(i)];
            if (b == 0) break;
            b = std::min(b, double(plot.DepthBottom));
            Line(ctx, ctx.X(0), ctx.DepthY(b, panel), ctx.X(1), ctx.DepthY(b, panel), pen);
            DrawLayerName(ctx, panel, p, b, table.StratumName[std::size_t(i)], beside);
            p = b;
        }
        DrawBesideNames(ctx, panel, beside);
    }
}

void DrawStratumColumn(FigureContext& ctx) {
    if (ctx.Data && ctx.Data->Stratum) DrawStratumTable(ctx, *ctx.Data->Stratum);
}
