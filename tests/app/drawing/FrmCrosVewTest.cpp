/*
 * Tests the multi-figure sheet window on an A3 landscape PDF file printer with sample figures
 * placed at 40 and 250 mm. The tests cover drawing without touching the caller's state, zoom about
 * the base line, the 4 mm shift on the saved page, a missing file reported once, and a zoom digit
 * typed ahead. Pixels become millimetres by dividing the picture width by A3's 420 mm.
 */
#include "drawing/FrmCrosVew.h"
#include "../PostedKeys.h"
#include "AnswerModal.h"
#include "FigureFixture.h"
#include "ImageLines.h"

#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class FrmCrosVewTest : public ::testing::Test {
protected:
    CommonState state;
    void SetUp() override {
        state.ActivePrinter = PdfFilePrinter(8, 2); // A3 landscape
        state.Sheet.Slots[0] = {40, 30, SamplePath("BV-1.STE")};
        state.Sheet.Slots[2] = {250, 30, SamplePath("EX-1.OGF")};
    }
};

TEST_F(FrmCrosVewTest, DrawsThePlacesOnACopyOfTheState) {
    state.GaugeData.SurveyName = QStringLiteral("開いているデータ");
    state.DrawKind = 1;
    FrmCrosVew sheet(state);
    EXPECT_EQ(sheet.windowTitle(), QStringLiteral("複数図の統合印刷"));
    EXPECT_TRUE(sheet.PictureFaults().empty());
    const QImage& picture = sheet.PictureImage();
    EXPECT_GT(picture.width(), picture.height());
    // Both places are drawn: ink on either side of the 240 mm line.
    const double pxPerMm = picture.width() / 420.0;
    const QRect left = InkBox(picture.copy(0, 0, int(240 * pxPerMm), picture.height()));
    const QRect right =
        InkBox(picture.copy(int(240 * pxPerMm), 0, picture.width(), picture.height()));
    EXPECT_TRUE(left.isValid());
    EXPECT_TRUE(right.isValid());
    // The drawing works on a copy, so the open survey name and draw kind survive.
    EXPECT_EQ(state.GaugeData.SurveyName, QStringLiteral("開いているデータ"));
    EXPECT_EQ(state.DrawKind, 1);
}

TEST_F(FrmCrosVewTest, ZoomFiftyHalvesTheSheetAboutTheBaseLine) {
    state.Sheet.Slots[2] = {};
    FrmCrosVew sheet(state);
    const double pxPerMm = sheet.PictureImage().width() / 420.0;
    // The base line lies 5 mm above the picture's bottom; at 50 % each figure's distance from it
    // halves.
    const double baseY = sheet.PictureImage().height() - 5 * pxPerMm;
    const QRect full = InkBox(sheet.PictureImage());
    auto* box = sheet.findChild<QLineEdit*>(QStringLiteral("Resize1"));
    box->setText(QStringLiteral("50"));
    QTest::keyClick(box, Qt::Key_Enter);
    const QRect half = InkBox(sheet.PictureImage());
    EXPECT_NEAR(half.left(), full.left() / 2.0, 2);
    EXPECT_NEAR(half.width(), full.width() / 2.0, 3);
    EXPECT_NEAR(baseY - half.bottom(), (baseY - full.bottom()) / 2, 2);
}

TEST_F(FrmCrosVewTest, OnPaperTheFiguresSitFourMillimetresFurtherLeft) {
    state.Sheet.Slots[2] = {};
    FrmCrosVew sheet(state);
    const double picturePxPerMm = sheet.PictureImage().width() / 420.0;
    const double pictureLeftMm =
        LeftmostVerticalLine(sheet.PictureImage(), int(40 * picturePxPerMm)) / picturePxPerMm;
    QTemporaryDir dir;
    const QString png = dir.filePath(QStringLiteral("sheet.png"));
    // Set up before the click, because the click opens a modal file dialog that the timer fills
    // with the .png path.
    AnswerNextFileDialog(png);
    sheet.findChild<QPushButton*>(QStringLiteral("CmdBMP"))->click();
    const QImage page(png);
    ASSERT_FALSE(page.isNull());
    const double pagePxPerMm = page.width() / 420.0;
    const double pageLeftMm = LeftmostVerticalLine(page, int(40 * pagePxPerMm)) / pagePxPerMm;
    // The same vertical line, found in both images, must sit 4 mm further left on the page, within
    // half a millimetre.
    EXPECT_NEAR(pictureLeftMm - pageLeftMm, 4, 0.5);
}

TEST_F(FrmCrosVewTest, AMissingFileIsToldOnceAndItsPlaceStaysEmpty) {
    QTemporaryDir dir;
    state.Sheet.Slots[1] = {140, 30, dir.filePath(QStringLiteral("gone.OGF"))};
    int told = 0;
    QString text;
    auto countBox = [&](QWidget* modal) {
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            ++told;
            text = box->text() + u'|' + box->windowTitle();
            box->accept();
        }
    };
    // Installed before the window is built, since the report box can open during construction or
    // show.
    AnswerNextModal(countBox);
    FrmCrosVew sheet(state);
    sheet.show();
    QTRY_COMPARE_WITH_TIMEOUT(told, 1, 5000);
    EXPECT_TRUE(text.contains(QStringLiteral("gone.OGF"))) << text.toStdString();
    // Against the sheet without that place, only the thin note at its origin differs.
    CommonState without = state;
    without.Sheet.Slots[1] = {};
    const FrmCrosVew reference(without);
    const QImage& a = sheet.PictureImage();
    const QImage& b = reference.PictureImage();
    ASSERT_EQ(a.size(), b.size());
    QRect changed;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) changed |= QRect(x, y, 1, 1);
    const double pxPerMm = a.width() / 420.0;
    ASSERT_TRUE(changed.isValid());
    // At 96 dpi one 9-point line is 1.6 × 9/72 × 96 = 19.2 pixels, the bound on the changed
    // height.
    EXPECT_LT(changed.height(), 1.6 * 9 / 72 * sheet.logicalDpiY()); // one line of 9 points
    EXPECT_NEAR(changed.left(), 140 * pxPerMm, 2);
    EXPECT_NEAR(changed.bottom(), a.height() - 35 * pxPerMm, 3);

    // Zooming and printing redraw the places without telling again.
    auto* box = sheet.findChild<QLineEdit*>(QStringLiteral("Resize1"));
    box->setText(QStringLiteral("50"));
    QTest::keyClick(box, Qt::Key_Enter);
    EXPECT_EQ(sheet.DrawnPercent(), 50);
    QTest::qWait(200);
    EXPECT_EQ(told, 1);
    // The job name lists every slot's file in slot order, the missing one included.
    EXPECT_EQ(sheet.JobName(), QStringLiteral("複数図 BV-1.STE、gone.OGF、EX-1.OGF"));
}

TEST_F(FrmCrosVewTest, ZoomTypedAheadIsKeptAsTyped) {
    // The zoom box is selected as the focus arrives, never later: a digit typed
    // while the sheet is still busy stays, and the next one is added to it.
    state.Sheet.Slots[2] = {};
    FrmCrosVew sheet(state);
    sheet.show();
    sheet.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&sheet));
    auto* box = sheet.findChild<QLineEdit*>(QStringLiteral("Resize1"));
    // Tab from the button before the box, and a digit at once after it.
    sheet.findChild<QWidget*>(QStringLiteral("Command1[1]"))->setFocus(Qt::OtherFocusReason);
    // Tab and 5 are queued together, so the 5 is handled only after the focus has moved into the
    // box.
    PostKeys(&sheet, QStringLiteral("\t5"));
    Drain();
    PostKeys(&sheet, QStringLiteral("0"));
    Drain();
    // A selection made after the 5 arrived would let the 0 replace it.
    EXPECT_EQ(box->text(), QStringLiteral("50"));
}

} // namespace
