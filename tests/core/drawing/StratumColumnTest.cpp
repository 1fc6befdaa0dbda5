// The stratum column: boundaries and the three forms of a layer name.
#include "drawing/StratumColumn.h"
#include "GaugeFigureFixture.h"
#include "drawing/PanelLayout.h"

namespace {

class StratumColumnTest : public GaugeFigureTest {
protected:
    FigureContext ctx{FigureInputOf(state), surface, layout};
    StratumTable table;

    StratumColumnTest() {
        // Column diagram only: title panel 0 is depth panel 1, top Y5.
        state.GaugePlot.DepthBottom = 20;
        layout.DepthPanelHeight = 100;
        LayOutLevels(layout, 1);
        ctx.FrameStart = state.GaugePlot.FrameStart;
        ctx.FrameEnd = state.GaugePlot.FrameEnd;
        ctx.MmPerDay = 1;
        LayOutColumns(ctx);
    }
    void AddLayer(int i, float depth, const QString& name) {
        table.StratumDepth[std::size_t(i)] = depth;
        table.StratumName[std::size_t(i)] = name;
    }
    std::vector<double> Boundaries() const {
        std::vector<double> ys;
        for (const auto& l : canvas.Lines)
            if (std::abs(Fig(l.From).x() - X(0)) < 1e-9 && std::abs(Fig(l.To).x() - X(1)) < 1e-9)
                ys.push_back(Fig(l.From).y());
        return ys;
    }
};

TEST_F(StratumColumnTest, TheThreeFormsOfALayerName) {
    AddLayer(0, 6, QStringLiteral("表土"));       // 30 mm, 2 characters: vertical
    AddLayer(1, 8, QStringLiteral("崖錐堆積物")); // 10 mm, 5 characters: two lines of 3 + 2
    AddLayer(2, 12, QStringLiteral("Clay"));      // Latin: one line
    AddLayer(3, 14, QStringLiteral("風化泥岩層強風化部")); // 9 characters: 4 + 4, the rest dropped
    AddLayer(4, 30, QStringLiteral("基盤岩"));             // below the bottom: drawn at 20 m
    DrawStratumTable(ctx, table);

    EXPECT_EQ(Boundaries(), (std::vector<double>{DepthY(6, 1), DepthY(8, 1), DepthY(12, 1),
                                                 DepthY(14, 1), DepthY(20, 1)}));
    const double cx = 5;
    // Vertical: pitch 30 / 3 = 10 mm, size 9 points at most.
    const auto hyo = canvas.TextsOf(QStringLiteral("表"));
    ASSERT_EQ(hyo.size(), 1u);
    EXPECT_DOUBLE_EQ(SizeOf(*hyo[0]), 9);
    EXPECT_NEAR(Fig(hyo[0]->TopLeft).y(), DepthY(0, 1) - 10 + 0.35 * 9 / 2, 1e-9);
    EXPECT_NEAR(CentreOf(*hyo[0]).x(), cx, 1e-9);
    // Two lines at 2.5 mm / 0.35.
    const auto first = canvas.TextsOf(QStringLiteral("崖錐堆"));
    const auto second = canvas.TextsOf(QStringLiteral("積物"));
    ASSERT_EQ(first.size(), 1u);
    ASSERT_EQ(second.size(), 1u);
    EXPECT_NEAR(SizeOf(*first[0]), 2.5 / 0.35, 1e-9);
    EXPECT_NEAR(Fig(first[0]->TopLeft).y(), DepthY((2 * 6 + 8) / 3.0, 1) + 2.5 / 2, 1e-9);
    EXPECT_NEAR(Fig(second[0]->TopLeft).y(), DepthY((6 + 2 * 8) / 3.0, 1) + 2.5 / 2, 1e-9);
    // One line at (10 / 5) / 0.35 points, centred on the layer.
    const auto clay = canvas.TextsOf(QStringLiteral("Clay"));
    ASSERT_EQ(clay.size(), 1u);
    EXPECT_NEAR(SizeOf(*clay[0]), 2 / 0.35, 1e-9);
    EXPECT_NEAR(Fig(clay[0]->TopLeft).y(), DepthY(10, 1) + 1, 1e-9);
    EXPECT_NEAR(CentreOf(*clay[0]).x(), cx, 1e-9);
    EXPECT_EQ(canvas.TextsOf(QStringLiteral("風化泥岩")).size(), 1u);
    EXPECT_EQ(canvas.TextsOf(QStringLiteral("層強風化")).size(), 1u);
    // The table itself keeps the depth below the bottom.
    EXPECT_FLOAT_EQ(table.StratumDepth[4], 30);
}

TEST_F(StratumColumnTest, AboveTheSurfaceTheGroundLineIsDrawnAndLayersStartAtZero) {
    state.GaugePlot.DepthTop = -2;
    AddLayer(0, 2, QStringLiteral("表土"));
    DrawStratumTable(ctx, table);
    EXPECT_EQ(Boundaries(), (std::vector<double>{DepthY(0, 1), DepthY(2, 1)}));
    // 10 mm for 2 characters: 5 mm each, written downwards from depth 0.
    const auto hyo = canvas.TextsOf(QStringLiteral("表"));
    ASSERT_EQ(hyo.size(), 1u);
    EXPECT_NEAR(SizeOf(*hyo[0]), (10.0 / 3) / 0.4, 1e-9);
}

TEST_F(StratumColumnTest, NamesOfThinLayersShrinkOrGoBesideTheColumn) {
    state.GaugePlot.DepthScale = 300;                // 0.3 m = 1 mm
    AddLayer(0, 6, QStringLiteral("表土"));          // 20 mm: vertical as always
    AddLayer(1, 6.3f, QStringLiteral("砂礫"));       // 1 mm for 9.5 points: beside
    AddLayer(2, 6.6f, QStringLiteral("粘土"));       // 1 mm: beside
    AddLayer(3, 7.1f, QStringLiteral("崖錐堆積物")); // 1.67 mm for two lines: beside
    AddLayer(4, 7.6f, QStringLiteral("Clay"));       // 1.67 mm for 5.7 points: smaller
    AddLayer(5, 9, QStringLiteral("Silt"));          // 4.67 mm: as always
    DrawStratumTable(ctx, table);

    const std::vector<float> bounds = {0, 6, 6.3f, 6.6f, 7.1f, 7.6f, 9};
    auto layerOf = [&](const RecordingCanvas::Text& t) {
        const double y = CentreOf(t).y();
        for (std::size_t i = 1; i < bounds.size(); ++i)
            if (y <= DepthY(bounds[i - 1], 1) + 1e-9 && y >= DepthY(bounds[i], 1) - 1e-9)
                return int(i - 1);
        return -1;
    };
    std::vector<QRectF> boxes;
    for (const auto& t : canvas.Texts) {
        const QPointF topLeft = Fig(t.TopLeft);
        const QRectF box(topLeft.x(), topLeft.y() - t.Size.height(), t.Size.width(),
                         t.Size.height()); // y upward: top() is the lower edge
        SCOPED_TRACE(t.Content.toStdString());
        for (const QRectF& other : boxes)
            EXPECT_FALSE(box.intersected(other).height() > 1e-9 &&
                         box.intersected(other).width() > 1e-9);
        boxes.push_back(box);
        EXPECT_GE(SizeOf(t), 4 - 1e-9);
        if (box.right() <= X(0)) {
            // Beside the column, inside the panel, with a leader to its layer.
            EXPECT_GE(box.top(), Y(4) - 1e-9);
            EXPECT_LE(box.bottom(), Y(5) + 1e-9);
            const QStringList beside = {QStringLiteral("砂礫"), QStringLiteral("粘土"),
                                        QStringLiteral("崖錐堆積物")};
            const auto i = beside.indexOf(t.Content);
            ASSERT_GE(i, 0);
            const double middle =
                DepthY((double(bounds[std::size_t(i + 1)]) + bounds[std::size_t(i + 2)]) / 2, 1);
            bool leader = false;
            for (const auto& l : canvas.Lines)
                leader = leader ||
                         (std::abs(Fig(l.From).y() - middle) < 1e-9 && Fig(l.From).x() > X(0) &&
                          std::abs(Fig(l.To).y() - box.center().y()) < 1e-9 &&
                          Fig(l.To).x() < X(0) && Fig(l.To).x() > box.right());
            EXPECT_TRUE(leader);
        } else {
            // In the column, between the boundary lines of its own layer.
            const int layer = layerOf(t);
            ASSERT_GE(layer, 0);
            EXPECT_LE(box.bottom(), DepthY(bounds[std::size_t(layer)], 1) + 1e-9);
            EXPECT_GE(box.top(), DepthY(bounds[std::size_t(layer) + 1], 1) - 1e-9);
        }
    }
    // The largest size in tenths of a point whose height fits 1.67 mm.
    const auto clay = canvas.TextsOf(QStringLiteral("Clay"));
    ASSERT_EQ(clay.size(), 1u);
    EXPECT_NEAR(SizeOf(*clay[0]), 4.7, 1e-9);
    // The thick layer after them is drawn as it always was.
    const auto silt = canvas.TextsOf(QStringLiteral("Silt"));
    ASSERT_EQ(silt.size(), 1u);
    EXPECT_NEAR(SizeOf(*silt[0]), 2 / 0.35, 1e-9);
    EXPECT_NEAR(Fig(silt[0]->TopLeft).y(), DepthY((double(7.6f) + 9) / 2, 1) + 1, 1e-9);
}

} // namespace
