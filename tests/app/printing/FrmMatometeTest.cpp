/*
 * Tests the multi-file print layout window, which has eight rows, each with an X and Y position
 * and a figure file name, mirrored in state.Sheet. The fixture points the program folder at a
 * temporary directory, so the sheet memory file lands there. It also makes the PDF-file printer
 * with paper code 9 the active printer, so drawing can run without a real device. Tests drive the
 * window through its named controls. Answers to modal windows and file dialogs are queued with
 * AnswerNextModal and AnswerNextFileDialog before the click that opens them, because a modal click
 * does not return until the window closes.
 */
#include "printing/FrmMatomete.h"
#include "app/LauncherInFolder.h"
#include "app/drawing/AnswerModal.h"
#include "state/CommonState.h"
#include "printing/LayoutFile.h"
#include "printing/PrinterList.h"
#include "shell/ProgIndex.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A sample figure file from the source tree; the tests only place and compare its path.
const QString Sample = QStringLiteral(PELVARO_SOURCE_DIR "/samples/BV-1.STE");

// Returns the whole file, or an empty array when it cannot be opened, so a missing file simply
// compares unequal to expected content.
QByteArray Bytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class FrmMatometeTest : public ::testing::Test {
protected:
    // A fresh folder for each test, so each test starts with no sheet memory file from an earlier
    // one.
    QTemporaryDir folder; // the program folder
    CommonState state;
    void SetUp() override {
        // ProgramFolder is kept with a trailing separator, so one is appended to the directory
        // path.
        state.ProgramFolder = folder.path() + QLatin1Char('/');
        state.ActivePrinter.DeviceName = PdfFilePrinterName;
        state.ActivePrinter.PaperSize = 9;
    }
    // The sheet memory file sits directly in the program folder; tests read its raw bytes to check
    // what drawing and ending wrote.
    QString Memory() const { return folder.filePath(QLatin1String(SheetMemoryFileName)); }
    // Row controls are named as an array element, for example "TxtX[3]" for index 3 of the TxtX
    // column.
    static QLineEdit* Box(QWidget& w, const char* array, int i) {
        return w.findChild<QLineEdit*>(QStringLiteral("%1[%2]").arg(QLatin1String(array)).arg(i));
    }
    static QPushButton* Button(QWidget& w, const char* name) {
        return w.findChild<QPushButton*>(QLatin1String(name));
    }
    // Draw opens the sheet modally; it is closed again at once.
    static void Draw(QWidget& w) {
        // Only the preview sheet is expected here; closing it at once lets the CmdOK click return.
        AnswerNextModal([](QWidget* sheet) {
            EXPECT_EQ(sheet->objectName(), QStringLiteral("FrmCrosVew"));
            sheet->close();
        });
        Button(w, "CmdOK")->click();
    }
};

TEST_F(FrmMatometeTest, ControlsCarryTheirNamesAndCaptions) {
    FrmMatomete window(state);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("複数ファイルの印刷"));
    for (int i = 0; i < 8; ++i) {
        EXPECT_TRUE(Box(window, "TxtX", i) && Box(window, "TxtY", i) && Box(window, "TxtFiles", i));
        auto* browse = window.findChild<QPushButton*>(QStringLiteral("CmdSansyo[%1]").arg(i));
        ASSERT_TRUE(browse);
        // Row index i gets access key i + 1, so row 0 reads 参照(&1) and row 7 reads 参照(&8).
        EXPECT_EQ(browse->text(), QStringLiteral("参照(&%1)").arg(i + 1));
    }
    const std::pair<const char*, const char*> buttons[] = {
        {"CmdClear", "クリア(&C)"}, {"CmdOpen", "開く(&O)"},      {"CmdSave", "保存(&S)"},
        {"CmdOK", "描画(&V)"},      {"CmdYousi", "用紙設定(&P)"}, {"CmdCancel", "終了(&Q)"}};
    for (const auto& [name, caption] : buttons) {
        ASSERT_TRUE(Button(window, name)) << name;
        EXPECT_EQ(Button(window, name)->text(), QString::fromUtf8(caption));
    }
}

// The first window types a position, a file and draws. A second window then has to show the same
// row again, read back only from the memory file.
TEST_F(FrmMatometeTest, DrawKeepsTheLayoutForTheNextOpening) {
    {
        FrmMatomete window(state);
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        Box(window, "TxtX", 3)->setFocus();
        QTest::keyClicks(Box(window, "TxtX", 3), QStringLiteral("12.7"));
        Box(window, "TxtY", 3)->setFocus(); // leaving shows "0" format
        // Moving the focus away reformats the typed 12.7 with no decimals, so the box shows 13.
        EXPECT_EQ(Box(window, "TxtX", 3)->text(), QStringLiteral("13"));
        QTest::keyClicks(Box(window, "TxtY", 3), QStringLiteral("140"));
        Box(window, "TxtFiles", 3)->setText(Sample);
        Draw(window);
        // The layout takes the displayed, rounded 13. A value read from an .ITG file keeps its
        // decimals instead (12.7 in OpenSaveClearAndBrowse).
        EXPECT_EQ(state.Sheet.Slots[3].LeftMm, 13);
    }
    const QByteArray memory = Bytes(Memory());
    // One CRLF-ended line per row gives 8 lines; the seven untouched rows are written as 0,0,"".
    EXPECT_EQ(memory.count("\r\n"), 8);
    EXPECT_EQ(memory.count("0,0,\"\"\r\n"), 7);
    // Clearing the in-memory layout proves that the second window reads from the memory file, not
    // from state.
    state.Sheet = SheetLayout{};
    FrmMatomete again(state);
    EXPECT_EQ(Box(again, "TxtX", 3)->text(), QStringLiteral("13"));
    EXPECT_EQ(Box(again, "TxtY", 3)->text(), QStringLiteral("140"));
    EXPECT_EQ(Box(again, "TxtFiles", 3)->text(), Sample);
    for (int i : {0, 1, 2, 4, 5, 6, 7})
        EXPECT_TRUE(Box(again, "TxtFiles", i)->text().isEmpty()) << i;
}

TEST_F(FrmMatometeTest, OpenSaveClearAndBrowse) {
    QTemporaryDir dir;
    const QString itg = dir.filePath(QStringLiteral("two.ITG"));
    {
        QFile f(itg);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(
            "12.7,20,\"a.STE\"\r\n0,0,\"\"\r\n5,6,\"b.OGF\"\r\n0,0,\"\"\r\n0,0,\"\"\r\n0,0,\"\"\r\n"
            "0,0,\"\"\r\n0,0,\"\"\r\n");
    }
    // A known empty layout is written first as the baseline for the final byte comparison; nullopt
    // means the save reported no error.
    ASSERT_TRUE(SaveSheetMemory(SheetLayout{}, folder.path()) == std::nullopt);
    const QByteArray memoryBefore = Bytes(Memory());
    FrmMatomete window(state);
    AnswerNextFileDialog(itg);
    Button(window, "CmdOpen")->click();
    // The state keeps the file's 12.7 while the box shows 13.
    EXPECT_FLOAT_EQ(state.Sheet.Slots[0].LeftMm, 12.7f); // the file's value
    EXPECT_EQ(Box(window, "TxtX", 0)->text(), QStringLiteral("13"));
    EXPECT_TRUE(Box(window, "TxtFiles", 2)->text().endsWith(QStringLiteral("b.OGF")));

    // Save takes the typed positions without drawing.
    Box(window, "TxtY", 2)->setText(QStringLiteral("77"));
    const QString saved = dir.filePath(QStringLiteral("saved"));
    AnswerNextFileDialog(saved);
    Button(window, "CmdSave")->click();
    // The chosen name has no extension, so the save adds .ITG; row 2's typed 77 shows up as its
    // own field.
    EXPECT_TRUE(Bytes(saved + QStringLiteral(".ITG")).contains(",77,"));

    // Browse puts the path into the layout at once; End leaves STCVFILE.DAT.
    AnswerNextFileDialog(itg);
    // Browsing writes the chosen path into state at once, without a save or draw.
    Button(window, "CmdSansyo[5]")->click();
    EXPECT_EQ(state.Sheet.Slots[5].FigureFile, itg);
    EXPECT_EQ(Box(window, "TxtFiles", 5)->text(), itg);
    // The browsed row is unsaved: Clear asks first, and 破棄 clears.
    AnswerNextModal([](QWidget* box) {
        qobject_cast<QMessageBox*>(box)->button(QMessageBox::Discard)->click();
    });
    // 破棄 clears both the layout's file names and every position box.
    Button(window, "CmdClear")->click();
    for (int i = 0; i < 8; ++i) {
        EXPECT_TRUE(state.Sheet.Slots[std::size_t(i)].FigureFile.isEmpty());
        EXPECT_TRUE(Box(window, "TxtX", i)->text().isEmpty());
    }
    Button(window, "CmdCancel")->click();
    // Ending with 終了 leaves the memory file byte for byte as the baseline; only drawing rewrites
    // it.
    EXPECT_EQ(Bytes(Memory()), memoryBefore);
}

// File names in an opened layout are resolved against the layout file's folder. On saving, files
// under that folder are written relative to it, and others are written as full paths.
TEST_F(FrmMatometeTest, SavedLayoutKeepsRelativeNamesRelative) {
    QTemporaryDir project;
    QDir(project.path()).mkpath(QStringLiteral("figs"));
    for (const char* name : {"figs/a.STE", "figs/c.OGF"}) {
        QFile f(project.filePath(QLatin1String(name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    const QString plan = project.filePath(QStringLiteral("plan.ITG"));
    {
        QFile f(plan);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("10,20,\"figs/a.STE\"\r\n" + QByteArray("0,0,\"\"\r\n").repeated(7));
    }
    FrmMatomete window(state);
    AnswerNextFileDialog(plan);
    Button(window, "CmdOpen")->click();
    // The relative "figs/a.STE" is held in state as a full path under the project folder.
    ASSERT_EQ(state.Sheet.Slots[0].FigureFile, project.filePath(QStringLiteral("figs/a.STE")));
    // Row 2 chosen from a folder under the layout's; row 3 typed as a full name.
    AnswerNextFileDialog(project.filePath(QStringLiteral("figs/c.OGF")));
    Button(window, "CmdSansyo[1]")->click();
    Box(window, "TxtFiles", 2)->setText(Sample);

    AnswerNextFileDialog(plan);
    Button(window, "CmdSave")->click();
    // Splitting on '\n' leaves each line's '\r', hence the trailing \r in the expected lines.
    const QList<QByteArray> lines = Bytes(plan).split('\n');
    ASSERT_GE(lines.size(), 3);
    EXPECT_EQ(lines[0], QByteArray("10,20,\"figs/a.STE\"\r"));
    EXPECT_EQ(lines[1], QByteArray("0,0,\"figs/c.OGF\"\r"));
    // The sample lies outside the project folder, so it is written as its full path.
    EXPECT_EQ(lines[2], "0,0,\"" + Sample.toUtf8() + "\"\r");
}

// Enter moves X, then Y, then file within a row, and from the file to the next row's X. Up and
// Down move within the X column. Both movements wrap between row 7 and row 0, and Shift+Right or
// Shift+Left step across the columns and browse buttons.
TEST_F(FrmMatometeTest, KeysMoveThroughTheRows) {
    FrmMatomete window(state);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    struct Step {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* to;
    };
    // Starting on the last row lets the first steps check the wrap-around.
    Box(window, "TxtX", 7)->setFocus();
    const Step steps[] = {
        {Qt::Key_Return, Qt::NoModifier, "TxtY[7]"},
        {Qt::Key_Return, Qt::NoModifier, "TxtFiles[7]"},
        {Qt::Key_Return, Qt::NoModifier, "TxtX[0]"}, // after the eighth row, the first
        {Qt::Key_Up, Qt::NoModifier, "TxtX[7]"},     // wraps upward
        {Qt::Key_Down, Qt::NoModifier, "TxtX[0]"},   // and downward
        {Qt::Key_Right, Qt::ShiftModifier, "TxtY[0]"},
        {Qt::Key_Right, Qt::ShiftModifier, "TxtFiles[0]"},
        {Qt::Key_Right, Qt::ShiftModifier, "CmdSansyo[0]"},
    };
    for (const Step& step : steps) {
        QTest::keyClick(QApplication::focusWidget(), step.key, step.modifiers);
        ASSERT_TRUE(QApplication::focusWidget());
        EXPECT_EQ(QApplication::focusWidget()->objectName(), QLatin1String(step.to));
    }
    Box(window, "TxtX", 2)->setFocus();
    // Shift+Left from row 2's X goes back to the previous row's browse button, the control just
    // before it in row order.
    QTest::keyClick(Box(window, "TxtX", 2), Qt::Key_Left, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("CmdSansyo[1]"));
}

// A memory file with an unterminated quote makes the window show a message whose text is that
// file's path, and every row stays empty.
TEST_F(FrmMatometeTest, MalformedMemoryIsToldAndTheRowsStayEmpty) {
    {
        QFile f(Memory());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("abc,\"unterminated\r\n");
    }
    FrmMatomete window(state);
    QString told;
    // The message comes after show, so the answer is queued before show and the loop waits up to
    // about two seconds (200 × 10 ms).
    AnswerNextModal([&told](QWidget* box) {
        if (auto* message = qobject_cast<QMessageBox*>(box)) told = message->text();
        box->close();
    });
    window.show();
    for (int i = 0; i < 200 && told.isEmpty(); ++i)
        QTest::qWait(10);
    EXPECT_EQ(told, Memory());
    for (int i = 0; i < 8; ++i)
        EXPECT_TRUE(Box(window, "TxtFiles", i)->text().isEmpty());
}

TEST_F(FrmMatometeTest, LauncherButtonSixOpensOneLayoutWindow) {
    ProgIndex launcher(state, InFolder(folder.path()));
    // The second click must reuse the window the first one opened, not make another.
    launcher.Button(ProgIndex::SheetButton)->click();
    launcher.Button(ProgIndex::SheetButton)->click();
    const auto windows = launcher.findChildren<FrmMatomete*>();
    ASSERT_EQ(windows.size(), 1);
    EXPECT_TRUE(windows[0]->isVisible());
    // The layout window is modeless, unlike the printer window it opens.
    EXPECT_FALSE(windows[0]->isModal());
    EXPECT_EQ(state.JobKind, Job::Sheet);
    windows[0]->close();
}

} // namespace
