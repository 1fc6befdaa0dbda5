// `pelvaro FILE`: each kind of file opens the window of its job with the file
// in it, as if the user had pressed the launcher button and opened the file;
// a file that cannot be read leaves the launcher alone with the error box.
#include "shell/CommandLineFiles.h"
#include "app/LauncherInFolder.h"
#include "app/drawing/AnswerModal.h"
#include "common/Job.h"
#include "gauge/STRmain.h"
#include "series/WLdata.h"
#include "shell/ProgIndex.h"
#include "state/CommonState.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QtTest/QTest>

namespace {

QString Sample(const char* name) {
    return QStringLiteral(PELVARO_SOURCE_DIR "/samples/") + QLatin1String(name);
}

// The top-level windows the launcher opened, by object name.
QWidget* JobWindow(ProgIndex& launcher, const QString& name) {
    for (QWidget* w : launcher.findChildren<QWidget*>(name, Qt::FindDirectChildrenOnly))
        if (w->isVisible() && w->isWindow()) return w;
    return nullptr;
}

int OpenJobWindows(ProgIndex& launcher) {
    int open = 0;
    for (QWidget* w : launcher.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        open += w->isWindow() && w->isVisible();
    return open;
}

struct Launcher {
    Launcher() : launcher(state, InFolder(folder.path())) {
        launcher.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&launcher));
    }
    QTemporaryDir folder;
    CommonState state;
    ProgIndex launcher;
};

TEST(CommandLineFiles, EachKindOpensTheWindowOfItsJobWithTheFile) {
    struct Case {
        const char* file;
        const char* window;
        QString titleStart; // the caption names the file after it
        Job job;
    };
    const Case cases[] = {
        {"BV-2.TLE", "STRmain", QStringLiteral("孔内傾斜計 - "), Job::Inclinometer},
        {"BV-1.WLE", "WLdata", QStringLiteral("水位 - "), Job::LevelAndRain},
        {"BV-1.RDF", "WLdata", QStringLiteral("降水量 - "), Job::LevelAndRain},
        {"EX-1.TDE", "WLdata", QStringLiteral("時系列データ - "), Job::OtherSeries},
        {"BV-1.OGF", "FrmWLGSet", QStringLiteral("作図書式設定 - "), Job::SeriesFigure},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        Launcher run;
        const QString path = Sample(c.file);
        OpenFileInJob(run.launcher, run.state, path);
        QWidget* window = JobWindow(run.launcher, QString::fromLatin1(c.window));
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->windowTitle(), c.titleStart + path);
        EXPECT_EQ(run.state.JobKind, c.job);
        EXPECT_EQ(OpenJobWindows(run.launcher), 1);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr); // no dialog left open
    }
}

TEST(CommandLineFiles, TheLayoutFileFillsTheRowsOfTheLayoutWindow) {
    Launcher run;
    OpenFileInJob(run.launcher, run.state, Sample("SHEET.ITG"));
    QWidget* window = JobWindow(run.launcher, QStringLiteral("FrmMatomete"));
    ASSERT_NE(window, nullptr);
    auto* first = window->findChild<QLineEdit*>(QStringLiteral("TxtFiles[0]"));
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->text().endsWith(QStringLiteral("BV-1.STE"))) << first->text().toStdString();
    EXPECT_TRUE(run.state.Sheet.Slots[3].FigureFile.endsWith(QStringLiteral("BV-2.TLE")));
}

TEST(CommandLineFiles, TheStrainGaugeFileOpensInTheModalGaugeWindow) {
    Launcher run;
    const QString path = Sample("BV-1.STE");
    QString title;
    // The gauge window of the strain gauge blocks until it is closed; it is
    // looked at once the file is in it.
    auto* poll = new QTimer(qApp);
    int ticks = 0;
    QObject::connect(poll, &QTimer::timeout, poll, [&] {
        auto* modal = qobject_cast<STRmain*>(QApplication::activeModalWidget());
        const bool loaded = modal && modal->windowTitle().endsWith(path);
        if (!loaded && ++ticks < 500) return;
        poll->stop();
        poll->deleteLater();
        if (modal) {
            title = modal->windowTitle();
            modal->done(0);
        }
    });
    poll->start(10);
    OpenFileInJob(run.launcher, run.state, path);
    EXPECT_EQ(title, QStringLiteral("パイプ歪計 - ") + path);
    EXPECT_EQ(run.state.JobKind, Job::StrainGauge);
    EXPECT_EQ(run.state.CurrentGaugeFile, path);
}

TEST(CommandLineFiles, AFileThatCannotBeReadLeavesTheLauncherWithTheErrorBox) {
    QTemporaryDir dir;
    const auto write = [&](const char* name, const QByteArray& bytes) {
        const QString path = dir.filePath(QString::fromLatin1(name));
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
        return path;
    };
    const QString cases[] = {
        dir.filePath(QStringLiteral("missing.STE")),
        write("cut.STE", "\"STR002\",\"survey\",\"BV\",10,"), // ends in its first line
        write("text.WLE", "\"WLF002\",\"x\",\"y\"\r\nnot a number\r\n"),
        write("broken.OGF", "\"OBS001\"\r\n\"title"),
        write("notes.txt", "hello\r\n"), // no job's file
        write("empty.ITG", ""),
    };
    for (const QString& path : cases) {
        SCOPED_TRACE(path.toStdString());
        Launcher run;
        QString boxName, boxText;
        AnswerNextModal([&](QWidget* modal) {
            boxName = modal->objectName();
            if (auto* box = qobject_cast<QMessageBox*>(modal)) boxText = box->text();
            modal->close();
        });
        OpenFileInJob(run.launcher, run.state, path);
        EXPECT_EQ(boxName, QStringLiteral("FileErrorBox"));
        EXPECT_EQ(boxText, path);
        EXPECT_EQ(OpenJobWindows(run.launcher), 0);
        EXPECT_TRUE(run.launcher.isVisible());
    }
}

TEST(CommandLineFiles, TheStratumFileIsToldWhereItIsChosen) {
    Launcher run;
    const QString path = Sample("BV-1.CLM");
    QString boxName, boxText;
    AnswerNextModal([&](QWidget* modal) {
        boxName = modal->objectName();
        if (auto* box = qobject_cast<QMessageBox*>(modal)) boxText = box->text();
        modal->close();
    });
    OpenFileInJob(run.launcher, run.state, path);
    EXPECT_EQ(boxName, QStringLiteral("StratumFileBox"));
    EXPECT_TRUE(boxText.startsWith(path + QLatin1Char('\n')));
    EXPECT_EQ(OpenJobWindows(run.launcher), 0);
}

TEST(CommandLineFiles, TheKindIsToldByTheTagBeforeTheExtension) {
    QTemporaryDir dir;
    const auto copy = [&](const char* sample, const char* name) {
        const QString path = dir.filePath(QString::fromLatin1(name));
        QFile::copy(Sample(sample), path);
        return path;
    };
    struct Case {
        QString path;
        FileJob::Window window;
        int button;
        int seriesKind;
    };
    const Case cases[] = {
        {copy("BV-1.STE", "bv1.ste"), FileJob::Window::Gauge, 0, -1},
        {copy("BV-2.TLE", "bv2.dat"), FileJob::Window::Gauge, 1, -1},
        {copy("BV-1.RDF", "rain.wle"), FileJob::Window::Series, 2, 1},
        {copy("BV-1.WLE", "level.WLE"), FileJob::Window::Series, 2, 0},
        {copy("EX-1.TDE", "other.tde"), FileJob::Window::Series, 3, 2},
        {copy("BV-1.OGF", "plot.txt"), FileJob::Window::SeriesPlot, 4, -1},
        {copy("SHEET.ITG", "sheet.itg"), FileJob::Window::Sheet, 6, -1},
        {copy("BV-1.CLM", "bv1.clm"), FileJob::Window::Stratum, -1, -1},
        {dir.filePath(QStringLiteral("old.TLE")), FileJob::Window::Gauge, 1, -1},
        {dir.filePath(QStringLiteral("notes.txt")), FileJob::Window::None, -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        const FileJob job = JobOfFile(c.path);
        EXPECT_EQ(job.window, c.window);
        EXPECT_EQ(job.button, c.button);
        EXPECT_EQ(job.seriesKind, c.seriesKind);
    }
}

} // namespace
