/*
 * Collects a time-series file, a year range, calendar or fiscal years and two margins, and turns
 * them into one annual table per year with data, printed one year per page or saved as a workbook.
 * The constructor builds and presets the fields, eventFilter normalizes years and margins as focus
 * leaves them, and ChainFields wires Enter, Up and Down. Print and SaveWorkbookClick both go
 * through ReadTables, which reads the file, tells the user of faults and cut reads, and returns
 * nothing when no chosen year has data.
 */
#include "reports/FrmWLPSet.h"

#include "state/CommonState.h"
#include "common/FormKeyboard.h"
#include "common/FormWidgets.h"
#include "common/Numbers.h"
#include "common/ShowFileError.h"
#include "common/ShowReadCut.h"
#include "printing/PaperSetup.h"
#include "reports/AnnualPage.h"
#include "reports/ReportPrinter.h"
#include "reports/ReportSeries.h"
#include "reports/ReportWorkbooks.h"
#include "reports/WorkbookSave.h"
#include "state/SeriesFiles.h"

#include <QDate>
#include <QEvent>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QFileInfo>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>

// Examples: 5 gives 2005, 89 gives 2089, 95 gives 1995; 100 and above, such as 2024, pass through
// unchanged.
int FrmWLPSet::FullYear(int typed) {
    if (typed < 90) return 2000 + typed;
    if (typed < 100) return 1900 + typed;
    return typed;
}

FrmWLPSet::FrmWLPSet(CommonState& state, QWidget* parent, const QString& currentFile)
    : QDialog(parent), state_(state) {
    setObjectName(QStringLiteral("FrmWLPSet"));
    setWindowTitle(QStringLiteral("時系列データ年表作成"));
    setModal(true);
    // Enter in a field goes on down the window's chain.
    auto field = [this](const char* name) {
        QLineEdit* edit = NamedLineEdit(this, QString::fromLatin1(name));
        SelectOnEntry(edit); // typing replaces the year or margin it holds
        edit->installEventFilter(this);
        return edit;
    };
    auto button = [this](const char* name, const QString& caption) {
        return NamedButton(this, QString::fromLatin1(name), caption);
    };
    auto label = [this](const QString& text, QWidget* buddy) {
        return BuddyCaption(this, text, buddy);
    };
    TxtRainData_ = field("TxtRainData");
    WakuNen_[0] = field("WakuNen[0]");
    WakuNen_[1] = field("WakuNen[1]");
    OptNendo_[0] = new QRadioButton(QStringLiteral("1月～12月(&J)"), this);
    OptNendo_[1] = new QRadioButton(QStringLiteral("4月～3月(&A)"), this);
    // The year-kind options are filtered too, though eventFilter acts only on the four text
    // fields.
    for (int i = 0; i < 2; ++i) {
        OptNendo_[std::size_t(i)]->setObjectName(QStringLiteral("OptNendo[%1]").arg(i));
        OptNendo_[std::size_t(i)]->installEventFilter(this);
    }
    LftMgn_ = field("LftMgn");
    BtmMgn_ = field("BtmMgn");
    CmdRDF_ = button("CmdRDF", QStringLiteral("参照(&R)"));
    CmdPSetting_ = button("CmdPSetting", QStringLiteral("プリンタ選択(&F)"));
    CmdOK_ = button("CmdOK", QStringLiteral("印刷(&P)"));
    CmdExcel_ = button("CmdExcel", QStringLiteral("Excel 出力(&X)"));
    CmdCansel_ = button("CmdCansel", QStringLiteral("キャンセル(&C)"));
    connect(CmdPSetting_, &QPushButton::clicked, this, [this] { ShowPaperSetup(state_, this); });

    auto* grid = new QGridLayout(this);
    grid->addWidget(label(QStringLiteral("印刷データ(&D)"), TxtRainData_), 0, 0);
    grid->addWidget(TxtRainData_, 0, 1, 1, 3);
    grid->addWidget(CmdRDF_, 0, 4);
    grid->addWidget(label(QStringLiteral("印刷期間(&S)"), WakuNen_[0]), 1, 0);
    grid->addWidget(WakuNen_[0], 1, 1);
    grid->addWidget(label(QStringLiteral("年から"), nullptr), 1, 2);
    grid->addWidget(label(QStringLiteral("(&E)"), WakuNen_[1]), 2, 0, Qt::AlignRight);
    grid->addWidget(WakuNen_[1], 2, 1);
    grid->addWidget(label(QStringLiteral("年まで"), nullptr), 2, 2);
    grid->addWidget(OptNendo_[0], 3, 1);
    grid->addWidget(OptNendo_[1], 3, 2);
    grid->addWidget(label(QStringLiteral("余  白          左(&L)"), LftMgn_), 4, 0);
    grid->addWidget(LftMgn_, 4, 1);
    grid->addWidget(label(QStringLiteral("mm ( 0：中央)"), nullptr), 4, 2);
    grid->addWidget(label(QStringLiteral("上(&T)"), BtmMgn_), 5, 0, Qt::AlignRight);
    grid->addWidget(BtmMgn_, 5, 1);
    grid->addWidget(label(QStringLiteral("mm"), nullptr), 5, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(CmdPSetting_);
    buttons->addStretch(1);
    buttons->addWidget(CmdExcel_);
    buttons->addWidget(CmdOK_);
    buttons->addWidget(CmdCansel_);
    grid->addLayout(buttons, 6, 0, 1, 5);
    // Tab follows the screen order with the buttons last; Enter and the arrows follow the separate
    // chain set up in ChainFields.
    QWidget* order[] = {TxtRainData_, CmdRDF_,      WakuNen_[0], WakuNen_[1],
                        OptNendo_[0], OptNendo_[1], LftMgn_,     BtmMgn_,
                        CmdPSetting_, CmdExcel_,    CmdOK_,      CmdCansel_};
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
    ChainFields();

    connect(CmdRDF_, &QPushButton::clicked, this, &FrmWLPSet::Browse);
    connect(CmdOK_, &QPushButton::clicked, this, &FrmWLPSet::Print);
    connect(CmdExcel_, &QPushButton::clicked, this, &FrmWLPSet::SaveWorkbookClick);
    connect(CmdCansel_, &QPushButton::clicked, this, &QDialog::reject);

    // Defaults: the current year for both ends, calendar years, a left margin of 0 and a top
    // margin of 30 mm.
    TxtRainData_->setText(currentFile);
    const QString year = QString::number(QDate::currentDate().year());
    WakuNen_[0]->setText(year);
    WakuNen_[1]->setText(year);
    OptNendo_[0]->setChecked(true);
    LftMgn_->setText(QStringLiteral("0"));
    BtmMgn_->setText(QStringLiteral("30"));
}

bool FrmWLPSet::eventFilter(QObject* watched, QEvent* event) {
    // Each value is rewritten as its field loses focus: a year typed as 7 becomes 2007, the left
    // margin is reformatted with the "0" pattern, and a top margin below 10, such as 4, becomes
    // 10.
    if (event->type() == QEvent::FocusOut) {
        if (watched == WakuNen_[0] || watched == WakuNen_[1]) {
            auto* edit = static_cast<QLineEdit*>(watched);
            edit->setText(QString::number(FullYear(int(ValueOf(edit->text())))));
        } else if (watched == LftMgn_) {
            LftMgn_->setText(FormatNumber(ValueOf(LftMgn_->text()), u"0"));
        } else if (watched == BtmMgn_) {
            BtmMgn_->setText(FormatNumber(std::max(10.0, ValueOf(BtmMgn_->text())), u"0"));
        }
    }
    // The event is never swallowed, so the field still loses focus normally.
    return QDialog::eventFilter(watched, event);
}

void FrmWLPSet::ChainFields() {
    // Enter leads from the file through the years and margins back to the
    // file; Down passes the year kind's options, Up goes back.
    auto* keys = new FormKeyboard(this, FormKeyboard::KeysWithAnyModifiers, Qt::OtherFocusReason);
    keys->SetEnter(TxtRainData_, WakuNen_[0]);
    keys->SetDown(TxtRainData_, WakuNen_[0]);
    keys->SetEnter(WakuNen_[0], WakuNen_[1]);
    keys->SetDown(WakuNen_[0], WakuNen_[1]);
    keys->SetUp(WakuNen_[0], TxtRainData_);
    keys->SetEnter(WakuNen_[1], LftMgn_);
    // Down from the last year lands on the calendar option and Up from the left margin on the
    // fiscal option, so the arrows pass through the options between years and margins.
    keys->SetDown(WakuNen_[1], OptNendo_[0]);
    keys->SetUp(WakuNen_[1], WakuNen_[0]);
    keys->SetEnter(LftMgn_, BtmMgn_);
    keys->SetDown(LftMgn_, BtmMgn_);
    keys->SetUp(LftMgn_, OptNendo_[1]);
    // Enter and Down on the top margin wrap round to the file field.
    keys->SetEnter(BtmMgn_, TxtRainData_);
    keys->SetDown(BtmMgn_, TxtRainData_);
    keys->SetUp(BtmMgn_, LftMgn_);
}

void FrmWLPSet::Browse() {
    const QString path = QFileDialog::getOpenFileName(
        this, FileDialogTitle(false), TxtRainData_->text(),
        QStringLiteral("水位ファイル (*.WL*);;降水量ファイル (*.RD*);;すべてのファイル (*.*)"));
    // A cancelled file dialog returns an empty path and leaves the field as it was.
    if (!path.isEmpty()) TxtRainData_->setText(path);
}

bool FrmWLPSet::Print() {
    std::unique_ptr<QPrinter> printer = MakeReportPrinter(state_);
    // A file set with SetOutputFile replaces the chosen printer's output.
    if (!outputFile_.isEmpty()) printer->setOutputFileName(outputFile_);
    // The paper of the printer as it stands (the paper button may have changed it).
    if (state_.ActivePrinter.PaperSize != 9 || state_.ActivePrinter.Orientation != 2) {
        const auto answer = QMessageBox::question(
            this, QStringLiteral("測定年表印刷"),
            QStringLiteral("用紙設定をしてください(Ａ４横)。このまま印刷しますか。"),
            QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok);
        if (answer != QMessageBox::Ok) return false;
    }
    // BtmMgn_ is passed as the top margin, the one its caption names.
    const double left = ValueOf(LftMgn_->text()), top = ValueOf(BtmMgn_->text());
    const std::optional<Tables> tables = ReadTables();
    if (!tables) return false;
    const PaperArea paper = PaperAreaOf(*printer);
    // Pages run from 1 to Years.size() and page p draws Years[p-1]; with two years with data,
    // pages 1 and 2 draw Years[0] and Years[1].
    return PrintReportPages(
        *printer, state_, 1, int(tables->Years.size()),
        [&](Canvas& canvas, int page) {
            DrawAnnualPage(canvas, tables->Series, tables->Years[std::size_t(page - 1)], paper,
                           left, top);
        },
        QFileInfo(TxtRainData_->text()).fileName() + QStringLiteral(" - 測定年表"), this);
}

std::optional<FrmWLPSet::Tables> FrmWLPSet::ReadTables() {
    // Two-digit text still sitting in a field that has not lost focus gives the same year as after
    // normalizing.
    const int first = FullYear(int(ValueOf(WakuNen_[0]->text())));
    const int last = FullYear(int(ValueOf(WakuNen_[1]->text())));
    const bool fiscal = OptNendo_[1]->isChecked();

    ReportSeries series;
    ReadCut cut;
    // A read fault is shown, but a series with at least one record is still used; only an empty
    // one stops here.
    if (MaybeFileError error = ReadReportSeries(SeriesReadingOf(state_), TxtRainData_->text(), series, &cut)) {
        ShowFileError(this, *error);
        if (series.Set.Count < 1) return std::nullopt;
    }
    ShowReadCut(this, TxtRainData_->text(), cut, state_.Limits());
    Tables tables{AnnualSeriesOf(series), {}};
    // A range with first after last builds nothing and ends in the no-data message; for 2020 to
    // 2022 with no data in 2021, two tables are kept.
    for (int y = first; y <= last; ++y) {
        AnnualTable table = BuildAnnualTable(tables.Series, y, fiscal);
        if (table.HasData) tables.Years.push_back(std::move(table));
    }
    if (tables.Years.empty()) {
        QMessageBox::information(this, QStringLiteral("測定年表印刷"),
                                 QStringLiteral("印刷期間にデータがありません。"));
        return std::nullopt;
    }
    return tables;
}

bool FrmWLPSet::SaveWorkbookClick() {
    const std::optional<Tables> tables = ReadTables();
    if (!tables) return false;
    // The workbook is built in the callback, only after the user has picked a path.
    return SaveWorkbookAs(this, WorkbookNameFor(TxtRainData_->text(), QStringLiteral("測定年表")),
                          [&] { return AnnualWorkbook(tables->Series, tables->Years); });
}
