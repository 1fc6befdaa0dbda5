// The stratum editor through its real controls.
#include "plotsettings/FrmClm.h"
#include "PlotSettingsFixture.h"
#include "common/Cp932Codec.h"
#include "core/drawing/RecordingCanvas.h"
#include "state/DrawFigure.h"
#include "state/FigureDefaults.h"
#include "plotsettings/LayerNameList.h"
#include "plotsettings/StratumFile.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest/QTest>

namespace {

// Builds the object name of one control in an indexed set, e.g. N("SouDep", 2) gives "SouDep[2]".
// The tests find row widgets and compare focus by these names.
QString N(const char* base, int i) {
    return QStringLiteral("%1[%2]").arg(QLatin1String(base)).arg(i);
}

// Opens the stratum editor over the shared state from PlotSettingsTest and answers every path
// request from answer instead of showing a file dialog.
class FrmClmTest : public PlotSettingsTest {
protected:
    // Open replaces this, so each call builds a fresh window that reads the table from state
    // again.
    std::unique_ptr<FrmClm> window;
    // Every request the editor made through AskPath, in order. Tests check its size to tell
    // whether a dialog would have been shown.
    std::vector<PathRequest> asked;
    // Returned by the AskPath hook. An empty answer is how the tests cancel a dialog.
    QString answer;

    // The hook is installed before show, so every path request the window makes is recorded.
    // Waiting for activation matters because the keyboard tests need the window to hold focus.
    FrmClm& Open() {
        window = std::make_unique<FrmClm>(state);
        window->AskPath = [this](const PathRequest& r) {
            asked.push_back(r);
            return answer;
        };
        window->show();
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
        return *window;
    }
    // C(base, i) finds a row control by its indexed name and C(name) finds a single control. Both
    // default to QLineEdit.
    template <class W = QLineEdit> W* C(const char* base, int i) {
        return Find<W>(*window, N(base, i));
    }
    template <class W = QLineEdit> W* C(const char* name) {
        return Find<W>(*window, QLatin1String(name));
    }
    // Selecting all first makes the typed text replace the old text. Clearing focus afterwards
    // runs the editor's leave handling, so a test then sees the stored value and the reformatted
    // text, e.g. 12.345 shown as 12.35. For a combo box the selection is made in its line edit, so
    // the box must be editable.
    void Type(QWidget* field, const QString& text) {
        field->setFocus(Qt::TabFocusReason);
        if (auto* box = qobject_cast<QLineEdit*>(field)) box->selectAll();
        if (auto* list = qobject_cast<QComboBox*>(field)) list->lineEdit()->selectAll();
        TypeInto(field, text);
        field->clearFocus();
    }
    void Click(QPushButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
    // Reads the application-wide focus widget, not only the editor's, and gives an empty name when
    // nothing has focus.
    QString Focused() const {
        QWidget* w = QApplication::focusWidget();
        return w ? w->objectName() : QString();
    }
    // The text is encoded as CP932 before it is written, so the editor reads it the same way it
    // reads its real files. The returned path is usually put into answer.
    QString WriteFile(const QString& name, const QString& text) {
        const QString path = dir.filePath(name);
        QByteArray bytes;
        EncodeCp932(text, bytes);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return path;
    }
    // Writes straight into the state's table. A slot counts across both pages of ten rows, so slot
    // 12 shows as row 2 of the second page.
    void SetLayer(int slot, float depth, const QString& name) {
        state.Stratum.StratumDepth[std::size_t(slot)] = depth;
        state.Stratum.StratumName[std::size_t(slot)] = name;
    }
};

TEST_F(FrmClmTest, OpensWithTheTableAndTheBuiltInNames) {
    SetUpGauge(0);
    SetLayer(0, 0.8f, "表土");
    SetLayer(1, 5.5f, "崩積土");
    SetLayer(12, 40, "基岩");
    state.GaugePlot.StratumFile = "/data/a.CLM";
    FrmClm& w = Open();
    EXPECT_EQ(w.windowTitle(), "地層区分");
    // Opening writes the name list file QLMITEM.TXT into the fixture's folder.
    EXPECT_TRUE(QFile::exists(dir.filePath("QLMITEM.TXT")));
    EXPECT_EQ(C("ClmFName")->text(), "/data/a.CLM");
    EXPECT_EQ(C("SouDep", 0)->text(), "0.80");
    EXPECT_EQ(C<QComboBox>("Kubun", 1)->currentText(), "崩積土");
    EXPECT_EQ(C("SouDep", 2)->text(), "");
    // Row labels carry mnemonics and are buddies of the depth boxes. Row 1 is "(&1)" and row 10 is
    // "(1&0)".
    EXPECT_EQ(C<QLabel>("LblNo", 0)->text(), "(&1)");
    EXPECT_EQ(C<QLabel>("LblNo", 9)->text(), "(1&0)");
    EXPECT_EQ(C<QLabel>("LblNo", 0)->buddy(), C("SouDep", 0));
    auto* names = C<QComboBox>("Kubun", 5);
    ASSERT_EQ(names->count(), 10);
    EXPECT_EQ(names->itemText(0), "粘性土");
    EXPECT_EQ(names->itemText(9), "基岩");
    // The second page.
    C<QRadioButton>("OptFNOsel", 1)->click();
    EXPECT_EQ(C<QLabel>("LblNo", 0)->text(), "(1&1)");
    EXPECT_EQ(C<QLabel>("LblNo", 9)->text(), "(2&0)");
    EXPECT_EQ(C("SouDep", 2)->text(), "40.00");
    EXPECT_EQ(C<QComboBox>("Kubun", 2)->currentText(), "基岩");
    EXPECT_EQ(C("SouDep", 0)->text(), "");
}

TEST_F(FrmClmTest, EditsReachTheTableAtOnce) {
    SetUpGauge(0);
    Open();
    C<QRadioButton>("OptFNOsel", 1)->click();
    // Row 3 of the second page is slot 13.
    Type(C("SouDep", 3), "12.345");
    EXPECT_FLOAT_EQ(state.Stratum.StratumDepth[13], 12.345f);
    // The full value is stored, while the box shows it rounded to two decimals.
    EXPECT_EQ(C("SouDep", 3)->text(), "12.35"); // shown as 0.00 on leaving
    Type(C<QComboBox>("Kubun", 3), "泥岩");
    EXPECT_EQ(state.Stratum.StratumName[13], "泥岩");
    // "Clay" typed in one box must not complete "Cl" in the next. Slot 17 keeps "Cl".
    Type(C<QComboBox>("Kubun", 6), "Clay"); // not completed to a listed name
    Type(C<QComboBox>("Kubun", 7), "Cl");
    EXPECT_EQ(state.Stratum.StratumName[17], "Cl");
    // Text that is not a number stores a depth of 0.
    Type(C("SouDep", 4), "x");
    EXPECT_FLOAT_EQ(state.Stratum.StratumDepth[14], 0);
    Type(C("ClmFName"), "/data/typed.CLM");
    EXPECT_EQ(state.GaugePlot.StratumFile, "/data/typed.CLM");
    // Choosing a listed name.
    auto* list = C<QComboBox>("Kubun", 5);
    // Picking an item changes the current index without any typing, and that alone stores the
    // name.
    list->setCurrentIndex(list->findText("軟岩"));
    EXPECT_EQ(state.Stratum.StratumName[15], "軟岩");
}

TEST_F(FrmClmTest, InsertAndDeleteThroughTheOverflowSlot) {
    SetUpGauge(0);
    QString text;
    // Writes 25 pairs such as 1,"L1" with CRLF endings. The two pages hold 20 rows, and slot 20
    // takes the 21st pair.
    for (int k = 1; k <= 25; ++k)
        text += QStringLiteral("%1,\"L%1\"\r\n").arg(k);
    answer = WriteFile("many.CLM", text);
    Open();
    Click(C<QPushButton>("CmdOpen"));
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].Filters,
              (QStringList{"地層区分ファイル (*.CLM)", "岩盤柱状BASEファイル (*.GAN)",
                           "すべてのファイル (*.*)"}));
    EXPECT_EQ(state.GaugePlot.StratumFile, answer);
    EXPECT_EQ(C("ClmFName")->text(), answer);
    // After a file is read, the first depth box gets focus.
    EXPECT_EQ(Focused(), N("SouDep", 0));
    EXPECT_FLOAT_EQ(state.Stratum.StratumDepth[20], 21); // the 21st pair waits in the overflow

    // Delete on the second page's third row brings the 21st into row 20.
    C<QRadioButton>("OptFNOsel", 1)->click();
    // The delete button acts on the row whose box had focus, and focus goes back to that box
    // afterwards. Slot 12 (depth 13) goes, slots 13 to 19 move up, and slot 20 (21) fills row 9.
    C("SouDep", 2)->setFocus();
    Click(C<QPushButton>("CmdInDl", 1));
    EXPECT_EQ(C("SouDep", 2)->text(), "14.00");
    EXPECT_EQ(C("SouDep", 9)->text(), "21.00");
    EXPECT_EQ(C<QComboBox>("Kubun", 9)->currentText(), "L21");
    EXPECT_EQ(Focused(), N("SouDep", 2));
    // Insert doubles the row and pushes row 20 into the overflow.
    C<QComboBox>("Kubun", 4)->setFocus();
    Click(C<QPushButton>("CmdInDl", 0));
    EXPECT_EQ(C("SouDep", 4)->text(), "16.00");
    EXPECT_EQ(C("SouDep", 5)->text(), "16.00");
    EXPECT_EQ(C("SouDep", 9)->text(), "20.00");
    EXPECT_FLOAT_EQ(state.Stratum.StratumDepth[20], 21);
    EXPECT_EQ(Focused(), N("SouDep", 4));
}

TEST_F(FrmClmTest, SavedFileReadsBackAndDrawsInTheStratumColumn) {
    SetUpGauge(0);
    // The dotted folder and the lower-case .clm in the answer show that the extension is replaced
    // in the file name only, giving site.CLM.
    QDir(dir.path()).mkpath("v1.2");
    answer = dir.filePath("v1.2/site.clm");
    Open();
    Type(C("SouDep", 0), "5");
    Type(C<QComboBox>("Kubun", 0), "表土");
    Type(C("SouDep", 1), "11");
    Type(C<QComboBox>("Kubun", 1), "風化岩");
    Click(C<QPushButton>("CmdNewSave", 0));
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_TRUE(asked[0].Save);
    EXPECT_EQ(asked[0].Filters,
              (QStringList{"地層区分ファイル (*.CLM)", "すべてのファイル (*.*)"}));
    const QString saved = dir.filePath("v1.2/site.CLM");
    EXPECT_EQ(state.GaugePlot.StratumFile, saved);
    EXPECT_EQ(C("ClmFName")->text(), saved);
    ASSERT_TRUE(QFile::exists(saved));

    // A false error means the file was read.
    const auto [back, error] = ReadStratum(saved);
    ASSERT_FALSE(error);
    EXPECT_EQ(back.DrawnLayers(), 2);
    EXPECT_FLOAT_EQ(back.StratumDepth[1], 11);
    EXPECT_EQ(back.StratumName[0], "表土");
    Click(C<QPushButton>("CmdCancel"));

    // Drawn beside the depth axis: boundaries across the column and the names in it.
    state.Stratum.Clear();
    state.GaugePlot.StratumDraw = 1;
    ApplyPlotWindowDefaults(state);
    RecordingCanvas canvas;
    DrawingSurface surface;
    surface.Target = &canvas;
    EXPECT_TRUE(DrawFigure(state, surface).empty());
    EXPECT_EQ(state.Stratum.StratumName[1], "風化岩");
    int boundaries = 0;
    // Counts horizontal lines running from x = 0 to x = 10, the width of the stratum column.
    for (const auto& line : canvas.Lines)
        if (std::abs(line.From.x()) < 1e-9 && std::abs(line.To.x() - 10) < 1e-9 &&
            std::abs(line.From.y() - line.To.y()) < 1e-9)
            ++boundaries;
    EXPECT_EQ(boundaries, 4); // two layers beside each of the two depth panels
    QString inColumn;
    // Keeps only the texts centred inside the column. Each name is checked character by character,
    // so it does not matter whether a name is drawn as one text or as several.
    for (const auto& t : canvas.Texts)
        if (t.Centre().x() > 0 && t.Centre().x() < 10) inColumn += t.Content;
    EXPECT_TRUE(inColumn.contains("表") && inColumn.contains("土")) << inColumn.toStdString();
    EXPECT_TRUE(inColumn.contains("風") && inColumn.contains("岩")) << inColumn.toStdString();
}

TEST_F(FrmClmTest, OverwriteWritesTheNamedFileOrAsksForOne) {
    SetUpGauge(0);
    SetLayer(0, 3, "砂");
    // A name without a file: Overwrite asks like Save.
    answer = dir.filePath("new");
    Open();
    Click(C<QPushButton>("CmdNewSave", 1));
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_TRUE(asked[0].Save);
    EXPECT_EQ(state.GaugePlot.StratumFile, dir.filePath("new.CLM"));
    // Now the file exists: Overwrite writes it without asking.
    Type(C("SouDep", 0), "4");
    Click(C<QPushButton>("CmdNewSave", 1));
    EXPECT_EQ(asked.size(), 1u);
    const auto [back, error] = ReadStratum(dir.filePath("new.CLM"));
    ASSERT_FALSE(error);
    EXPECT_FLOAT_EQ(back.StratumDepth[0], 4);
    // A cancelled dialog changes nothing.
    answer.clear();
    Click(C<QPushButton>("CmdNewSave", 0));
    Click(C<QPushButton>("CmdOpen"));
    EXPECT_EQ(state.GaugePlot.StratumFile, dir.filePath("new.CLM"));
    EXPECT_FLOAT_EQ(state.Stratum.StratumDepth[0], 4);
}

TEST_F(FrmClmTest, RelativeNamesAreTakenFromTheGaugeFilesFolder) {
    SetUpGauge(0);
    state.CurrentGaugeFile = dir.filePath("BV-9.STE");
    // A relative name is resolved against the folder of CurrentGaugeFile. Overwrite writes
    // dir/BV-9.CLM without asking and leaves the stored name relative.
    state.GaugePlot.StratumFile = "BV-9.CLM";
    SetLayer(0, 2, "表土");
    WriteFile("BV-9.CLM", "1,\"old\"\r\n");
    // The table came from the file the gauge file names, as reading it leaves it.
    state.StratumOrigin.File = dir.filePath("BV-9.CLM");
    Open();
    Click(C<QPushButton>("CmdNewSave", 1));
    EXPECT_TRUE(asked.empty());
    const auto [back, error] = ReadStratum(dir.filePath("BV-9.CLM"));
    ASSERT_FALSE(error);
    EXPECT_EQ(back.StratumName[0], "表土");
    EXPECT_EQ(state.GaugePlot.StratumFile, "BV-9.CLM");
}

TEST_F(FrmClmTest, ClearEmptiesTheTableAndTheFileName) {
    SetUpGauge(0);
    SetLayer(0, 2, "表土");
    SetLayer(15, 9, "岩");
    state.GaugePlot.StratumFile = "/data/a.CLM";
    Open();
    // Clear empties every slot on both pages and the stored file name. The name box keeps its
    // text, and focus goes to the first depth.
    Click(C<QPushButton>("CmdClear"));
    EXPECT_EQ(state.Stratum.DrawnLayers(), 0);
    EXPECT_FLOAT_EQ(state.Stratum.StratumDepth[15], 0);
    EXPECT_EQ(state.GaugePlot.StratumFile, "");
    EXPECT_EQ(C("ClmFName")->text(), "/data/a.CLM");
    EXPECT_EQ(C("SouDep", 0)->text(), "");
    EXPECT_EQ(Focused(), N("SouDep", 0));
}

TEST_F(FrmClmTest, RockColumnFilesOpenAsLayers) {
    SetUpGauge(0);
    // Fields are split at single spaces, and the lines starting 2001 are skipped. The doubled
    // space on the third line gives an empty depth piece, so row 1 has no depth, and 12 lands in
    // row 2.
    answer = WriteFile("a.GAN", "2000 3.5 表土 x\r\n2001 9 skip\r\n2000  7 gap\r\n2000 12 岩\r\n");
    Open();
    Click(C<QPushButton>("CmdOpen"));
    EXPECT_EQ(C("SouDep", 0)->text(), "3.50");
    EXPECT_EQ(C<QComboBox>("Kubun", 0)->currentText(), "表土");
    EXPECT_EQ(C("SouDep", 1)->text(), ""); // two spaces: an empty depth piece
    EXPECT_EQ(C("SouDep", 2)->text(), "12.00");
}

TEST_F(FrmClmTest, LeftNamesLeadTheListWhichClosingWrites) {
    SetUpGauge(0);
    Open();
    // A name typed into one box moves to the front of every box's list. An unlisted name grows the
    // list from 10 to 11.
    Type(C<QComboBox>("Kubun", 0), "礫混り土"); // third in the list
    auto* other = C<QComboBox>("Kubun", 7);
    EXPECT_EQ(other->itemText(0), "礫混り土");
    EXPECT_EQ(other->itemText(1), "粘性土");
    EXPECT_EQ(other->count(), 10);
    Type(C<QComboBox>("Kubun", 1), "崖錐");
    EXPECT_EQ(other->count(), 11);
    EXPECT_EQ(other->currentText(), ""); // each box keeps its own text
    EXPECT_EQ(C<QComboBox>("Kubun", 0)->currentText(), "礫混り土");
    // Closing writes the list to ProgramFolder with the latest name first. LoadLayerNames returns
    // false when it reads the list.
    Click(C<QPushButton>("CmdCancel"));
    EXPECT_FALSE(window->isVisible());

    QStringList names;
    ASSERT_FALSE(LoadLayerNames(state.ProgramFolder, names));
    EXPECT_EQ(names.mid(0, 3), (QStringList{"崖錐", "礫混り土", "粘性土"}));
    EXPECT_EQ(names.size(), 11);
}

TEST_F(FrmClmTest, KeyboardChains) {
    SetUpGauge(0);
    Open();
    struct Case {
        QString from;
        Qt::Key key;
        QString to;
    };
    // Return goes from a depth to its name and then to the next depth, and from the last name back
    // to the first depth. Up and Down wrap within the ten depth boxes. From the file box, Return
    // and Down go to the first depth and Up goes to the first page button.
    const Case cases[] = {
        {N("SouDep", 0), Qt::Key_Return, N("Kubun", 0)},
        {N("Kubun", 0), Qt::Key_Return, N("SouDep", 1)},
        {N("Kubun", 9), Qt::Key_Return, N("SouDep", 0)},
        {N("SouDep", 9), Qt::Key_Down, N("SouDep", 0)},
        {N("SouDep", 0), Qt::Key_Up, N("SouDep", 9)},
        {N("SouDep", 4), Qt::Key_Up, N("SouDep", 3)},
        {"ClmFName", Qt::Key_Return, N("SouDep", 0)},
        {"ClmFName", Qt::Key_Down, N("SouDep", 0)},
        {"ClmFName", Qt::Key_Up, N("OptFNOsel", 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from.toStdString());
        auto* from = Find<QWidget>(*window, c.from);
        from->setFocus(Qt::TabFocusReason);
        QTest::keyClick(from, c.key);
        EXPECT_EQ(Focused(), c.to);
    }
}

TEST_F(FrmClmTest, TheToolkitDialogOffersTheFiltersAndCancelsQuietly) {
    SetUpGauge(0);
    QStringList filters;
    // The hook only records the filters of the toolkit dialog. The test then expects an empty
    // result once the dialog closes without a file.
    AnswerModalOver(nullptr, [&](QWidget* w) {
        if (auto* d = qobject_cast<QFileDialog*>(w)) filters = d->nameFilters();
    });
    PathRequest request;
    request.Filters = {"地層区分ファイル (*.CLM)", "すべてのファイル (*.*)"};
    request.Start = dir.path();
    EXPECT_EQ(AskPathWithDialog(request), "");
    EXPECT_EQ(filters, request.Filters);
}

} // namespace
