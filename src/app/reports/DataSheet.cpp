/*
 * Shows one report page at a time in a modal preview; the report is picked by the text in
 * Reports.DataSheetMode. BuildReport computes the page metrics and the report's data for the
 * current printer's paper. ShowPage hands PagePicture a drawer for one page, and PrintPages sends
 * a page range through the same DrawPage to the printer. The paper button reruns the printer
 * window, and TakePaper then lays the report out again, keeping the shown page where it still
 * exists. An empty report is told about once, just after the window appears.
 */
#include "reports/DataSheet.h"

#include "state/CommonState.h"
#include "state/GaugeTableOfState.h"
#include "state/GaugeCalc.h"
#include "printing/PaperSetup.h"
#include "reports/DataListPage.h"
#include "reports/PagePicture.h"
#include "reports/ReportPrinter.h"
#include "reports/ReportWorkbooks.h"
#include "reports/WorkbookSave.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Buttons of the top row by Command1 index, and their place in the caption table.
constexpr std::array<int, 5> CaptionIndex{0, 1, 2, 3, 4};
// The index-4 button, which accepts the dialog, is placed first in the row, followed by 0 to 3;
// object names and Command1Click keep the index, not the position.
constexpr std::array<int, 5> ButtonOrder{4, 0, 1, 2, 3};

} // namespace

// The printer is made from the state in the initializer list, before any widget, since BuildReport
// reads its paper.
DataSheet::DataSheet(CommonState& state, QWidget* parent)
    : QDialog(parent), state_(state), printer_(MakeReportPrinter(state)) {
    setObjectName(QStringLiteral("DataSheet"));
    setWindowTitle(QStringLiteral("プレビュー (データシート)"));
    setModal(true);

    auto* top = new QHBoxLayout;
    for (int index : ButtonOrder) {
        auto* button = new QPushButton(
            state.Styles.DataSheetCaptions[std::size_t(CaptionIndex[std::size_t(index)])], this);
        button->setObjectName(QStringLiteral("Command1[%1]").arg(index));
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, [this, index] { Command1Click(index); });
        Command1_[std::size_t(index)] = button;
        top->addWidget(button);
    }
    CmdPaper_ = new QPushButton(QStringLiteral("用紙設定(&F)"), this);
    CmdPaper_->setObjectName(QStringLiteral("CmdPaper"));
    CmdPaper_->setAutoDefault(false);
    connect(CmdPaper_, &QPushButton::clicked, this, &DataSheet::PaperClick);
    top->addWidget(CmdPaper_);
    CmdExcel_ = new QPushButton(QStringLiteral("Excel 出力(&X)"), this);
    CmdExcel_->setObjectName(QStringLiteral("CmdExcel"));
    CmdExcel_->setAutoDefault(false);
    connect(CmdExcel_, &QPushButton::clicked, this, &DataSheet::SaveWorkbookClick);
    top->addWidget(CmdExcel_);
    LblPage_ = new QLabel(this);
    LblPage_->setObjectName(QStringLiteral("LblPage"));
    top->addWidget(LblPage_);
    top->addStretch(1);

    picture_ = new PagePicture(state.Styles, this);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(picture_, 1);

    // Kept so FitToPaper can measure the button row.
    top_ = top;
    // Order matters: BuildReport gives the picture its paper and the metrics, FitToPaper sizes the
    // window by that paper, and ShowPage needs the page count.
    BuildReport();
    FitToPaper();
    ShowPage(metrics_.PageCount > 0 ? 1 : 0);
}

void DataSheet::FitToPaper() {
    // 90 % of the screen high, the picture in the proportions of the paper.
    const QSizeF paper = picture_->Paper();
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Falls back to 900 pixels when no screen is known.
    const int height = screen ? int(screen->availableGeometry().height() * 0.9) : 900;
    // Worked numbers: an available height of 1000 gives 900, and a 40-pixel button row leaves the
    // picture 830. Paper of 210 by 297 then gives a width of 830 × 210 / 297 = 586, plus 20 makes
    // 606, unless the button row itself is wider.
    const int pictureHeight = std::max(200, height - top_->sizeHint().height() - 30);
    resize(std::max(top_->sizeHint().width() + 20,
                    int(pictureHeight * paper.width() / paper.height()) + 20),
           height);
}

void DataSheet::PaperClick() {
    // After the printer window the report is laid out again, even if the choice did not change.
    ShowPaperSetup(state_, this);
    TakePaper();
}

void DataSheet::TakePaper() {
    // The open report is laid out again on the paper now chosen: the pages,
    // the page label, the picture and the printed pages all follow it.
    SetUpReportPrinter(*printer_, state_);
    // The page shown is kept and later clamped by ShowPage, so page 7 of a report that now has 5
    // pages shows page 5.
    const int shown = currentPage_;
    // BuildReport sets the empty flag afresh, so the earlier value is saved here to be put back.
    const bool wasEmpty = emptyToldPending_;
    BuildReport();
    emptyToldPending_ = wasEmpty; // the empty list has been told already
    FitToPaper();
    // A report that had no pages and now has some opens at page 1.
    ShowPage(metrics_.PageCount > 0 ? std::max(1, shown) : 0);
}

std::pair<QString, QString> DataSheet::ReportAndFile() const {
    const ReportState& reports = state_.Reports;
    // The mode text picks the report; any text other than the two named modes means the gauge
    // table.
    if (reports.DataSheetMode == RecordListMode)
        return {QStringLiteral("測定記録"), reports.RecordFile};
    if (reports.DataSheetMode == DataListMode)
        return {QStringLiteral("測定データ一覧表"), state_.SeriesPlotFileName};
    return {QStringLiteral("計算表"), state_.CurrentGaugeFile};
}

QString DataSheet::JobName() const {
    // For a data file named "a.WL1", the job reads "a.WL1 - 測定記録"; without a file, only the
    // report's name is used.
    const auto [report, file] = ReportAndFile();
    // The file's name first: queues and PDF printers cut long job names.
    return file.isEmpty() ? report : QFileInfo(file).fileName() + QStringLiteral(" - ") + report;
}

bool DataSheet::SaveWorkbookClick() {
    if (metrics_.PageCount < 1) return false; // no report to save
    const auto [report, file] = ReportAndFile();
    const QString& mode = state_.Reports.DataSheetMode;
    // The workbook is handed to SaveWorkbookAs as a callable that builds it from the same data
    // BuildReport prepared for the pages.
    return SaveWorkbookAs(this, WorkbookNameFor(file, report), [&] {
        if (mode == RecordListMode)
            return RecordListWorkbook(records_, recordHeading_, state_.Reports.RecordFormat);
        if (mode == DataListMode) return DataListWorkbook(state_.Reports.DataList);
        return GaugeTableWorkbook(GaugeTableSourceOf(state_), gaugeRange_);
    });
}

// Defined here, where QPrinter is a complete type, because the unique_ptr member deletes it.
DataSheet::~DataSheet() = default;

void DataSheet::BuildReport() {
    // The printable area of the current printer drives both the picture's paper and each report's
    // metrics.
    const PaperArea paper = PaperAreaOf(*printer_);
    picture_->SetPaper({paper.PaperWidth, paper.PaperHeight});
    const ReportState& reports = state_.Reports;
    if (reports.DataSheetMode == RecordListMode) {
        RecordSource source;
        source.Kind = reports.RecordKind;
        source.Series = &reports.RecordSeries;
        source.PeriodStart = reports.RecordPeriod[0];
        source.PeriodEnd = reports.RecordPeriod[1];
        source.ValueFormat = reports.RecordFormat;
        records_ = BuildRecordList(source);
        recordHeading_ = RecordHeading{reports.RecordKind, reports.RecordSeries.KindText,
                                       reports.RecordUnit, reports.RecordSeries.PointName};
        metrics_ = RecordListMetrics(paper, reports.SheetLeftMargin, reports.SheetTopMargin,
                                     int(records_.Rows.size()));
        // A record list without rows asks showEvent to tell the user.
        emptyToldPending_ = records_.Rows.empty();
    } else if (reports.DataSheetMode == DataListMode) {
        metrics_ =
            DataListMetrics(paper, reports.DataList.ColumnCount, reports.DataList.ListRows());
        emptyToldPending_ = reports.DataList.DayRows == 0;
        // With no day rows, the metrics go back to a default SheetMetrics, whatever
        // DataListMetrics computed.
        if (emptyToldPending_) metrics_ = SheetMetrics{};
    } else {
        // CalcGauge works on the shared state before the range and the metrics are read from it;
        // this branch leaves emptyToldPending_ as it was.
        CalcGauge(state_);
        gaugeRange_ = GaugeTableRangeOf(state_);
        metrics_ = GaugeTableMetrics(paper, state_.GaugeData.DepthCount, gaugeRange_);
    }
}

void DataSheet::DrawPage(Canvas& canvas, int page) {
    const QString& mode = state_.Reports.DataSheetMode;
    // Dispatches on the same mode text as BuildReport, so each page is drawn from the data that
    // set its metrics.
    if (mode == RecordListMode)
        DrawRecordPage(canvas, records_, recordHeading_, metrics_, page);
    else if (mode == DataListMode)
        DrawDataListPage(canvas, state_.Reports.DataList, metrics_, page);
    else
        DrawGaugeTablePage(canvas, state_, gaugeRange_, metrics_, page);
}

void DataSheet::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!emptyToldPending_) return;
    // The flag is cleared first, so showing the window again does not repeat the message.
    emptyToldPending_ = false;
    // Posting the message with a zero timer lets the window appear before the modal box opens.
    QTimer::singleShot(0, this, [this] {
        QMessageBox::information(this, QStringLiteral("データシートの作成"),
                                 QStringLiteral("データがありません。"));
    });
}

void DataSheet::ShowPage(int page) {
    // With no pages, the label and the picture are cleared and currentPage_ becomes 0.
    if (metrics_.PageCount < 1) {
        currentPage_ = 0;
        LblPage_->clear();
        picture_->SetDrawer({});
        return;
    }
    // Out-of-range requests are clamped: 0 becomes 1, and 9 of 5 becomes 5.
    currentPage_ = std::clamp(page, 1, metrics_.PageCount);
    LblPage_->setText(PageCaption(currentPage_, metrics_.PageCount));
    const int shown = currentPage_;
    // The page number is captured by value, so this drawer keeps drawing that page whatever
    // currentPage_ becomes.
    picture_->SetDrawer([this, shown](Canvas& canvas) { DrawPage(canvas, shown); });
}

bool DataSheet::PrintPages(int first, int last) {
    // Returns false without printing when the report has no pages; otherwise first is raised to at
    // least 1 and last lowered to at most the page count.
    if (metrics_.PageCount < 1) return false;
    // The layout follows the printer's page as it is now.
    return PrintReportPages(
        *printer_, state_, std::max(1, first), std::min(last, metrics_.PageCount),
        [this](Canvas& canvas, int page) { DrawPage(canvas, page); }, JobName(), this);
}

void DataSheet::Command1Click(int index) {
    switch (index) {
    case 0:
        // Steps back only from page 2 on, so page 1 stays put.
        if (currentPage_ >= 2) ShowPage(currentPage_ - 1);
        break;
    case 1:
        // Steps forward only before the last page.
        if (currentPage_ < metrics_.PageCount) ShowPage(currentPage_ + 1);
        break;
    case 2:
        // Index 2 prints only the page shown, and index 3 prints every page.
        PrintPages(currentPage_, currentPage_);
        break;
    case 3:
        PrintPages(1, metrics_.PageCount);
        break;
    case 4:
        // Index 4 closes the window as accepted; any other index does nothing.
        accept();
        break;
    default:
        break;
    }
}
