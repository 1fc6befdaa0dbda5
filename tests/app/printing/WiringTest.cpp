// The commands of other windows that open the printer window and the preview.
#include "app/drawing/AnswerModal.h"
#include "app/gauge/GaugeWindowHelpers.h"
#include "state/CommonState.h"
#include "drawing/FrmView.h"
#include "plotsettings/FrmSettei.h"
#include "plotsettings/FrmWLGSet.h"
#include "printing/FrmMatomete.h"
#include "printing/FrmPDialog.h"
#include "printing/PrinterList.h"
#include "state/ApplyPrinterChoice.h"
#include "reports/DataSheet.h"
#include "reports/FrmDListSet.h"
#include "reports/FrmWLPSet.h"
#include "shell/ProgIndex.h"

#include <QFile>
#include <QMessageBox>
#include <QTest>

#include <QPushButton>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Clicks the named button (or triggers the named action) and returns the
// object name of the modal window it opened.
QString ModalOpenedBy(QWidget& window, const char* button, const char* action = nullptr) {
    // The modal is closed right after its name is recorded, so the click or trigger below can
    // return.
    QString opened;
    AnswerNextModal([&opened](QWidget* modal) {
        opened = modal->objectName();
        modal->close();
    });
    // Menu commands are actions rather than buttons, so a given action name takes precedence over
    // the button name.
    if (action) {
        auto* command = window.findChild<QAction*>(QLatin1String(action));
        EXPECT_TRUE(command && command->isEnabled()) << action;
        if (command) command->trigger();
    } else {
        auto* command = window.findChild<QPushButton*>(QLatin1String(button));
        EXPECT_TRUE(command && command->isEnabled()) << button;
        if (command) command->click();
    }
    // Stays empty if the answer callback never ran.
    return opened;
}

// Every window's paper button opens FrmPDialog; each state points its program folder at the same
// temporary folder.
TEST(Wiring, PaperButtonsOpenThePrinterWindow) {
    QTemporaryDir folder;
    struct Case {
        const char* button;
        std::function<std::unique_ptr<QWidget>(CommonState&)> make;
    };
    // The button name differs by window: CmdYousi in the layout window, CmdPaper in the data
    // sheet.
    const Case cases[] = {
        {"CmdPSetting", [](CommonState& s) { return std::make_unique<FrmSettei>(s); }},
        {"CmdPSetting", [](CommonState& s) { return std::make_unique<FrmWLGSet>(s); }},
        {"CmdYousi", [](CommonState& s) { return std::make_unique<FrmMatomete>(s); }},
        {"CmdPSetting", [](CommonState& s) { return std::make_unique<FrmDListSet>(s); }},
        {"CmdPSetting", [](CommonState& s) { return std::make_unique<FrmWLPSet>(s); }},
        {"CmdPaper", [](CommonState& s) { return std::make_unique<DataSheet>(s); }},
    };
    for (const Case& c : cases) {
        CommonState state;
        state.ProgramFolder = folder.path() + QLatin1Char('/');
        const auto window = c.make(state);
        EXPECT_EQ(ModalOpenedBy(*window, c.button), QStringLiteral("FrmPDialog"))
            << window->objectName().toStdString();
    }
}

// A sample series file is opened through CmdOpen, and CmdOK then opens the preview. There must be
// at least one pixel with gray below 128 to show something was drawn.
TEST(Wiring, TimeSeriesDrawOpensThePreview) {
    CommonState state;
    state.JobKind = Job::SeriesFigure;
    state.DrawKind = 4;
    state.ActivePrinter.DeviceName = PdfFilePrinterName;
    FrmWLGSet window(state);
    AnswerNextFileDialog(QStringLiteral(PELVARO_SOURCE_DIR "/samples/EX-1.OGF"));
    window.findChild<QPushButton*>(QStringLiteral("CmdOpen"))->click();
    bool drawn = false;
    AnswerNextModal([&drawn](QWidget* modal) {
        if (auto* view = qobject_cast<FrmView*>(modal)) {
            const QImage& picture = view->PictureImage();
            // Stepping by 2 on both axes checks every fourth pixel and stops at the first dark
            // one.
            for (int y = 0; y < picture.height() && !drawn; y += 2)
                for (int x = 0; x < picture.width() && !drawn; x += 2)
                    drawn = qGray(picture.pixel(x, y)) < 128;
        }
        modal->close();
    });
    window.findChild<QPushButton*>(QStringLiteral("CmdOK"))->click();
    EXPECT_TRUE(drawn);
    EXPECT_EQ(state.RowStyles[0].Draw, 0);
}

// The gauge window opens a sample gauge file and draws from its menu without picture faults. The
// stored water level file name is unchanged afterwards, and the printer menu opens FrmPDialog.
TEST(Wiring, GaugeWindowFigureAndPrinterSetup) {
    GaugeWindow w(0);
    w.state->ActivePrinter.DeviceName = PdfFilePrinterName;
    w.state->ActivePrinter.PaperSize = 8;
    w.Open(QStringLiteral(PELVARO_SOURCE_DIR "/samples/BV-1.STE"));
    const QString waterLevelFile = w.state->WaterLevelFile;
    ASSERT_FALSE(waterLevelFile.isEmpty());
    bool drawn = false;
    bool faults = true;
    AnswerNextModal([&](QWidget* modal) {
        if (auto* view = qobject_cast<FrmView*>(modal)) {
            // The files the gauge file names are found beside it.
            faults = !view->PictureFaults().empty();
            const QImage& picture = view->PictureImage();
            for (int y = 0; y < picture.height() && !drawn; y += 2)
                for (int x = 0; x < picture.width() && !drawn; x += 2)
                    drawn = qGray(picture.pixel(x, y)) < 128;
        }
        modal->close();
    });
    w.Run("mnuGraph");
    EXPECT_TRUE(drawn);
    EXPECT_FALSE(faults);
    // Drawing must not rewrite the stored name, for example to the resolved full path.
    EXPECT_EQ(w.state->WaterLevelFile, waterLevelFile); // stored as it was
    EXPECT_EQ(ModalOpenedBy(*w.window, nullptr, "mnuPrinter"), QStringLiteral("FrmPDialog"));
}

// The settings file remembers a printer Gone with paper 8 and orientation 2, but only Office is
// installed. Startup makes Office current with the remembered paper and orientation, and showing
// the launcher brings a message naming both printers.
TEST(Wiring, LauncherTellsWhenTheRememberedPrinterIsGone) {
    QTemporaryDir folder;
    {
        QFile ini(folder.filePath(QStringLiteral("STRSET.INI")));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        // Settings are CRLF-ended key=value lines.
        ini.write("ApliPrinter=Gone\r\nApliPSize=8\r\nApliPOrient=2\r\n");
    }
    PrinterList printers;
    InstalledPrinter office;
    office.Name = QStringLiteral("Office");
    office.Defaults.DeviceName = office.Name;
    printers.Printers = {office};
    printers.DefaultName = office.Name;
    StartupEnvironment environment;
    environment.programFolder = folder.path();
    environment.applyPrinterChoice = [&printers](CommonState& s) {
        ApplyPrinterChoice(s, printers);
    };

    CommonState state;
    ProgIndex launcher(state, environment);
    EXPECT_EQ(state.ActivePrinter.DeviceName, QStringLiteral("Office"));
    EXPECT_EQ(state.ActivePrinter.PaperSize, 8);
    EXPECT_EQ(state.ActivePrinter.Orientation, 2);
    QString told;
    AnswerNextModal([&told](QWidget* modal) {
        if (auto* box = qobject_cast<QMessageBox*>(modal)) told = box->text();
        modal->close();
    });
    launcher.show();
    // The message comes only after show, so the loop waits up to about three seconds (300 × 10 ms)
    // for it.
    for (int i = 0; i < 300 && told.isEmpty(); ++i)
        QTest::qWait(10);
    EXPECT_TRUE(told.contains(QStringLiteral("Gone")) && told.contains(QStringLiteral("Office")))
        << told.toStdString();
    launcher.hide();
}

} // namespace
