/*
 * Tests the preview window FrmView on a sample gauge figure sent to a PDF file printer. It checks
 * the control names and captions, a picture shaped like the page, zoom typed into Resize1, bitmap
 * export, the overflow line and fit button, paper chosen in the printer window, job names and the
 * message for a missing printer. Each test changes the printer in the fixture's state before it
 * builds its own view. Pixel checks find the figure through the dark pixels InkBox reports.
 */
#include "drawing/FrmView.h"
#include "AnswerModal.h"
#include "FigureFixture.h"
#include "ImageLines.h"
#include "drawing/PageFit.h"
#include "render/SystemPrinters.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class FrmViewTest : public ::testing::Test {
protected:
    CommonState state;
    // Every test starts from the sample gauge; tests that need other paper replace ActivePrinter
    // before constructing FrmView.
    void SetUp() override {
        LoadSampleGauge(state);
        state.ActivePrinter = PdfFilePrinter(8, 1); // A3 portrait
    }
    // Drives the zoom box as a user would: selectAll makes the typed text replace the old value,
    // and only Return commits it to the view.
    static void EnterZoom(FrmView& view, const QString& text) {
        auto* box = view.findChild<QLineEdit*>(QStringLiteral("Resize1"));
        box->setFocus();
        box->selectAll();
        // keyClicks cannot type an empty string, so Delete clears the selected text instead,
        // sending an empty box on Return.
        if (text.isEmpty())
            QTest::keyClick(box, Qt::Key_Delete);
        else
            QTest::keyClicks(box, text);
        QTest::keyClick(box, Qt::Key_Return);
    }
};

TEST_F(FrmViewTest, ControlsCarryTheirNamesAndCaptions) {
    FrmView view(state);
    EXPECT_EQ(view.windowTitle(), QStringLiteral("プレビュー"));
    const std::pair<const char*, const char*> buttons[] = {
        {"Command1[0]", "印刷(&P)"}, {"Command1[1]", "閉じる(&C)"}, {"CmdBMP", "Bmp出力(&B)"}};
    for (const auto& [name, caption] : buttons) {
        auto* button = view.findChild<QPushButton*>(QLatin1String(name));
        ASSERT_TRUE(button) << name;
        EXPECT_EQ(button->text(), QString::fromUtf8(caption));
    }
    EXPECT_EQ(view.findChild<QLineEdit*>(QStringLiteral("Resize1"))->text(), QStringLiteral("100"));
    EXPECT_TRUE(view.findChild<QWidget*>(QStringLiteral("Picture1")));
    // The window offers no maximise button.
    EXPECT_FALSE(view.windowFlags() & Qt::WindowMaximizeButtonHint);
}

TEST_F(FrmViewTest, PictureTakesThePageShape) {
    // Orientation 1 is portrait and 2 landscape, as the expected ratios show: 297/420 is about
    // 0.707, 420/297 about 1.414.
    for (int orientation : {1, 2}) {
        state.ActivePrinter = PdfFilePrinter(8, orientation);
        FrmView view(state);
        const QImage& picture = view.PictureImage();
        const double pageRatio = orientation == 1 ? 297.0 / 420 : 420.0 / 297;
        EXPECT_NEAR(double(picture.width()) / picture.height(), pageRatio, 0.01) << orientation;
        // PreviewFit maps the page's width onto the picture's.
        const double dotsPerMm =
            picture.width() / (view.PreviewFit() * view.Page().SizeMm().width());
        EXPECT_NEAR(dotsPerMm, view.logicalDpiX() / 25.4, 0.05);
    }
}

TEST_F(FrmViewTest, ZoomFiftyHalvesTheFigureAboutTheBaseLine) {
    FrmView view(state);
    const QImage& picture = view.PictureImage();
    // Pixels per page millimetre at zoom 100, used to turn the 5 mm and 30 mm offsets into picture
    // pixels.
    const double pxPerPageMm = picture.width() / view.Page().SizeMm().width();
    // The base line: 5 page millimetres above the picture's bottom edge, at its left edge.
    const QPointF base(0, picture.height() - 5 * pxPerPageMm);
    const QRect full = InkBox(picture);
    ASSERT_TRUE(full.isValid());
    // At 100 the figure's origin lies LeftMargin and BottomMargin from the base.
    EXPECT_NEAR(full.left(), 30 * pxPerPageMm, 3);

    EnterZoom(view, QStringLiteral("50"));
    EXPECT_EQ(view.DrawnPercent(), 50);
    const QRect half = InkBox(view.PictureImage());
    EXPECT_NEAR(half.width(), full.width() / 2.0, 3);
    EXPECT_NEAR(half.height(), full.height() / 2.0, 3);
    // Zooming scales about the base point, so each distance from it halves; tolerances of 2 to 3
    // px absorb line widths.
    EXPECT_NEAR(half.left() - base.x(), (full.left() - base.x()) / 2, 2);
    EXPECT_NEAR(base.y() - half.bottom(), (base.y() - full.bottom()) / 2, 2);
}

TEST_F(FrmViewTest, ZoomBoxIgnoresValuesBelowOneAndText) {
    FrmView view(state);
    EnterZoom(view, QStringLiteral("50"));
    // A copy, so later redraws cannot change what the rejected entries are compared with.
    const QImage before = view.PictureImage();
    // Zero, letters, an empty box and a fraction below one must leave both the percentage and
    // every pixel as they were.
    for (const QString& text :
         {QStringLiteral("0"), QStringLiteral("abc"), QString(), QStringLiteral("0.5")}) {
        EnterZoom(view, text);
        EXPECT_EQ(view.DrawnPercent(), 50) << text.toStdString();
        EXPECT_TRUE(view.PictureImage() == before) << text.toStdString();
    }
}

TEST_F(FrmViewTest, BitmapSavesThePictureAsShown) {
    FrmView view(state);
    EnterZoom(view, QStringLiteral("50"));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("zoomed.bmp"));
    // The next save dialog is answered with this path, so the click saves without waiting for a
    // user.
    AnswerNextFileDialog(path);
    view.findChild<QPushButton*>(QStringLiteral("CmdBMP"))->click();
    QImage saved(path);
    ASSERT_FALSE(saved.isNull());
    EXPECT_EQ(saved.size(), view.PictureImage().size());
    // The loaded BMP is converted to the format that is compared, so the check is on pixels alone.
    EXPECT_TRUE(saved.convertToFormat(QImage::Format_RGB32) == view.PictureImage());
}

TEST_F(FrmViewTest, OverflowIsToldAndFittingBringsTheFigureOntoThePaper) {
    // The sample figure is higher and wider than A4 portrait.
    state.ActivePrinter = PdfFilePrinter(9, 1);
    FrmView view(state);
    auto* line = view.findChild<QLabel*>(QStringLiteral("LblOverflow"));
    ASSERT_TRUE(line);
    // Kept to check that typing 100 again reproduces the same cut.
    const PageOverflow cut = view.Overflow();
    EXPECT_GT(cut.Top, 10);
    EXPECT_GT(cut.Right, 10);
    EXPECT_TRUE(line->isVisibleTo(&view));
    EXPECT_TRUE(line->text().startsWith(OverflowSentence(cut))) << line->text().toStdString();
    EXPECT_TRUE(line->text().contains(QStringLiteral("用紙に合わせる")));

    auto* fit = view.findChild<QPushButton*>(QStringLiteral("CmdFit"));
    ASSERT_TRUE(fit);
    EXPECT_EQ(fit->text(), QStringLiteral("用紙に合わせる(&W)"));
    fit->click();
    const double percent = view.DrawnPercent();
    EXPECT_LT(percent, 100);
    EXPECT_GT(percent, 40);
    // After fitting, the zoom box shows the fitted percentage exactly as QString::number prints
    // it.
    EXPECT_EQ(view.findChild<QLineEdit*>(QStringLiteral("Resize1"))->text(),
              QString::number(percent));
    EXPECT_FALSE(view.Overflow().Any());
    EXPECT_FALSE(line->isVisibleTo(&view));
    // The picture shows the fitted figure inside its edges.
    const QRect ink = InkBox(view.PictureImage());
    // At least one pixel of margin at the top and right shows nothing of the figure is clipped.
    EXPECT_GT(ink.top(), 0);
    EXPECT_LT(ink.right(), view.PictureImage().width() - 1);

    // Typing the zoom back places the figure by its margins again, cut as before.
    EnterZoom(view, QStringLiteral("100"));
    // A typed zoom drops the shift that fitting added.
    EXPECT_EQ(view.FitShift(), QPointF());
    EXPECT_NEAR(view.Overflow().Top, cut.Top, 0.01);
    EXPECT_TRUE(line->isVisibleTo(&view));
}

TEST_F(FrmViewTest, PaperChosenInTheWindowIsTakenAtOnce) {
    // A4 portrait cuts the sample; A3 portrait, chosen in the printer window, does not.
    // An installed printer (or the PDF file printer where there is none), chosen before.
    state.ActivePrinter = PdfFilePrinter(9, 1);
    // A device name of an installed printer goes into both ActivePrinter and Printer before the
    // view exists.
    state.ActivePrinter.DeviceName = QueryPrinters().DefaultName;
    state.Printer = state.ActivePrinter;
    state.NewPrinterHandling = 1;
    FrmView view(state);
    ASSERT_TRUE(view.Overflow().Any());
    const QSize a4 = view.PictureImage().size();
    AnswerNextModal([](QWidget* window) {
        auto* size = window->findChild<QComboBox*>(QStringLiteral("CmbPSize"));
        ASSERT_TRUE(size);
        const int a3 = size->findData(8);
        size->setCurrentIndex(a3);
        // setCurrentIndex does not emit activated, so the signal a user's choice would send is
        // emitted by hand.
        emit size->activated(a3);
        window->findChild<QPushButton*>(QStringLiteral("CmdOK"))->click();
    });
    view.findChild<QPushButton*>(QStringLiteral("CmdPaper"))->click();
    EXPECT_EQ(state.ActivePrinter.PaperSize, 8);
    EXPECT_NEAR(view.Page().SizeMm().height(), 420, 1);
    // The same picture height shows the larger page, so the figure is drawn smaller and whole.
    EXPECT_NEAR(double(view.PictureImage().width()) / view.PictureImage().height(), 297.0 / 420,
                0.01);
    // The picture keeps its height within 2 px while its width follows the A3 ratio.
    EXPECT_NEAR(view.PictureImage().height(), a4.height(), 2);
    EXPECT_FALSE(view.Overflow().Any());
    EXPECT_FALSE(view.findChild<QLabel*>(QStringLiteral("LblOverflow"))->isVisibleTo(&view));
}

TEST_F(FrmViewTest, PrintJobIsNamedForTheFigureAndItsFile) {
    FrmView view(state);
    // Set after the view is built: JobName reads the current name on each call, joins it to the
    // file name, and turns the line break into a space.
    state.GaugePlot.FigureName = QStringLiteral("変動図\r\nBV-1");
    EXPECT_EQ(view.JobName(), QStringLiteral("BV-1.STE - 変動図 BV-1"));
    state.GaugePlot.FigureName.clear();
    // With no figure name only the file name remains.
    EXPECT_EQ(view.JobName(), QStringLiteral("BV-1.STE"));
}

TEST_F(FrmViewTest, APrinterThatIsGoneIsToldInJapaneseWithWhatToDo) {
    state.ActivePrinter.DeviceName = QStringLiteral("NoSuchQueue");
    FrmView view(state);
    QString told;
    AnswerNextModal([&](QWidget* modal) {
        // Only a message box's text is kept; any other modal is just closed, so the print click
        // returns.
        if (auto* box = qobject_cast<QMessageBox*>(modal)) told = box->text();
        modal->close();
    });
    view.findChild<QPushButton*>(QStringLiteral("Command1[0]"))->click();
    EXPECT_EQ(told, QStringLiteral("プリンタ「NoSuchQueue」はインストールされていません。用紙設定で"
                                   "インストールされているプリンタを選んでから、もう一度印刷して"
                                   "ください。"));
}

} // namespace
