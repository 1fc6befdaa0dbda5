// The evaluation window of the gauge window: the menu opens it on the open
// set, its pages show the set's rows, applying one proposal changes that one
// correction and leaves the data unsaved, and closing without saving leaves
// the file as it was.
#include "GaugeWindowHelpers.h"
#include "gauge/FrmHyouka.h"
#include "support/PdfCheck.h"

#include <QFile>
#include <QPrinter>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>

namespace {

QString CopySample(const QTemporaryDir& dir, const char* name) {
    const QString path = dir.filePath(QLatin1String(name));
    QFile::copy(QStringLiteral(PELVARO_SOURCE_DIR "/samples/") + QLatin1String(name), path);
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    return path;
}

QByteArray BytesOf(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Runs check on the evaluation window once it is up and active, then closes
// it, so that a failed check does not leave the window waiting.
void WhenEvaluation(const std::function<void(FrmHyouka*)>& check) {
    WhenModal<FrmHyouka>([check](FrmHyouka* window) {
        window->activateWindow();
        for (int i = 0; i < 50 && !window->isActiveWindow(); ++i) QTest::qWait(20);
        EXPECT_TRUE(window->isActiveWindow());
        check(window);
        if (window->isVisible()) window->accept();
    });
}

// An access key pressed where the focus is, as from the keyboard.
void AltKey(Qt::Key key) {
    QTest::keyClick(QApplication::focusWidget(), key, Qt::AltModifier);
}

template <typename T> T* Child(QWidget* window, const char* name) {
    T* child = window->findChild<T*>(QLatin1String(name));
    EXPECT_NE(child, nullptr) << name;
    return child;
}

// Share of dark pixels of a widget's picture, sampled.
int Inked(QWidget* widget) {
    const QImage image = widget->grab().toImage();
    int inked = 0;
    for (int y = 0; y < image.height(); y += 3)
        for (int x = 0; x < image.width(); x += 3)
            inked += qGray(image.pixel(x, y)) < 160;
    return inked;
}

TEST(EvaluationWindow, TheMenuOpensItsPagesOnBothInstruments) {
    struct Case {
        int job;
        const char* sample;
    };
    for (const Case& c : {Case{1, "BV-2.TLE"}, Case{0, "BV-1.STE"}}) {
        SCOPED_TRACE(c.sample);
        QTemporaryDir dir;
        GaugeWindow w(c.job);
        w.Open(CopySample(dir, c.sample));
        const int dates = w.state->GaugeData.DateCount;
        const int depths = w.state->GaugeData.DepthCount;
        ASSERT_GT(dates, 2);
        bool opened = false;
        WhenEvaluation([&](FrmHyouka* window) {
            opened = true;
            auto* tabs = Child<QTabWidget>(window, "TabPages");
            EXPECT_EQ(tabs->count(), 4);
            EXPECT_EQ(Child<QTableWidget>(window, "GrdCheck")->rowCount(), 2 * dates);
            EXPECT_EQ(Child<QTableWidget>(window, "GrdMovement")->rowCount(), 2 * depths);
            // Every date but the reference, in both directions.
            auto* bias = Child<QTableWidget>(window, "GrdBias");
            EXPECT_EQ(bias->rowCount(), 2 * (dates - 1));
            EXPECT_EQ(bias->item(0, 0)->checkState(), Qt::Unchecked);
            EXPECT_FALSE(Child<QPushButton>(window, "CmdApply")->isEnabled());
            // The figure page by its access key: a drawn page, not a blank one.
            AltKey(Qt::Key_4);
            EXPECT_EQ(tabs->currentIndex(), int(FrmHyouka::FigurePage));
            QWidget* picture = Child<QWidget>(window, "PicFigure");
            QApplication::processEvents();
            EXPECT_GT(picture->height(), 200);
            EXPECT_GT(Inked(picture), 400);
            AltKey(Qt::Key_C);
        });
        w.Run("mnuHyouka");
        EXPECT_TRUE(opened);
        // Looking changes nothing: the window closes with the close question only.
        QString title;
        AnswerBox(QMessageBox::Ok, nullptr, &title);
        w.window->close();
        EXPECT_EQ(title, QStringLiteral("プログラムの終了"));
    }
}

TEST(EvaluationWindow, ApplyingOneRowChangesOnlyThatCorrectionUntilSaved) {
    QTemporaryDir dir;
    const QString path = CopySample(dir, "BV-2.TLE");
    const QByteArray before = BytesOf(path);
    GaugeWindow w(1);
    w.Open(path);
    const GaugeSet original = w.state->GaugeData;
    BiasProposalRow chosen;
    int applied = 0;
    WhenEvaluation([&](FrmHyouka* window) {
        AltKey(Qt::Key_2);
        auto* grid = Child<QTableWidget>(window, "GrdBias");
        ASSERT_GT(grid->rowCount(), 5);
        // The fourth row's box, ticked from the keyboard.
        grid->setFocus(Qt::TabFocusReason);
        grid->setCurrentCell(3, 0);
        QTest::keyClick(grid, Qt::Key_Space);
        EXPECT_EQ(grid->item(3, 0)->checkState(), Qt::Checked);
        auto* apply = Child<QPushButton>(window, "CmdApply");
        ASSERT_TRUE(apply->isEnabled());
        chosen = window->Proposals().Rows.at(3);
        QTest::mouseClick(apply, Qt::LeftButton);
        applied = window->AppliedCount();
        // The pages show the set as it is now: nothing left to apply.
        EXPECT_FALSE(apply->isEnabled());
        EXPECT_EQ(grid->item(3, 0)->checkState(), Qt::Unchecked);
        EXPECT_NEAR(window->Proposals().Rows.at(3).Bias, 0, 1e-3);
        AltKey(Qt::Key_C);
    });
    w.Run("mnuHyouka");
    ASSERT_EQ(applied, 1);
    ASSERT_NE(chosen.CorrectionProposed, chosen.CorrectionNow);

    // Only R(j,0,2d) of the chosen row changed.
    const GaugeSet& now = w.state->GaugeData;
    ASSERT_EQ(now.DateCount, original.DateCount);
    ASSERT_EQ(now.DepthCount, original.DepthCount);
    int changed = 0;
    for (int j = 0; j <= original.MaxFiles(); ++j) {
        EXPECT_EQ(now.Date(j), original.Date(j));
        EXPECT_EQ(now.DrawFlag(j), original.DrawFlag(j));
        for (int i = 0; i <= original.MaxDepth(); ++i)
            for (int slot = 0; slot < GaugeSet::ReadingSlots; ++slot) {
                if (now.Reading(j, i, slot) == original.Reading(j, i, slot)) continue;
                ++changed;
                EXPECT_EQ(j, chosen.DateIndex);
                EXPECT_EQ(i, 0);
                EXPECT_EQ(slot, 2 * chosen.Direction);
                EXPECT_EQ(now.Reading(j, i, slot), chosen.CorrectionProposed);
            }
    }
    EXPECT_EQ(changed, 1);
    for (int i = 0; i <= original.MaxDepth(); ++i)
        EXPECT_EQ(now.Depth(i), original.Depth(i));

    // The data are changed: closing asks to save them; dropping them leaves the file.
    bool saveQuestion = false;
    WhenModal<QMessageBox>([&](QMessageBox* box) {
        saveQuestion = box->button(QMessageBox::Discard) != nullptr;
        (saveQuestion ? box->button(QMessageBox::Discard) : box->button(QMessageBox::Ok))->click();
    });
    w.window->close();
    EXPECT_TRUE(saveQuestion);
    EXPECT_FALSE(w.window->isVisible());
    EXPECT_EQ(BytesOf(path), before);
}

TEST(EvaluationWindow, AZoneOfTooFewDepthsIsRefusedWithItsReason) {
    QTemporaryDir dir;
    GaugeWindow w(1);
    w.Open(CopySample(dir, "BV-2.TLE"));
    WhenEvaluation([&](FrmHyouka* window) {
        AltKey(Qt::Key_2);
        // Alt+U reaches the upper bound through its caption.
        AltKey(Qt::Key_U);
        auto* from = Child<QLineEdit>(window, "TxbZoneFrom");
        EXPECT_EQ(QApplication::focusWidget(), from);
        QTest::keyClicks(from, QStringLiteral("15.5"));
        AltKey(Qt::Key_D);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("16"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_FALSE(window->Proposals().Error.isEmpty());
        EXPECT_EQ(Child<QLabel>(window, "LblBias")->text(), window->Proposals().Error);
        EXPECT_EQ(Child<QTableWidget>(window, "GrdBias")->rowCount(), 0);
        EXPECT_FALSE(Child<QPushButton>(window, "CmdApply")->isEnabled());
        // Back to the default zone.
        from->clear();
        Child<QLineEdit>(window, "TxbZoneTo")->clear();
        QTest::mouseClick(Child<QPushButton>(window, "CmdZone"), Qt::LeftButton);
        EXPECT_TRUE(window->Proposals().Error.isEmpty());
        EXPECT_GT(Child<QTableWidget>(window, "GrdBias")->rowCount(), 0);
        window->accept();
    });
    w.Run("mnuHyouka");
}

void WaitForFile(const QString& path) {
    for (int i = 0; i < 250 && !QFile::exists(path); ++i)
        QTest::qWait(20);
}

// Pages of a PDF file (pdfinfo), 0 when it cannot be read.
int PdfPages(const QString& pdf) {
    const auto info = RunTool(QStringLiteral("pdfinfo"), {pdf});
    if (!info) return 0;
    const auto match = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)"))
                           .match(QString::fromUtf8(*info));
    return match.hasMatch() ? match.captured(1).toInt() : 0;
}

TEST(EvaluationWindow, PrintsThePageShownOrEveryTableAndTheFigure) {
    if (!RunTool(QStringLiteral("pdfinfo"), {QStringLiteral("-v")})) GTEST_SKIP() << "no pdfinfo";
    QTemporaryDir dir;
    GaugeWindow w(1);
    w.Open(CopySample(dir, "BV-2.TLE"));
    const QString shown = dir.filePath(QStringLiteral("shown.pdf"));
    const QString every = dir.filePath(QStringLiteral("every.pdf"));
    WhenEvaluation([&](FrmHyouka* window) {
        window->Printer().setOutputFormat(QPrinter::PdfFormat);
        AltKey(Qt::Key_4);
        // An access key clicks its button a moment later.
        window->Printer().setOutputFileName(shown);
        AltKey(Qt::Key_P);
        WaitForFile(shown);
        window->Printer().setOutputFileName(every);
        AltKey(Qt::Key_A);
        WaitForFile(every);
    });
    w.Run("mnuHyouka");
    EXPECT_EQ(PdfPages(shown), 1);
    const auto text = RunTool(QStringLiteral("pdftotext"), {shown, QStringLiteral("-")});
    ASSERT_TRUE(text);
    EXPECT_TRUE(QString::fromUtf8(*text).contains(QStringLiteral("評価図")));
    // The three tables (at least a page each) and the figure.
    EXPECT_GE(PdfPages(every), 4);
}

} // namespace
