// Keys typed ahead of a busy settings or print window: posted all at once
// before the window handles any, they land in order in the field the Enter
// chain moved to, and nothing typed is selected and overwritten afterwards.
#include "../PostedKeys.h"
#include "PlotSettingsFixture.h"

#include "plotsettings/FrmClm.h"
#include "plotsettings/FrmSettei.h"
#include "plotsettings/FrmWLGSet.h"
#include "printing/FrmMatomete.h"
#include "printing/FrmPDialog.h"
#include "reports/FrmDListSet.h"
#include "reports/FrmWLPSet.h"

#include <QLineEdit>

namespace {

class FormTypeAhead : public PlotSettingsTest {};

TEST_F(FormTypeAhead, EveryFormWithEnterChainsKeepsTheKeysTypedAfterTheFocusArrived) {
    SetUpGauge(0);
    using Make = std::function<std::unique_ptr<QDialog>(CommonState&)>;
    struct Case {
        const char* form;
        Make make;
        const char* start; // the field focused (by the program) before the burst
        const char* burst; // keys posted at once
        const char* field; // where they end; one more key follows after all ran
        const char* text;  // what it then holds
    };
    const Case cases[] = {
        {"FrmSettei", [](CommonState& s) { return std::make_unique<FrmSettei>(s); }, "LftMgn",
         "\n987", "BtmMgn", "9876"},
        {"FrmWLGSet", [](CommonState& s) { return std::make_unique<FrmWLGSet>(s); }, "TxbYname",
         "abc\n987", "TxbYunit", "9876"},
        {"FrmWLGSet", [](CommonState& s) { return std::make_unique<FrmWLGSet>(s); }, "LftMgn",
         "\n987", "BtmMgn", "9876"},
        {"FrmClm", [](CommonState& s) { return std::make_unique<FrmClm>(s); }, "ClmFName", "\n987",
         "SouDep[0]", "9876"},
        {"FrmMatomete", [](CommonState& s) { return std::make_unique<FrmMatomete>(s); }, "TxtX[0]",
         "\n987", "TxtY[0]", "9876"},
        {"FrmDListSet",
         [](CommonState& s) { return std::make_unique<FrmDListSet>(s, nullptr, QString()); },
         "LftMgn", "\n987", "BtmMgn", "9876"},
        {"FrmWLPSet",
         [](CommonState& s) { return std::make_unique<FrmWLPSet>(s, nullptr, QString()); },
         "LftMgn", "\n987", "BtmMgn", "9876"},
        {"FrmPDialog", [](CommonState& s) { return std::make_unique<FrmPDialog>(s); }, "TxbBusu",
         "98", "TxbBusu", "986"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.form) + " " + c.start);
        std::unique_ptr<QDialog> window = c.make(state);
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        Find<QLineEdit>(*window, QLatin1String(c.start))->setFocus(Qt::OtherFocusReason);
        PostKeys(window.get(), QLatin1String(c.burst));
        Drain();
        PostKeys(window.get(), QStringLiteral("6"));
        Drain();
        QWidget* focus = QApplication::focusWidget();
        EXPECT_EQ(focus ? focus->objectName() : QString(), QLatin1String(c.field));
        EXPECT_EQ(Find<QLineEdit>(*window, QLatin1String(c.field))->text(), QLatin1String(c.text));
        window->hide();
    }
}

} // namespace
