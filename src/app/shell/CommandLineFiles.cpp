#include "shell/CommandLineFiles.h"

#include "common/FileKinds.h"
#include "common/InputBounds.h"
#include "common/ShowFileError.h"
#include "common/TextFile.h"
#include "gauge/STRmain.h"
#include "plotsettings/FrmWLGSet.h"
#include "printing/FrmMatomete.h"
#include "printing/LayoutFile.h"
#include "series/SeriesSet.h"
#include "series/WLdata.h"
#include "shell/ProductInfo.h"
#include "shell/ProgIndex.h"
#include "state/CommonState.h"
#include "state/GaugeFiles.h"
#include "state/PlotSettingsFiles.h"
#include "state/SeriesFiles.h"

#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

namespace {

using Window = FileJob::Window;

bool InclinometerTag(const QString& tag) {
    return tag.startsWith(QLatin1String("TIL")) || tag == u"ICL";
}

// Why a file no job opens cannot be opened: the reading error of a file that
// cannot be read, else that its kind is unknown.
FileError NoJobError(const QString& path) {
    QString text;
    if (MaybeFileError error = ReadCp932File(path, text)) return *error;
    return FileError{path, FamilyName(FileFamily::Unknown)};
}

// Reads the file on a copy of the state, so that a file that cannot be read
// is told before any window opens and the state stays as it was.
MaybeFileError TryReading(const CommonState& state, const FileJob& job, const QString& path) {
    CommonState probe = state;
    ReadCut cut;
    switch (job.window) {
    case Window::Gauge:
        // A stratum file it names that cannot be read is told by the gauge
        // window, as when the user opens the file there.
        if (MaybeFileError error = ReadGaugeFile(probe, path, &cut); error && error->path == path)
            return error;
        return std::nullopt;
    case Window::Series:
        return ReadSeriesFileOfKind(probe, job.seriesKind, path, &cut);
    case Window::SeriesPlot:
        return ReadSeriesPlotFile(probe, path);
    case Window::Sheet:
        return ReadLayout(path).error;
    case Window::Stratum:
    case Window::None:
        break;
    }
    return std::nullopt;
}

template <typename T> T* OpenWindow(ProgIndex& launcher) {
    const QList<T*> windows = launcher.findChildren<T*>(Qt::FindDirectChildrenOnly);
    for (T* window : windows)
        if (window->isVisible()) return window;
    return nullptr;
}

void OpenGauge(ProgIndex& launcher, const FileJob& job, const QString& path) {
    const auto open = [&launcher, path] {
        if (STRmain* window = OpenWindow<STRmain>(launcher)) window->OpenGaugeFile(path);
    };
    // The strain gauge window is modal: its open command runs once it
    // stands, inside its own loop. The inclinometer's returns at once.
    QTimer modal;
    modal.setSingleShot(true);
    QObject::connect(&modal, &QTimer::timeout, &launcher, open);
    modal.start(0);
    launcher.Button(job.button)->click();
    if (modal.isActive()) {
        modal.stop();
        open();
    }
}

void OpenSeries(ProgIndex& launcher, const FileJob& job, const QString& path) {
    launcher.Button(job.button)->click();
    WLdata* window = launcher.SeriesWindow();
    if (!window) return;
    if (window->Kind() != job.seriesKind) window->ChooseKind(job.seriesKind);
    window->OpenSeriesFile(path);
}

void OpenSeriesPlot(ProgIndex& launcher, const FileJob& job, const QString& path) {
    launcher.Button(job.button)->click();
    if (FrmWLGSet* window = OpenWindow<FrmWLGSet>(launcher)) window->OpenSettingsFile(path);
}

void OpenSheet(ProgIndex& launcher, const FileJob& job, const QString& path) {
    launcher.Button(job.button)->click();
    if (FrmMatomete* window = OpenWindow<FrmMatomete>(launcher)) window->OpenLayoutFile(path);
}

} // namespace

FileJob JobOfFile(const QString& path) {
    const FileFamily byContent = FamilyByContent(path);
    const FileFamily family =
        byContent != FileFamily::Unknown ? byContent : FamilyByExtension(path);
    switch (family) {
    case FileFamily::Gauge: {
        const bool inclinometer = byContent == FileFamily::Gauge
                                      ? InclinometerTag(FirstItemOfFile(path))
                                      : QFileInfo(path).suffix().toUpper() == u"TLE";
        return {Window::Gauge, inclinometer ? 1 : 0, -1};
    }
    case FileFamily::WaterLevel:
        return {Window::Series, 2, SeriesWaterLevel};
    case FileFamily::Rain:
        return {Window::Series, 2, SeriesRain};
    case FileFamily::OtherSeries:
        return {Window::Series, 3, SeriesOther};
    case FileFamily::SeriesPlot:
        return {Window::SeriesPlot, 4, -1};
    case FileFamily::Sheet:
        return {Window::Sheet, ProgIndex::SheetButton, -1};
    case FileFamily::Unknown:
        break;
    }
    if (QFileInfo(path).suffix().toUpper() == u"CLM") return {Window::Stratum, -1, -1};
    return {};
}

void OpenFileInJob(ProgIndex& launcher, CommonState& state, const QString& path) {
    const FileJob job = JobOfFile(path);
    state.ErrorFileName = path;
    if (job.window == Window::None) {
        ShowFileError(&launcher, NoJobError(path));
        return;
    }
    if (job.window == Window::Stratum) {
        // The stratum table belongs to a gauge figure: it is chosen in the
        // plot settings of the gauge window, which knows which borehole it is for.
        QMessageBox box(QMessageBox::Information, ProductTitle(),
                        path + QStringLiteral("\n\n地層区分ファイルは、パイプ歪計・孔内傾斜計の"
                                              "入力画面の作図書式設定で指定してください。"),
                        QMessageBox::Ok, &launcher);
        box.setObjectName(QStringLiteral("StratumFileBox"));
        box.exec();
        return;
    }
    if (const MaybeFileError error = TryReading(state, job, path)) {
        ShowFileError(&launcher, *error);
        return;
    }
    switch (job.window) {
    case Window::Gauge:
        OpenGauge(launcher, job, path);
        break;
    case Window::Series:
        OpenSeries(launcher, job, path);
        break;
    case Window::SeriesPlot:
        OpenSeriesPlot(launcher, job, path);
        break;
    case Window::Sheet:
        OpenSheet(launcher, job, path);
        break;
    case Window::Stratum:
    case Window::None:
        break;
    }
}

void OpenFilesOnceStarted(ProgIndex& launcher, CommonState& state, const QStringList& paths) {
    if (paths.isEmpty()) return;
    QStringList absolute;
    for (const QString& path : paths)
        absolute.append(QFileInfo(path).absoluteFilePath());
    QTimer::singleShot(0, &launcher, [&launcher, &state, absolute] {
        for (const QString& path : absolute)
            OpenFileInJob(launcher, state, path);
    });
}
