// The overview of six date columns stands row by row beside the depths it
// belongs to, and the cell being typed in is marked.
#include "GaugeWindowHelpers.h"

namespace {

TEST(GaugeWindowGrid, EveryOverviewRowStandsBesideItsDepth) {
    GaugeWindow w;
    QWidget* window = w.window.get();
    auto top = [window](QWidget* cell) { return cell->mapTo(window, QPoint(0, 0)).y(); };
    for (int r = 0; r < 15; ++r) {
        QWidget* depth = w.Find(QStringLiteral("Bbdep[%1]").arg(r));
        for (const QString& name :
             {QStringLiteral("R0[%1]").arg(r), QStringLiteral("Dno[%1]").arg(r)})
            EXPECT_EQ(top(w.Find(name)), top(depth)) << name.toStdString();
        for (int c = 0; c < 6; ++c) {
            QWidget* cell = w.Find(QStringLiteral("R1[%1]").arg(15 * c + r));
            EXPECT_EQ(top(cell), top(depth)) << r << " " << c;
            EXPECT_EQ(cell->height(), depth->height()) << r << " " << c;
        }
    }
    for (int c = 0; c < 6; ++c)
        EXPECT_LT(top(w.Find(QStringLiteral("Tm[%1]").arg(c))),
                  top(w.Find(QStringLiteral("R1[%1]").arg(15 * c))));
}

} // namespace
