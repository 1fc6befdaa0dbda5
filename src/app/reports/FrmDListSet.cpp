/*
 * Collects what the measurement record list needs (a series file, a period and two margins) and
 * writes them into state.Reports before opening DataSheet in record-list mode. The constructor
 * puts the default period and margins into the state at once. Focus-out handling keeps the date
 * boxes and the state in step through TakeDate, and ChainFields wires the keys that move between
 * fields. Show takes the series from the entry window's data in memory or reads it from the file,
 * then runs the sheet modally; the dialog stays open afterwards.
 */
#include "reports/FrmDListSet.h"

#include "state/CommonState.h"
#include "common/Dates.h"
#include "common/FormKeyboard.h"
#include "common/FormWidgets.h"
#include "common/Numbers.h"
#include "common/ShowFileError.h"
#include "common/ShowReadCut.h"
#include "printing/PaperSetup.h"
#include "reports/DataSheet.h"
#include "reports/ReportSeries.h"
#include "series/SeriesFiles.h"
#include "state/SeriesFiles.h"

#include <QDate>
#include <QEvent>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace {

QString DateText(double serial) {
    return FormatDate(serial, u"yyyy年m月d日");
}

// "2005年3月31日" as well as the usual date forms.
std::optional<double> ParsePeriodDate(QString text) {
    text = text.trimmed();
    // The year, month and day marks become slashes, so "2005年3月31日" reaches ParseDateText as
    // "2005/3/31".
    text.replace(u'年', u'/').replace(u'月', u'/').remove(u'日');
    const std::optional<double> date = ParseDateText(text);
    // A serial below 1 counts as no date; floor drops any time of day, so only the day is kept.
    if (!date || *date < 1) return std::nullopt;
    return std::floor(*date);
}

} // namespace

std::array<QDate, 2> FrmDListSet::DefaultPeriod(const QDate& today) {
    // From April on, the period is the calendar year; from January to March, it is the twelve
    // months from the previous April through this March.
    if (today.month() > 3) return {QDate(today.year(), 1, 1), QDate(today.year(), 12, 31)};
    return {QDate(today.year() - 1, 4, 1), QDate(today.year(), 3, 31)};
}

FrmDListSet::FrmDListSet(CommonState& state, QWidget* parent, const QString& currentFile)
    : QDialog(parent), state_(state), currentFile_(currentFile) {
    setObjectName(QStringLiteral("FrmDListSet"));
    setWindowTitle(QStringLiteral("時系列データ全印刷"));
    setModal(true);

    // Enter in a field goes on down the window's chain.
    auto field = [this](const char* name) {
        QLineEdit* edit = NamedLineEdit(this, QString::fromLatin1(name));
        // The date boxes put the caret at the start, the others select.
        SelectOnEntry(edit, qstrncmp(name, "WakuNen", 7) == 0 ? EntryText::CaretAtStart
                                                            : EntryText::SelectAll);
        // The dialog's eventFilter checks the dates and tidies the margins when a field loses
        // focus.
        edit->installEventFilter(this);
        return edit;
    };
    auto button = [this](const char* name, const QString& caption) {
        return NamedButton(this, QString::fromLatin1(name), caption);
    };
    TxtRainData_ = field("TxtRainData");
    WakuNen_[0] = field("WakuNen[0]");
    WakuNen_[1] = field("WakuNen[1]");
    LftMgn_ = field("LftMgn");
    BtmMgn_ = field("BtmMgn");
    CmdRDF_ = button("CmdRDF", QStringLiteral("参照(&R)"));
    CmdPSetting_ = button("CmdPSetting", QStringLiteral("用紙設定(&F)"));
    CmdOK_ = button("CmdOK", QStringLiteral("描画(&P)"));
    CmdCansel_ = button("CmdCansel", QStringLiteral("キャンセル(&C)"));
    // The paper button opens the printer window directly; nothing in this dialog reads its result.
    connect(CmdPSetting_, &QPushButton::clicked, this, [this] { ShowPaperSetup(state_, this); });

    auto label = [this](const QString& text, QWidget* buddy) {
        return BuddyCaption(this, text, buddy);
    };
    auto* grid = new QGridLayout(this);
    grid->addWidget(label(QStringLiteral("印刷データ(&D)"), TxtRainData_), 0, 0);
    grid->addWidget(TxtRainData_, 0, 1, 1, 3);
    grid->addWidget(CmdRDF_, 0, 4);
    grid->addWidget(label(QStringLiteral("印刷期間　(&S)"), WakuNen_[0]), 1, 0);
    grid->addWidget(WakuNen_[0], 1, 1);
    grid->addWidget(label(QStringLiteral("から"), nullptr), 1, 2);
    grid->addWidget(label(QStringLiteral(" (&E)"), WakuNen_[1]), 2, 0, Qt::AlignRight);
    grid->addWidget(WakuNen_[1], 2, 1);
    grid->addWidget(label(QStringLiteral("まで"), nullptr), 2, 2);
    grid->addWidget(label(QStringLiteral("余  白          左(&L)"), LftMgn_), 3, 0);
    grid->addWidget(LftMgn_, 3, 1);
    grid->addWidget(label(QStringLiteral("mm ( 0：中央)"), nullptr), 3, 2);
    grid->addWidget(label(QStringLiteral("上(&T)"), BtmMgn_), 4, 0, Qt::AlignRight);
    grid->addWidget(BtmMgn_, 4, 1);
    grid->addWidget(label(QStringLiteral("mm"), nullptr), 4, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(CmdPSetting_);
    buttons->addStretch(1);
    buttons->addWidget(CmdOK_);
    buttons->addWidget(CmdCansel_);
    grid->addLayout(buttons, 5, 0, 1, 5);
    setTabOrder(TxtRainData_, CmdRDF_);
    setTabOrder(CmdRDF_, WakuNen_[0]);
    setTabOrder(WakuNen_[0], WakuNen_[1]);
    setTabOrder(WakuNen_[1], LftMgn_);
    setTabOrder(LftMgn_, BtmMgn_);
    setTabOrder(BtmMgn_, CmdPSetting_);
    setTabOrder(CmdPSetting_, CmdOK_);
    setTabOrder(CmdOK_, CmdCansel_);
    // Runs after the tab order is set, so the key chain works over the widgets built above.
    ChainFields();

    connect(CmdRDF_, &QPushButton::clicked, this, &FrmDListSet::Browse);
    connect(CmdOK_, &QPushButton::clicked, this, &FrmDListSet::Show);
    connect(CmdCansel_, &QPushButton::clicked, this, &QDialog::reject);

    TxtRainData_->setText(currentFile_);
    const auto period = DefaultPeriod(QDate::currentDate());
    auto& reports = state_.Reports;
    // The default period and margins are written into the shared state on construction, so they
    // hold even if the dialog is cancelled.
    reports.RecordPeriod = {SerialFromDate(period[0]), SerialFromDate(period[1])};
    reports.SheetLeftMargin = 0;
    reports.SheetTopMargin = 30;
    for (int i = 0; i < 2; ++i)
        WakuNen_[std::size_t(i)]->setText(DateText(reports.RecordPeriod[std::size_t(i)]));
    LftMgn_->setText(QStringLiteral("0"));
    BtmMgn_->setText(QStringLiteral("30"));
}

void FrmDListSet::ChainFields() {
    // Enter and Down lead round the fields, Up back; a date box is left only
    // with a date: the keys typed after the move must not land in the next box
    // and then the focus come back.
    const std::array<QWidget*, 5> cycle{TxtRainData_, WakuNen_[0], WakuNen_[1], LftMgn_, BtmMgn_};
    auto* keys = new FormKeyboard(this, FormKeyboard::KeysWithAnyModifiers, Qt::OtherFocusReason);
    for (std::size_t i = 0; i < cycle.size(); ++i) {
        // The modulo wraps at both ends: Enter or Down in the top-margin box returns to the file
        // box, and Up in the file box goes to the top-margin box; adding size before subtracting 1
        // keeps the index from going negative when i is 0.
        QWidget* next = cycle[(i + 1) % cycle.size()];
        keys->SetEnter(cycle[i], next);
        keys->SetDown(cycle[i], next);
        keys->SetUp(cycle[i], cycle[(i + cycle.size() - 1) % cycle.size()]);
    }
    for (int i = 0; i < 2; ++i)
        keys->HoldUntil(WakuNen_[std::size_t(i)], [this, i] { return TakeDate(i); });
}

bool FrmDListSet::TakeDate(int index) {
    QLineEdit* box = WakuNen_[std::size_t(index)];
    const std::optional<double> date = ParsePeriodDate(box->text());
    // On failure, both the state and the box's text stay as they were.
    if (!date) return false;
    state_.Reports.RecordPeriod[std::size_t(index)] = *date;
    // The box is rewritten in the form DateText gives, so a date typed as "2005/3/31" comes back
    // in the 年月日 form.
    box->setText(DateText(*date));
    return true;
}

bool FrmDListSet::eventFilter(QObject* watched, QEvent* event) {
    auto* edit = qobject_cast<QLineEdit*>(watched);
    // Only line edits are handled here; all other objects pass straight to QDialog.
    if (!edit) return QDialog::eventFilter(watched, event);
    const bool dateBox = edit == WakuNen_[0] || edit == WakuNen_[1];
    if (event->type() == QEvent::FocusOut) {
        if (dateBox) {
            // An invalid date keeps the focus in its box.
            const int index = edit == WakuNen_[0] ? 0 : 1;
            // The refocus is posted with a zero timer, so it runs after the current focus change
            // completes, and only while the dialog is visible, so closing the dialog is not held
            // up.
            if (!TakeDate(index) && isVisible())
                QTimer::singleShot(0, edit, [edit] { edit->setFocus(); });
        } else if (edit == LftMgn_ || edit == BtmMgn_) {
            // Margins are rewritten through FormatNumber with the pattern "0".
            edit->setText(FormatNumber(ValueOf(edit->text()), u"0"));
        }
    }
    return QDialog::eventFilter(watched, event);
}

void FrmDListSet::Browse() {
    const QString path = QFileDialog::getOpenFileName(
        this, FileDialogTitle(false), TxtRainData_->text(),
        QStringLiteral("水位ファイル (*.WL*);;降水量ファイル (*.RD*);;時系列ファイル (*.TD*);;"
                       "すべてのファイル (*.*)"));
    // A cancelled file dialog returns an empty path and leaves the field as it was.
    if (path.isEmpty()) return;
    TxtRainData_->setText(path);
    TxtRainData_->setFocus();
}

void FrmDListSet::Show() {
    const QString path = TxtRainData_->text().trimmed();
    // An empty path only puts the focus back in the file box.
    if (path.isEmpty()) {
        TxtRainData_->setFocus();
        return;
    }
    for (int i = 0; i < 2; ++i)
        if (!TakeDate(i)) {
            WakuNen_[std::size_t(i)]->setFocus();
            return;
        }
    auto& reports = state_.Reports;
    // The margins are read through ValueOf from the text as it stands.
    reports.SheetLeftMargin = ValueOf(LftMgn_->text());
    reports.SheetTopMargin = ValueOf(BtmMgn_->text());

    ReportSeries series;
    // The in-memory series is used only when a current file exists and the trimmed path equals it
    // exactly.
    if (!currentFile_.isEmpty() && path == currentFile_) {
        // The entry window's series as it stands, shown like the file would be.
        series.Kind = ReportKindOfPath(path);
        // Kind 1 copies the rain set and any other kind the level set; ApplyConversion works on
        // this copy, not on the state.
        series.Set = series.Kind == 1 ? state_.Series.RainSet : state_.Series.LevelSet;
        if (series.Kind == 2) ApplyConversion(series.Set);
        series.ValueFormat = series.Kind == 2 ? DecimalsFormat(state_.SeriesDecimals[2])
                                              : state_.SeriesFormat[std::size_t(series.Kind)];
        series.Unit = state_.SeriesUnit[std::size_t(series.Kind)];
    } else {
        ReadCut cut;
        // A read error is shown, ShowReadCut follows, and the sheet still opens with whatever
        // series then holds.
        if (MaybeFileError error = ReadReportSeries(SeriesReadingOf(state_), path, series, &cut))
            ShowFileError(this, *error);
        ShowReadCut(this, path, cut, state_.Limits());
    }
    // An empty kind text falls back to the state's value name for that kind.
    if (series.Set.KindText.isEmpty())
        series.Set.KindText = state_.SeriesValueName[std::size_t(series.Kind)];
    reports.RecordKind = series.Kind;
    reports.RecordSeries = std::move(series.Set);
    reports.RecordFormat = series.ValueFormat;
    reports.RecordUnit = series.Unit;
    reports.RecordFile = path;
    // DataSheet's constructor reads all of these fields through BuildReport, so they must be set
    // before the sheet is made.
    reports.DataSheetMode = RecordListMode;
    // The sheet runs modally; afterwards this dialog stays open for another run.
    DataSheet sheet(state_, this);
    sheet.exec();
}
