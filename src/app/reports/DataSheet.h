// The data-sheet window: one page of a paged report at a time, drawn to the
// proportions of the paper, with previous/next page and printing of the page
// shown or of all pages. The report follows Reports.DataSheetMode: the
// measurement record, the data list, or (any other text) the gauge table.
#pragma once

#include "reports/DataList.h"
#include "reports/GaugeTable.h"
#include "reports/RecordList.h"
#include "reports/RecordPage.h"
#include "reports/SheetMetrics.h"

#include <QDialog>
#include <array>
#include <functional>
#include <memory>
#include <utility>

class QLabel;
class QLayout;
class QPrinter;
class QPushButton;
class PagePicture;
struct CommonState;

class DataSheet : public QDialog {
    Q_OBJECT
public:
    explicit DataSheet(CommonState& state, QWidget* parent = nullptr);
    ~DataSheet() override;

    int CurrentPage() const { return currentPage_; }
    int PageCount() const { return metrics_.PageCount; }
    const SheetMetrics& Metrics() const { return metrics_; }
    // The printer the print buttons use (tests point it at a PDF file).
    QPrinter& Printer() { return *printer_; }

    void ShowPage(int page);
    bool PrintPages(int first, int last);
    // Lays the open report out again on the current printer's paper (what
    // the paper button does after the printer window).
    void TakePaper();
    // The print job's name: the data file the report was made from and the report.
    QString JobName() const;
    // "Excel 出力(&X)": the report as a workbook, after the save dialog; false
    // when nothing was saved (no report, cancelled, fault told).
    bool SaveWorkbookClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void BuildReport();
    void FitToPaper();
    void PaperClick();
    void DrawPage(Canvas& canvas, int page);
    void Command1Click(int index);
    // The report's name and the data file it was made from.
    std::pair<QString, QString> ReportAndFile() const;

    CommonState& state_;
    std::unique_ptr<QPrinter> printer_;
    std::array<QPushButton*, 5> Command1_{};
    QPushButton* CmdPaper_ = nullptr;
    QPushButton* CmdExcel_ = nullptr;
    QLabel* LblPage_ = nullptr;
    QLayout* top_ = nullptr;
    PagePicture* picture_ = nullptr;

    SheetMetrics metrics_;
    int currentPage_ = 0;
    bool emptyToldPending_ = false;
    // The report being shown.
    RecordList records_;
    RecordHeading recordHeading_;
    GaugeTableRange gaugeRange_;
};
