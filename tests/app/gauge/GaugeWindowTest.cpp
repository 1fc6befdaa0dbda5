// The gauge window driven by keys and clicks: its edge cases, open and merge
// with the positioning after them, column delete and paste, the close
// question, and the launcher buttons that open it.
#include "GaugeWindowHelpers.h"
#include "app/LauncherInFolder.h"
#include "common/Dates.h"
#include "state/GaugeFiles.h"
#include "state/NewGaugeData.h"
#include "shell/ProgIndex.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTemporaryDir>

namespace {

// A gauge file of n depths 1.0, 2.0 ... and m dates 2003/5/1 ... with
// R(j,i,s) = 100 j + 10 i + s.
QString WriteBook(const QTemporaryDir& dir, int n, int m, const QString& name = "book.STE") {
    // The file is written from a state of its own, on job 0 as GaugeWindow uses by default, so the
    // window under test starts with nothing loaded.
    CommonState s;
    ChooseJob(s, 0);
    StartGaugeJob(s);
    GaugeSet& g = s.GaugeData;
    g.SurveyName = QStringLiteral("元の調査");
    g.DrilledLength = float(n);
    // Depth, date and reading indices start at 1, so depth i is simply i metres.
    for (int i = 1; i <= n; ++i)
        g.Depth(i) = float(i);
    // Each value is unique and can be read back by eye: date 2, depth 1, slot 0 gives 210; date 8,
    // depth 4, slot 3 gives 843.
    for (int j = 1; j <= m; ++j) {
        g.Date(j) = SerialFromParts(2003, 5, j, 12);
        for (int i = 1; i <= n; ++i)
            for (int sl = 0; sl < 4; ++sl)
                g.Reading(j, i, sl) = float(100 * j + 10 * i + sl);
    }
    g.DepthCount = n;
    g.DateCount = m;
    const QString path = dir.filePath(name);
    // WriteGaugeFile returns false when it succeeds, so a failed write shows up here before the
    // window opens the file.
    EXPECT_FALSE(WriteGaugeFile(s, path));
    return path;
}

// One row of the table: the book's size, the keys or clicks to send, and the checks made
// afterwards on the same window.
struct EdgeCase {
    const char* name;
    int depths, dates;
    std::function<void(GaugeWindow&)> act;
    std::function<void(GaugeWindow&)> check;
};

TEST(GaugeWindowEdgeCases, Table) {
    const EdgeCase cases[] = {
        {"a reading typed in a row without depth empties the row", 3, 2,
         [](GaugeWindow& w) {
             // With 3 depths, row 5 is depth index 6, which has no depth. After the open the
             // current date is 2, the last one, so the reading that must stay 0 is Reading(2, 6,
             // 0).
             w.FocusOn(QStringLiteral("R0[5]"));
             w.Type(QStringLiteral("77"));
         },
         [](GaugeWindow& w) {
             EXPECT_TRUE(w.Text(QStringLiteral("R0[5]")).isEmpty());
             EXPECT_EQ(w.state->GaugeData.Reading(2, 6, 0), 0.0f);
         }},
        {"Ctrl+Right from date 3 of 3 reaches the empty date 4 and the date field", 3, 3,
         [](GaugeWindow& w) {
             w.FocusOn(QStringLiteral("R0[1]"));
             w.Key(Qt::Key_Right, Qt::ControlModifier);
         },
         [](GaugeWindow& w) {
             // With 3 dates, OptSelect[3] checked on date 4 means the columns still start at date
             // 1 (4 - 3).
             EXPECT_EQ(w.state->CurrentDateIndex, 4);
             EXPECT_EQ(w.FocusName(), QStringLiteral("TestDate"));
             EXPECT_TRUE(w.Text(QStringLiteral("TestDate")).isEmpty());
             EXPECT_TRUE(w.Find<QRadioButton>(QStringLiteral("OptSelect[3]"))->isChecked());
         }},
        {"Enter to the right goes from the first reading to the second", 3, 2,
         [](GaugeWindow& w) {
             // This choice makes Enter move to the right. R0[16] is the second reading of the same
             // row, because the second readings start at cell 15.
             w.Find<QRadioButton>(QStringLiteral("OptNHoukou[1]"))->click();
             w.FocusOn(QStringLiteral("R0[1]"));
             w.Key(Qt::Key_Return);
         },
         [](GaugeWindow& w) { EXPECT_EQ(w.FocusName(), QStringLiteral("R0[16]")); }},
        {"Shift+Alt+M fills date 5 of 10 midway at noon", 3, 10,
         [](GaugeWindow& w) {
             // A measurement left out while the dates were typed: date 5, in
             // column 0 after the open.
             GaugeSet& g = w.state->GaugeData;
             // After the open of 10 dates, date 10 sits under OptSelect[5], so column 0 holds date
             // 5.
             w.FocusOn(QStringLiteral("R0[0]"));
             g.Date(5) = 0;
             // The date and readings are changed in the data set directly. The following click on
             // column 0 must show date 5 as empty, as the two asserts check before the key is
             // sent.
             g.Date(6) = SerialFromParts(2003, 5, 8, 0);
             for (int i = 1; i <= 3; ++i)
                 for (int s = 0; s < 4; ++s)
                     g.Reading(5, i, s) = 0;
             w.Find<QRadioButton>(QStringLiteral("OptSelect[0]"))->click();
             ASSERT_EQ(w.FocusName(), QStringLiteral("TestDate"));
             ASSERT_TRUE(w.Text(QStringLiteral("TestDate")).isEmpty());
             w.Key(Qt::Key_M, Qt::ShiftModifier | Qt::AltModifier);
         },
         [](GaugeWindow& w) {
             EXPECT_EQ(FormatDate(w.state->GaugeData.Date(5), u"yyyy/m/d h:nn"),
                       QStringLiteral("2003/5/6 12:00"));
             EXPECT_EQ(w.Text(QStringLiteral("TestDate")), QStringLiteral("2003/5/6"));
             EXPECT_EQ(w.Text(QStringLiteral("R0[0]")), QStringLiteral("510")); // (410 + 610) / 2
         }},
        {"a text that is not a number keeps the reading, is shown in red and replaced on leaving",
         3, 2,
         [](GaugeWindow& w) {
             w.FocusOn(QStringLiteral("R0[0]"));
             w.Type(QStringLiteral("ab"));
         },
         [](GaugeWindow& w) {
             // "ab" leaves Reading(2, 1, 0) at its written value 210, while the cell keeps the
             // text in red until Enter leaves it.
             QLineEdit* cell = w.Edit(QStringLiteral("R0[0]"));
             EXPECT_EQ(w.state->GaugeData.Reading(2, 1, 0), 210.0f);
             EXPECT_EQ(cell->palette().color(QPalette::Text), QColor(255, 0, 0));
             w.Key(Qt::Key_Return);
             EXPECT_EQ(cell->text(), QStringLiteral("210"));
             EXPECT_EQ(cell->palette().color(QPalette::Text), QColor(0, 0, 0));
         }},
        {"an invalid date is emptied and keeps the focus", 3, 2,
         [](GaugeWindow& w) {
             w.FocusOn(QStringLiteral("TestDate"));
             // Ctrl+A selects the date already shown, so the typed text replaces it instead of
             // being appended.
             w.Key(Qt::Key_A, Qt::ControlModifier);
             w.Type(QStringLiteral("2003/2/30"));
             w.Key(Qt::Key_Return);
         },
         [](GaugeWindow& w) {
             EXPECT_EQ(w.FocusName(), QStringLiteral("TestDate"));
             EXPECT_TRUE(w.Text(QStringLiteral("TestDate")).isEmpty());
             // February 30 is not a date: Date(2) keeps its written 2003/5/2.
             EXPECT_EQ(FormatDate(w.state->GaugeData.Date(2), u"yyyy/m/d"),
                       QStringLiteral("2003/5/2"));
         }},
        {"Alt+Right switches to direction B in green", 3, 2,
         [](GaugeWindow& w) {
             w.FocusOn(QStringLiteral("R0[17]"));
             w.Key(Qt::Key_Right, Qt::AltModifier);
         },
         [](GaugeWindow& w) {
             auto* label = w.Find<QLabel>(QStringLiteral("DrTxt"));
             EXPECT_EQ(label->text(), QStringLiteral("横断方向"));
             EXPECT_EQ(label->palette().color(QPalette::Window), QColor(128, 255, 128));
             EXPECT_EQ(w.FocusName(), QStringLiteral("R0[17]"));
             // On date 2, row 2 is depth 3. After the switch, the second reading is slot 3, so
             // 100*2 + 10*3 + 3 = 233.
             EXPECT_EQ(w.Text(QStringLiteral("R0[17]")), QStringLiteral("233"));
         }},
        {"a row insert at a full depth list is refused with a message", 20, 2,
         [](GaugeWindow& w) {
             w.FocusOn(QStringLiteral("Bbdep[2]"));
             QString text;
             // The answer is armed before the click because the click returns only after the
             // message box is closed. The text is already set when it is compared on the next
             // line.
             AnswerBox(QMessageBox::Ok, &text);
             w.Find<QPushButton>(QStringLiteral("CmdIns"))->click();
             // Depth 3 keeps 3.0, so no row was inserted ahead of it.
             EXPECT_EQ(text, QStringLiteral("行を挿入できません。深度は最大 20点です。"));
         },
         [](GaugeWindow& w) { EXPECT_EQ(w.state->GaugeData.Depth(3), 3.0f); }},
    };
    // Each case gets a fresh directory, file and window. An ASSERT in one case ends the whole
    // test, and the cases after it do not run.
    for (const EdgeCase& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString path = WriteBook(dir, c.depths, c.dates);
        // Only the 20-depth case gets a depth limit of 20, so its list is exactly full. The other
        // cases keep the default of 200.
        GaugeWindow w(0, 500, c.depths == 20 ? 20 : 200);
        w.Open(path);
        ASSERT_EQ(w.state->GaugeData.DateCount, c.dates);
        c.act(w);
        c.check(w);
    }
}

TEST(GaugeWindowFiles, OpenPositionsAtTheLastDateAndAFailedOpenKeepsTheData) {
    QTemporaryDir dir;
    GaugeWindow w;
    // With 8 dates, the last one is current under OptSelect[5], so the six columns show dates 3 to
    // 8 and Tm[0] reads 03/5/3.
    w.Open(WriteBook(dir, 4, 8));
    EXPECT_EQ(w.window->windowTitle(), QStringLiteral("パイプ歪計 - ") + dir.filePath("book.STE"));
    EXPECT_EQ(w.Text(QStringLiteral("Chosamei")), QStringLiteral("元の調査"));
    EXPECT_EQ(w.FocusName(), QStringLiteral("TestDate"));
    EXPECT_EQ(w.Text(QStringLiteral("TestDate")), QStringLiteral("2003/5/8"));
    EXPECT_TRUE(w.Find<QRadioButton>(QStringLiteral("OptSelect[5]"))->isChecked());
    EXPECT_EQ(w.Find<QLabel>(QStringLiteral("Tm[0]"))->text(), QStringLiteral("03/5/3"));
    EXPECT_EQ(w.Find<QScrollBar>(QStringLiteral("HScroll1"))->value(), 8);
    // The scroll maximum of 9 is one more than the 8 dates. The value 8 matches the current date.
    EXPECT_EQ(w.Find<QScrollBar>(QStringLiteral("HScroll1"))->maximum(), 9);

    // A file that ends inside its first date block.
    const QString broken = dir.filePath(QStringLiteral("broken.STE"));
    {
        // A second, smaller book supplies the bytes. It is cut just after the first four
        // characters of the second date's marker, and the "2,3," text is spoiled.
        QFile in(WriteBook(dir, 2, 3, QStringLiteral("other.STE")));
        ASSERT_TRUE(in.open(QIODevice::ReadOnly));
        const QByteArray bytes = in.readAll();
        QFile f(broken);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes.left(bytes.indexOf("#2003/05/02") + 4).replace("2,3,", "2,x,"));
    }
    QString message;
    // The box opened by the failed open is answered with Ok. The test expects it to show the
    // broken file's path.
    AnswerBox(QMessageBox::Ok, &message);
    w.Open(broken);
    EXPECT_EQ(message, broken);
    // All 8 dates remain, including the last reading 843 (100*8 + 10*4 + 3), and the current file
    // name still points at book.STE.
    EXPECT_EQ(w.state->GaugeData.DateCount, 8);
    EXPECT_EQ(w.state->GaugeData.Reading(8, 4, 3), 843.0f);
    EXPECT_EQ(w.state->CurrentGaugeFile, dir.filePath("book.STE"));
    EXPECT_EQ(w.Text(QStringLiteral("Chosamei")), QStringLiteral("元の調査"));
}

TEST(GaugeWindowFiles, MergeOfATextExportAppendsAndPositions) {
    QTemporaryDir dir;
    GaugeWindow w;
    w.Open(WriteBook(dir, 3, 5));
    const QString text = dir.filePath(QStringLiteral("more.tds"));
    {
        QFile f(text);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // A "DST" header, then two dates with rows of depth index, first value and second value.
        // These are appended after the book's 5 dates as dates 6 and 7.
        f.write(
            "DST\r\n 2003/ 7/ 1\r\n1,11,12\r\n2,21,22\r\n 2003/ 8/ 1\r\n1,31,32\r\n2,41,42\r\n");
    }
    AnswerFileDialog(text);
    w.Run("mnuMerge");
    const GaugeSet& g = w.state->GaugeData;
    EXPECT_EQ(g.DateCount, 7);
    // Date 7 (8/1), depth 2, slot 1 comes from the row "2,41,42". Date 6, depth 1, slot 0 comes
    // from the row "1,11,12".
    EXPECT_EQ(g.Reading(7, 2, 1), 42.0f);
    EXPECT_EQ(g.Reading(6, 1, 0), 11.0f);
    EXPECT_EQ(w.state->CurrentDateIndex, 7);
    EXPECT_EQ(w.FocusName(), QStringLiteral("TestDate"));
    EXPECT_EQ(w.Text(QStringLiteral("TestDate")), QStringLiteral("2003/8/1"));
    // With date 7 current under column 5, the columns run from date 2, hence the 03/5/2 header.
    EXPECT_TRUE(w.Find<QRadioButton>(QStringLiteral("OptSelect[5]"))->isChecked());
    EXPECT_EQ(w.Find<QLabel>(QStringLiteral("Tm[0]"))->text(), QStringLiteral("03/5/2"));
    // R0[1] is depth 2 of the current date 7, that is, the first value 41.
    EXPECT_EQ(w.Text(QStringLiteral("R0[1]")), QStringLiteral("41"));
    // Depths and header stay as they were.
    EXPECT_EQ(g.DepthCount, 3);
    EXPECT_EQ(w.Text(QStringLiteral("Chosamei")), QStringLiteral("元の調査"));
}

TEST(GaugeWindowColumns, DeleteThenPasteMovesOneMeasurement) {
    QTemporaryDir dir;
    GaugeWindow w;
    w.Open(WriteBook(dir, 3, 5));
    GaugeSet& g = w.state->GaugeData;
    // With 5 dates the columns start at date 1, so column 1 is date 2.
    w.Find<QRadioButton>(QStringLiteral("OptSelect[1]"))->click(); // date 2
    QString question, title;
    // Cancel on the delete question leaves all 5 dates.
    AnswerBox(QMessageBox::Cancel, &question, &title);
    w.Find<QPushButton>(QStringLiteral("CmdDDel"))->click();
    EXPECT_EQ(question, QStringLiteral("03/5/2 のデータを削除します。"));
    EXPECT_EQ(title, QStringLiteral("１計測データ削除"));
    EXPECT_EQ(g.DateCount, 5);

    AnswerBox(QMessageBox::Ok);
    // Ok deletes date 2, and the columns close up: Tm[1] now shows 5/3.
    w.Find<QPushButton>(QStringLiteral("CmdDDel"))->click();
    EXPECT_EQ(g.DateCount, 4);
    EXPECT_EQ(w.Find<QLabel>(QStringLiteral("Tm[1]"))->text(), QStringLiteral("03/5/3"));
    w.Find<QRadioButton>(QStringLiteral("OptSelect[3]"))->click(); // date 4 (5/5)
    // The deleted measurement is put back in front of the selected date 4 (5/5). It becomes date
    // 4, as the header order on the next lines shows.
    w.Find<QPushButton>(QStringLiteral("CmdDIns[1]"))->click();
    EXPECT_EQ(g.DateCount, 5);
    const char16_t* headers[] = {u"03/5/1", u"03/5/3", u"03/5/4", u"03/5/2", u"03/5/5"};
    for (int c = 0; c < 5; ++c)
        EXPECT_EQ(w.Find<QLabel>(QStringLiteral("Tm[%1]").arg(c))->text(),
                  QString::fromUtf16(headers[c]));
    // Reading(4, 2, 1) holds 221, the value written for the old date 2 (100*2 + 10*2 + 1), so its
    // readings moved with it.
    EXPECT_EQ(g.Reading(4, 2, 1), 221.0f);
    w.Activate(); // after the question box
    EXPECT_EQ(w.FocusName(), QStringLiteral("R0[0]"));
    EXPECT_EQ(w.Text(QStringLiteral("R0[0]")), QStringLiteral("210"));
}

TEST(GaugeWindowClose, CancelKeepsTheWindowAndItsData) {
    GaugeWindow w;
    // The typed text ends up in SurveyName, which marks the data as changed. That is why the save
    // question is asked instead of the close question.
    w.Type(QStringLiteral("survey"));
    QString text, title;
    // Armed before close(), which blocks while the question box is open.
    AnswerBox(QMessageBox::Cancel, &text, &title);
    w.window->close();
    EXPECT_EQ(text, QStringLiteral("パイプ歪計のデータは変更されています。保存しますか？"));
    EXPECT_EQ(title, QStringLiteral("パイプ歪計 - 新規データ"));
    EXPECT_TRUE(w.window->isVisible());
    EXPECT_EQ(w.state->GaugeData.SurveyName, QStringLiteral("survey"));
    // Discard on the save question lets the window close without saving.
    AnswerBox(QMessageBox::Discard);
    w.window->close();
    EXPECT_FALSE(w.window->isVisible());
}

TEST(GaugeWindowClose, WithNothingChangedTheCloseQuestionIsAsked) {
    GaugeWindow w;
    QString text, title;
    AnswerBox(QMessageBox::Cancel, &text, &title);
    w.window->close();
    EXPECT_EQ(text, QStringLiteral("パイプ歪計を終了します"));
    EXPECT_EQ(title, QStringLiteral("プログラムの終了"));
    EXPECT_TRUE(w.window->isVisible());
    // Ok on the close question closes the window.
    AnswerBox(QMessageBox::Ok);
    w.window->close();
    EXPECT_FALSE(w.window->isVisible());
}

TEST(GaugeWindowLauncher, InclinometerIsModelessAndASecondGaugeJobRaisesIt) {
    QTemporaryDir dir;
    CommonState state;
    ProgIndex launcher(state, InFolder(dir.path()));
    launcher.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&launcher));
    // Button 1 opens the inclinometer window as a child of the launcher, and the click returns at
    // once.
    launcher.Button(1)->click();
    auto* window = launcher.findChild<STRmain*>();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(window->isModal());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("孔内傾斜計 - 新規データ"));
    EXPECT_EQ(window->findChild<QRadioButton*>(QStringLiteral("Option1"))->text(),
              QStringLiteral("Ａ軸"));
    // Clicking button 0 while that window is open must neither open a second window nor change
    // JobKind.
    launcher.Button(0)->click(); // the window is open: no second one, no job change
    EXPECT_EQ(state.JobKind, Job::Inclinometer);
    EXPECT_EQ(launcher.findChildren<STRmain*>().size(), 1);
    AnswerBox(QMessageBox::Ok);
    window->close();
    // The window is deleted after it closes, so the event loop is run briefly before the children
    // are counted again.
    QTest::qWait(20); // deleted on close
    EXPECT_TRUE(launcher.findChildren<STRmain*>().isEmpty());

    // The strain gauge window is modal: the launcher waits until it closes.
    bool sawModal = false;
    // Armed before the click, because the strain gauge window is modal and the click returns only
    // once it is closed. Inside, a second answer is armed for the close question before close()
    // blocks again.
    WhenModal<STRmain>([&](STRmain* modal) {
        sawModal = qobject_cast<STRmain*>(modal) != nullptr;
        EXPECT_EQ(modal->windowTitle(), QStringLiteral("パイプ歪計 - 新規データ"));
        AnswerBox(QMessageBox::Ok);
        modal->close();
    });
    launcher.Button(0)->click();
    EXPECT_TRUE(sawModal);
    EXPECT_EQ(state.JobKind, Job::StrainGauge);
    // The launcher is hidden at the end of the test.
    launcher.hide();
}

} // namespace

namespace {

TEST(GaugeWindowFigure, SettingsFirstThenThePictureOfTheFigure) {
    QTemporaryDir dir;
    GaugeWindow w;
    // With no measurements chosen, mnuGraph must open the FrmSettei dialog first. It is rejected,
    // so no figure follows.
    w.Open(WriteBook(dir, 4, 3)); // no measurements chosen yet
    bool settings = false;
    WhenModal<QDialog>([&](QDialog* dialog) {
        settings = dialog->objectName() == QStringLiteral("FrmSettei");
        dialog->reject();
    });
    w.Run("mnuGraph");
    EXPECT_TRUE(settings);

    // The sample names its reference and first measurement.
    for (const char* name : {"BV-1.STE", "BV-1.CLM", "BV-1.WLE", "BV-1.RDF"})
        QFile::copy(QStringLiteral(PELVARO_SOURCE_DIR "/samples/") + QLatin1String(name),
                    dir.filePath(QLatin1String(name)));
    w.Open(dir.filePath(QStringLiteral("BV-1.STE")));
    int inked = 0;
    WhenModal<QDialog>([&](QDialog* dialog) {
        EXPECT_EQ(dialog->objectName(), QStringLiteral("FrmView"));
        if (auto* picture = dialog->findChild<QLabel*>(QStringLiteral("Picture1"))) {
            const QImage image = picture->pixmap().toImage();
            // Every fourth pixel in both directions is sampled. A pixel counts as inked when its
            // grey level is below 128.
            for (int y = 0; y < image.height(); y += 4)
                for (int x = 0; x < image.width(); x += 4)
                    inked += qGray(image.pixel(x, y)) < 128;
        }
        dialog->accept();
    });
    w.Run("mnuGraph");
    EXPECT_GT(inked, 500); // frames, curves and texts of the figure
    // StratumFile keeps the bare name read from the file, not the path in the temporary directory.
    EXPECT_EQ(w.state->GaugePlot.StratumFile, QStringLiteral("BV-1.CLM")); // stored name kept
}

} // namespace
