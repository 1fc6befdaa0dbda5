// The launcher's two time-series buttons: one modeless entry window at a time.
#include "WLdataFixture.h"

#include "app/LauncherInFolder.h"
#include "shell/ProgIndex.h"

#include <QPushButton>

namespace {

TEST(WLdataLauncher, ButtonsTwoAndThreeOpenOneModelessWindowOfTheirKind) {
    QTemporaryDir dir;
    CommonState state;
    ProgIndex launcher(state, InFolder(dir.path()));
    launcher.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&launcher));

    launcher.Button(2)->click();
    QPointer<WLdata> window = launcher.SeriesWindow();
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(window->isModal());
    EXPECT_EQ(state.JobKind, Job::LevelAndRain);
    EXPECT_EQ(window->windowTitle(), "水位 - 新規データ");

    // A second click brings the open window forward and leaves its kind.
    launcher.Button(3)->click();
    EXPECT_EQ(launcher.SeriesWindow(), window.data());
    EXPECT_EQ(state.SeriesKind, SeriesWaterLevel);

    AnswerNextBox(QMessageBox::Ok);
    window->close();
    QTest::qWait(20); // the closed window is deleted later
    EXPECT_FALSE(window);

    launcher.Button(3)->click();
    ASSERT_TRUE(launcher.SeriesWindow());
    EXPECT_EQ(state.SeriesKind, SeriesOther);
    EXPECT_EQ(launcher.SeriesWindow()->windowTitle(), "時系列データ - 新規データ");
    AnswerNextBox(QMessageBox::Ok);
    launcher.SeriesWindow()->close();
    launcher.hide();
}

} // namespace

#include "app/shell/ModalWatcher.h"

#include <QToolBar>

namespace {

TEST_F(WLdataWindow, ToolbarKeysRepeatTheMenusAndOpenThePlotSettingsModally) {
    Open(SeriesWaterLevel);
    auto* toolbar = Find<QToolBar>("Toolbar1");
    QStringList keys, tips;
    for (QAction* action : toolbar->actions()) {
        if (action->isSeparator()) continue;
        keys << action->objectName();
        tips << action->toolTip();
    }
    EXPECT_EQ(keys.join(' '),
              "新規作成 開く 追加 保存 上書保存 作図設定 測定記録 測定年表 プリンタ設定");
    EXPECT_EQ(tips[0], "[ファイル]-[新規作成]");
    EXPECT_EQ(tips[5], "[編集]-[作図設定]");

    QString opened;
    bool modal = false;
    OnNextModal([&](QWidget* w) {
        opened = QString::fromUtf8(w->metaObject()->className());
        modal = w->isModal();
    });
    Find<QAction>(QStringLiteral("作図設定"))->trigger();
    EXPECT_EQ(opened, "FrmWLGSet");
    EXPECT_TRUE(modal);
    EXPECT_TRUE(window->isVisible());
}

} // namespace

#include "gauge/STRmain.h"

namespace {

TEST(WLdataFromGauge, TheGaugeWindowsWaterLevelCommandOpensTheEntryWindowModally) {
    CommonState state;
    SizeSeriesBuffers(state);
    STRmain gauge(state);
    gauge.show();
    QAction* command = gauge.findChild<QAction*>(QStringLiteral("mnuWLdata"));
    ASSERT_NE(command, nullptr);
    EXPECT_TRUE(command->isEnabled());
    QString opened;
    bool modal = false;
    OnNextModal([&](QWidget* w) {
        opened = QString::fromUtf8(w->metaObject()->className());
        modal = w->isModal();
    });
    command->trigger();
    EXPECT_EQ(opened, "WLdata");
    EXPECT_TRUE(modal);
    gauge.hide();
}

} // namespace
