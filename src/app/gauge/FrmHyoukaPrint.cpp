// The evaluation window's printing: the pages of the tables and the figure
// through the report printer, on the paper of the printer choice.
#include "gauge/FrmHyouka.h"

#include "drawing/EvaluationFigure.h"
#include "printing/PaperSetup.h"
#include "reports/EvaluationPage.h"
#include "reports/PagePicture.h"
#include "reports/ReportPrinter.h"
#include "state/CommonState.h"

#include <QFileInfo>
#include <QPrinter>
#include <QTabWidget>

// With no gauge file open the job name is the report word alone; otherwise it is the file's name
// without its folder, a dash, then the word, so a file at /d/site/data.txt gives "data.txt - 評価".
QString FrmHyouka::JobName() const {
    const QString report = QStringLiteral("評価");
    const QString& file = state_.CurrentGaugeFile;
    return file.isEmpty() ? report : QFileInfo(file).fileName() + QStringLiteral(" - ") + report;
}

// Pages are queued in a fixed order: check table, bias table, movement table, then the figure.
// With tables of 2, 1 and 3 pages, the check pages are 1–2, bias 3, movement 4–6 and the figure 7.
// Each table page lambda holds the member table by reference and its own copy of the metrics and
// page number.
void FrmHyouka::PrintClick(bool everyPage) {
    const PaperArea paper = PaperAreaOf(*printer_);
    std::vector<std::function<void(Canvas&)>> pages;
    auto addTable = [&](const EvaluationTable& table) {
        const SheetMetrics metrics = EvaluationPageMetrics(paper, table);
        for (int p = 1; p <= metrics.PageCount; ++p)
            pages.push_back([&table, metrics, p](Canvas& canvas) {
                DrawEvaluationPage(canvas, table, metrics, p);
            });
    };
    const int shown = TabPages_->currentIndex();
    if (everyPage || shown == CheckPage) addTable(checkTable_);
    if (everyPage || shown == BiasPage) addTable(biasTable_);
    if (everyPage || shown == MovementPage) addTable(movementTable_);
    if (everyPage || shown == FigurePage)
        pages.push_back([this, size = QSizeF(paper.PaperWidth, paper.PaperHeight)](Canvas& canvas) {
            DrawEvaluationFigure(canvas, figure_, size);
        });
    // The callback turns the 1-based page number into an index with page - 1. It holds pages by
    // reference, so the vector must outlive every call made through it.
    PrintReportPages(
        *printer_, state_, 1, int(pages.size()),
        [&pages](Canvas& canvas, int page) { pages[std::size_t(page - 1)](canvas); }, JobName(),
        this);
}

// The setup dialog writes the state and the printer is set from that state. Only then is the paper
// read back from the printer, so the preview takes the new size. The drawer uses the size the
// picture reports after SetPaper, not the area passed in.
void FrmHyouka::PaperClick() {
    ShowPaperSetup(state_, this);
    SetUpReportPrinter(*printer_, state_);
    const PaperArea paper = PaperAreaOf(*printer_);
    PicFigure_->SetPaper({paper.PaperWidth, paper.PaperHeight});
    const QSizeF size = PicFigure_->Paper();
    PicFigure_->SetDrawer([this, size](Canvas& canvas) { DrawEvaluationFigure(canvas, figure_, size); });
    FitPicture();
}
