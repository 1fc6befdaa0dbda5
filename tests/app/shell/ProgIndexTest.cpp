// The launcher: start-up from its program folder, the buttons, Esc, and the
// settings file written when it closes.
#include "shell/ProgIndex.h"
#include "ModalWatcher.h"
#include "app/LauncherInFolder.h"
#include "state/CommonState.h"
#include "state/Settings.h"
#include "plotsettings/FrmWLGSet.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFontInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest/QTest>

namespace {

QByteArray Contents(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(ProgIndex, StartsUpFromItsFolderAndWritesTheSettingsWhenClosed) {
    QTemporaryDir dir;
    const QString ini = dir.filePath(QStringLiteral("STRSET.INI"));
    {
        QFile f(ini);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("MaxWLdata=100\r\nMaxDepth=300\r\n");
    }
    CommonState state;
    ProgIndex launcher(state, InFolder(dir.path()));
    EXPECT_EQ(state.ProgramFolder, dir.path() + QLatin1Char('/'));
    EXPECT_EQ(state.SeriesBufferSize(), 111); // series buffers 0..110
    EXPECT_EQ(state.MaxDepth, 300);
    EXPECT_EQ(state.MaxFiles, 500);
    EXPECT_EQ(launcher.windowTitle(), QStringLiteral("Pelvaro"));

    launcher.show();
    launcher.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&launcher));
    EXPECT_EQ(launcher.minimumSize(), launcher.maximumSize()); // fixed size
    state.MaxFiles = 600;                                      // changed during the run
    // "終　　　了　(&Q)"; an access key clicks with a short animation.
    QTest::keyClick(&launcher, Qt::Key_Q, Qt::AltModifier);
    for (int i = 0; i < 200 && launcher.isVisible(); ++i)
        QTest::qWait(10);
    EXPECT_FALSE(launcher.isVisible());
    const QByteArray written = Contents(ini);
    EXPECT_TRUE(written.startsWith("MaxFiles=600\r\nMaxDepth=300\r\nMaxWLdata=100\r\n"));
    EXPECT_EQ(written.count("\r\n"), 31); // printer keys too: the own printer window is used
}

TEST(ProgIndex, SevenButtonsWithTheirCaptionsAndFont) {
    QTemporaryDir dir;
    CommonState state;
    ProgIndex launcher(state, InFolder(dir.path()));
    const char16_t* const captions[] = {
        u"パイプ歪計 入力～作図　(&S)",
        u"孔内傾斜計 入力～作図　(&I)",
        u"水位、降水量(&W)",
        u"その他時系列(&T)",
        u"時系列データ作図　　(&G)",
        u"終　　　了　(&Q)",
        u"複数図を１枚に作図(&C)",
    };
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        auto* button = launcher.findChild<QPushButton*>(QStringLiteral("CmdIndex[%1]").arg(i));
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->text(), QString::fromUtf16(captions[i]));
        EXPECT_EQ(button->font().family(), QStringLiteral("ＭＳ Ｐゴシック"));
        EXPECT_DOUBLE_EQ(button->font().pointSizeF(), 14.25);
        // Every job's window exists.
        EXPECT_TRUE(button->isEnabled());
    }
    // The requested font is mapped to an installed one that has the glyphs.
    const QFont font = launcher.Button(0)->font();
    EXPECT_NE(QFontInfo(font).family(), QStringLiteral("ＭＳ Ｐゴシック"));
    EXPECT_TRUE(QFontMetrics(font).inFontUcs4(U'歪'));
}

TEST(ProgIndex, EscPressesTheTimeSeriesFigureButton) {
    QTemporaryDir dir;
    CommonState state;
    ProgIndex launcher(state, InFolder(dir.path()));
    launcher.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&launcher));

    QTest::keyClick(&launcher, Qt::Key_Escape);
    EXPECT_EQ(state.JobKind, Job::SeriesFigure);
    EXPECT_EQ(state.DrawKind, 4);
    EXPECT_EQ(state.SeriesKind, 2);
    EXPECT_TRUE(launcher.isVisible());

    // The time-series plot settings open beside the launcher, not modal; a
    // second press brings the same window forward.
    const auto windows = launcher.findChildren<FrmWLGSet*>();
    ASSERT_EQ(windows.size(), 1);
    EXPECT_TRUE(windows[0]->isVisible());
    EXPECT_FALSE(windows[0]->isModal());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    launcher.Button(ProgIndex::CancelButton)->click();
    EXPECT_EQ(launcher.findChildren<FrmWLGSet*>().size(), 1);
    windows[0]->close();
    launcher.hide();
}

TEST(ProgIndex, FailedSettingsSaveIsShown) {
    QTemporaryDir dir;
    CommonState state;
    ProgIndex launcher(state, InFolder(dir.filePath(QStringLiteral("gone"))));
    launcher.show();
    QString title, message;
    OnNextModal([&](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        ASSERT_NE(box, nullptr);
        title = box->windowTitle();
        message = box->text();
        EXPECT_EQ(box->icon(), QMessageBox::Information);
    });
    launcher.close();
    EXPECT_EQ(message, dir.filePath(QStringLiteral("gone/STRSET.INI")));
    EXPECT_FALSE(title.isEmpty());
    EXPECT_FALSE(launcher.isVisible());
}

} // namespace
