// The data-list button of the time-series plot settings window: the list of
// the figure's series in the data sheet, refused for a window of the entry job.
#include "FrmWLGSetKit.h"
#include "state/CommonState.h"
#include "plotsettings/FrmWLGSet.h"
#include "reports/DataSheet.h"

#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

namespace {

// Waits for a window of type T among the modal windows, hands it to check and closes it.
template <class T> void OnModalOf(std::function<void(T*)> check) {
    auto* timer = new QTimer(qApp);
    auto ticks = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, ticks, check] {
        auto* found = qobject_cast<T*>(QApplication::activeModalWidget());
        if (!found && ++*ticks < 500) return;
        timer->stop();
        timer->deleteLater();
        if (!found) return;
        check(found);
        found->close();
    });
    timer->start(10);
}

TEST(FrmWLGSetDataList, ListsTheFigureSeriesInTheDataSheet) {
    QTemporaryDir dir;
    CopySamples(dir);
    for (int job : {4, 2}) {
        SCOPED_TRACE(job);
        CommonState state;
        state.JobKind = Job(job);
        FrmWLGSet w(state);
        ShowActive(w);
        ChooseInNextFileDialog(dir.filePath(QStringLiteral("BV-1.OGF")));
        w.findChild<QPushButton*>(QStringLiteral("CmdOpen"))->click();
        auto* button = w.findChild<QPushButton*>(QStringLiteral("CmdDataList"));
        ASSERT_TRUE(button->isEnabled());
        int pages = 0;
        QString mode, told;
        if (job == 4)
            OnModalOf<DataSheet>([&](DataSheet* sheet) {
                pages = sheet->PageCount();
                mode = state.Reports.DataSheetMode;
            });
        else
            OnModalOf<QMessageBox>([&](QMessageBox* box) { told = box->windowTitle(); });
        button->click();
        if (job == 4) {
            EXPECT_GT(pages, 1);
            EXPECT_EQ(mode, QStringLiteral("DATALIST2"));
            EXPECT_EQ(state.Reports.DataList.Cells[0][1], QStringLiteral("BV-1 孔内水位"));
        } else {
            EXPECT_EQ(told, QStringLiteral("一覧表は作成できません"));
            EXPECT_EQ(pages, 0);
        }
    }
}

} // namespace
