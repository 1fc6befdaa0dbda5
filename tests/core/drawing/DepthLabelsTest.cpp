// Depth labels of the emphasised curves that would collide, and the legend of
// the change-over-days diagram over the curves.
#include "GaugeFigureFixture.h"

#include <QRectF>
#include <map>

namespace {

constexpr int ColourA = 12, ColourB = 10;

class DepthLabelsTest : public GaugeFigureTest {
protected:
    DepthLabelsTest() {
        state.RowStyles[2].ColorIndex = 4;
        state.RowStyles[3].ColorIndex = 3;
        state.RowStyles[4].ColorIndex = ColourA;
        state.RowStyles[5].ColorIndex = ColourB;
        for (int r = 2; r <= 5; ++r)
            state.RowStyles[std::size_t(r)].Mark = QStringLiteral("なし");
    }

    struct Label {
        const RecordingCanvas::Text* Text;
        QPointF Point; // the last point of its curve, figure mm
        QRectF Box;    // figure mm, y upward: top() is the lower edge
    };
    // The depth labels with the last points of their curves (found by colour
    // and by the depth on which the curve starts).
    std::vector<Label> Labels() const {
        std::vector<Label> found;
        for (const auto& t : canvas.Texts) {
            if (t.Color != ColourA && t.Color != ColourB) continue;
            if (!t.Content.endsWith(u'm')) continue;
            const double depth = t.Content.trimmed().chopped(1).toDouble();
            const QPointF topLeft = Fig(t.TopLeft);
            Label label{&t,
                        {},
                        QRectF(topLeft.x(), topLeft.y() - t.Size.height(), t.Size.width(),
                               t.Size.height())};
            for (const auto& p : canvas.Polylines)
                if (p.Pen.ColorIndex == t.Color &&
                    std::abs(Fig(p.Points.front()).y() - DepthY(depth, 0)) < 1e-6)
                    label.Point = Fig(p.Points.back());
            found.push_back(label);
        }
        return found;
    }
    bool HasLeader(const Label& label) const {
        const QPointF end(label.Point.x() + 1, label.Box.center().y());
        for (const auto& l : canvas.Lines)
            if (l.Pen.ColorIndex == label.Text->Color &&
                (std::abs(Fig(l.From).x() - label.Point.x()) < 1e-9 &&
                 std::abs(Fig(l.From).y() - label.Point.y()) < 1e-9) &&
                std::abs(Fig(l.To).x() - end.x()) < 1e-9 &&
                std::abs(Fig(l.To).y() - end.y()) < 1e-9)
                return true;
        return false;
    }
};

// Distance from a point to a box (0 inside).
double Distance(QPointF p, const QRectF& box) {
    const double dx = std::max({box.left() - p.x(), 0.0, p.x() - box.right()});
    const double dy = std::max({box.top() - p.y(), 0.0, p.y() - box.bottom()});
    return std::hypot(dx, dy);
}
bool Overlap(const QRectF& a, const QRectF& b, double tolerance = 1e-9) {
    return a.left() < b.right() - tolerance && b.left() < a.right() - tolerance &&
           a.top() < b.bottom() - tolerance && b.top() < a.bottom() - tolerance;
}

TEST_F(DepthLabelsTest, CollidingLabelsAreSpreadApartInsideThePanel) {
    struct Change {
        int Point, Direction;
        float Value; // μ at the last date
    };
    struct Case {
        const char* Name;
        std::vector<float> Depths;
        double Scale, Bottom;
        const char *A, *B;
        std::vector<Change> Changes;
        bool WouldCollide; // at their own points
    };
    const std::vector<float> oneToFifteen = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
    const Case cases[] = {
        {"neighbours at 1/100", {1, 1.25f, 1.5f, 1.75f, 2, 3}, 100, 3, "2,3,4", "3", {}, true},
        {"neighbours at 1/300", oneToFifteen, 300, 15, "11,12,13", "12", {}, true},
        {"neighbours at 1/1000", oneToFifteen, 1000, 15, "11,12,13", "12", {}, true},
        {"one depth in both directions", oneToFifteen, 200, 15, "5", "5", {}, true},
        {"curves that end close together",
         oneToFifteen,
         200,
         15,
         "4,6",
         "5",
         {{4, 0, -600}, {6, 0, 500}},
         true},
        {"at the top of the panel", {0, 1, 2, 3}, 200, 3, "1", "1,2", {}, true},
        {"at and below the bottom of the panel",
         oneToFifteen,
         200,
         15,
         "15,14",
         "15",
         {{15, 0, -450}, {15, 1, -900}, {14, 0, -700}},
         true},
        {"apart", oneToFifteen, 200, 15, "2,8", "5", {{8, 0, 300}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        SetDepths(c.Depths);
        state.GaugePlot.DepthScale = c.Scale;
        state.GaugePlot.DepthBottom = c.Bottom;
        state.GaugePlot.EmphasisDepths = {QString::fromLatin1(c.A), QString::fromLatin1(c.B)};
        for (int i = 1; i <= int(c.Depths.size()); ++i)
            for (int d = 0; d < 2; ++d)
                SetStrain(3, i, d, 0);
        for (const Change& change : c.Changes)
            SetStrain(3, change.Point, change.Direction, change.Value);
        DrawRows({4, 5});
        Draw();

        const auto labels = Labels();
        ASSERT_EQ(labels.size(), std::size_t(QString::fromLatin1(c.A).count(u',') + 1 +
                                             QString::fromLatin1(c.B).count(u',') + 1));
        bool wouldCollide = false;
        for (std::size_t i = 0; i < labels.size(); ++i) {
            const Label& l = labels[i];
            SCOPED_TRACE(l.Text->Content.toStdString());
            EXPECT_NEAR(l.Box.left(), l.Point.x() + 1, 1e-9); // horizontal place kept
            EXPECT_GE(l.Box.top(), Y(0) - 1e-9);
            EXPECT_LE(l.Box.bottom(), Y(1) + 1e-9);
            EXPECT_TRUE(Distance(l.Point, l.Box) <= 1 + 1e-9 || HasLeader(l));
            for (std::size_t k = 0; k < i; ++k) {
                EXPECT_FALSE(Overlap(l.Box, labels[k].Box))
                    << "with " << labels[k].Text->Content.toStdString();
                const QRectF at = l.Box.translated(0, l.Point.y() - l.Box.center().y());
                const QRectF otherAt =
                    labels[k].Box.translated(0, labels[k].Point.y() - labels[k].Box.center().y());
                wouldCollide = wouldCollide || Overlap(at, otherAt);
            }
        }
        EXPECT_EQ(wouldCollide, c.WouldCollide);

        if (!c.WouldCollide) {
            // Drawn exactly as before: centred on the point, and no leaders.
            for (const Label& l : labels) {
                const QPointF expected =
                    surface.ToTarget(l.Point.x() + 1, l.Point.y() + l.Text->Size.height() / 2);
                EXPECT_EQ(l.Text->TopLeft, expected);
            }
            for (const auto& line : canvas.Lines)
                EXPECT_TRUE(line.Pen.ColorIndex != ColourA && line.Pen.ColorIndex != ColourB);
        }
    }
}

TEST_F(DepthLabelsTest, OneDepthInBothDirectionsPutsAOnTopWithoutLeaders) {
    state.GaugePlot.EmphasisDepths = {QStringLiteral("5"), QStringLiteral("5")};
    DrawRows({4, 5});
    Draw();
    const auto labels = Labels();
    ASSERT_EQ(labels.size(), 2u);
    const Label& b = labels[0].Text->Color == ColourB ? labels[0] : labels[1];
    const Label& a = labels[0].Text->Color == ColourA ? labels[0] : labels[1];
    // Each moves half its height: the point stays on the label's edge.
    EXPECT_NEAR(a.Box.top(), DepthY(5, 0), 1e-9);
    EXPECT_NEAR(b.Box.bottom(), DepthY(5, 0), 1e-9);
    EXPECT_FALSE(HasLeader(a));
    EXPECT_FALSE(HasLeader(b));
}

TEST_F(DepthLabelsTest, LegendLiesOnAWhiteBoxOverTheCurves) {
    state.GaugePlot.EmphasisDepths = {QStringLiteral("5"), QString()};
    DrawRows({2, 3, 4});
    Draw();
    ASSERT_EQ(canvas.Rects.size(), 1u);
    const auto& box = canvas.Rects[0];
    EXPECT_EQ(box.Color, 15);
    const QRectF area(Fig(box.Area.bottomLeft()), Fig(box.Area.topRight())); // y upward
    // Inside the plotting area, clear of its frame.
    EXPECT_GT(area.left(), X(2));
    EXPECT_LT(area.right(), X(6));
    EXPECT_GT(area.top(), Y(0));
    EXPECT_LT(area.bottom(), Y(1));

    // Over the curves of all depths, under its entries (which are where they
    // were) and under the emphasised curve.
    int curves = 0;
    for (const auto& p : canvas.Polylines) {
        if (p.Pen.ColorIndex == 4 || p.Pen.ColorIndex == 3) {
            ++curves;
            EXPECT_LT(p.Seq, box.Seq);
        }
        if (p.Pen.ColorIndex == ColourA) { EXPECT_GT(p.Seq, box.Seq); }
    }
    EXPECT_EQ(curves, 10 + 10);
    for (const QString& name : {QStringLiteral("測線方向"), QStringLiteral("横断方向")}) {
        const auto text = canvas.TextsOf(name);
        ASSERT_EQ(text.size(), 1u);
        EXPECT_GT(text[0]->Seq, box.Seq);
        EXPECT_TRUE(box.Area.contains(QRectF(text[0]->TopLeft, text[0]->Size)));
        EXPECT_NEAR(Fig(text[0]->TopLeft).x(), X(6) - 28 + 12, 1e-9);
    }
    int samples = 0;
    for (const auto& l : canvas.Lines)
        if (l.Pen.ColorIndex == 4 || l.Pen.ColorIndex == 3) {
            ++samples;
            EXPECT_GT(l.Seq, box.Seq);
            EXPECT_TRUE(box.Area.contains(l.From) && box.Area.contains(l.To));
        }
    EXPECT_EQ(samples, 2);
    // A thin black frame around it.
    int frame = 0;
    for (const auto& l : canvas.Lines)
        if (l.Pen.WidthPx == 1 && l.Pen.ColorIndex == 0 && l.Seq == box.Seq + 1 + frame) ++frame;
    EXPECT_EQ(frame, 4);
    // The depth label stays on top of everything.
    const auto label = canvas.TextsOf(QStringLiteral(" 5m"));
    ASSERT_EQ(label.size(), 1u);
    EXPECT_GT(label[0]->Seq, box.Seq);
}

TEST_F(DepthLabelsTest, LabelsThatWouldRunIntoTheLegendStayAboveIt) {
    // The two deepest depths lie 5 and 10 mm above the foot of the panel, in
    // the height of the legend, which is on the right where the labels are.
    state.GaugePlot.EmphasisDepths = {QStringLiteral("9,10"), QStringLiteral("10")};
    DrawRows({2, 3, 4, 5});
    Draw();
    ASSERT_EQ(canvas.Rects.size(), 1u);
    const QRectF legend = canvas.Rects[0].Area; // target mm, y downward
    const auto labels = Labels();
    ASSERT_EQ(labels.size(), 3u);
    for (const Label& l : labels) {
        SCOPED_TRACE(l.Text->Content.toStdString());
        const QRectF target(l.Text->TopLeft, l.Text->Size);
        EXPECT_LT(target.left(), legend.right()); // in the legend's columns
        EXPECT_LE(target.bottom(), legend.top() + 1e-9);
        EXPECT_TRUE(Distance(l.Point, l.Box) <= 1 + 1e-9 || HasLeader(l));
        for (const Label& other : labels)
            if (&other != &l) { EXPECT_FALSE(Overlap(l.Box, other.Box)); }
    }
}

} // namespace
