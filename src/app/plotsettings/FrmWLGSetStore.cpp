// New, the axis captions, field corrections, and the two directions between
// the window and SeriesPlotSettings (store and fill).
#include "plotsettings/FrmWLGSet.h"

#include "state/CommonState.h"
#include "common/Numbers.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <algorithm>

using namespace SeriesPlotInput;

namespace {

// Prefix of the window title, also used as the caption of the refusal message box.
const QString Title = QStringLiteral("作図書式設定");

// The 16-bit whole numbers of the settings (margins, widths).
int WholeNumber(const QString& text) {
    // The text's value goes through RoundHalfEven and is then clamped into -32768..32767, so a
    // value such as 40000 is stored as 32767.
    return int(std::clamp(RoundHalfEven(ValueOf(text)), -32768.0, 32767.0));
}

// Fractional settings keep only single precision.
float Single(const QString& text) {
    return float(ValueOf(text));
}

} // namespace

// An empty path marks the window as holding new data and puts 新規データ in the title instead of a
// path.
void FrmWLGSet::SetCaption(const QString& path) {
    newData_ = path.isEmpty();
    setWindowTitle(Title + QStringLiteral(" - ") +
                   (newData_ ? QStringLiteral("新規データ") : path));
}

void FrmWLGSet::NewData() {
    // The flag is saved and restored rather than cleared, so a call made while already filling
    // leaves it set afterwards.
    const bool wasFilling = filling_;
    filling_ = true;
    const QStringList ticks = {QStringLiteral("1"),  QStringLiteral("2"),  QStringLiteral("5"),
                               QStringLiteral("10"), QStringLiteral("20"), QStringLiteral("50"),
                               QStringLiteral("100")};
    const QString tickDefaults[] = {QStringLiteral("10"), QStringLiteral("1"), QStringLiteral("5")};
    // The three tick-step combos get the same 1 to 100 choices, with defaults 10, 1 and 5. The
    // fourth combo lists the number formats from the shared style tables and starts at "0".
    for (int i = 0; i < 3; ++i) {
        CmbMemori_[i]->clear();
        CmbMemori_[i]->addItems(ticks);
        CmbMemori_[i]->setEditText(tickDefaults[i]);
    }
    CmbMemori_[3]->clear();
    for (const QString& format : state_.Styles.NumberFormats)
        CmbMemori_[3]->addItem(format);
    CmbMemori_[3]->setEditText(QStringLiteral("0"));

    SetCaption(QString());
    for (QLineEdit* empty : {TxbChikumei_, TxbYname_, TxbYunit_, TxtRainData_})
        empty->clear();
    ZuBan1_->clear();
    OptYjiku_[0]->setChecked(true);
    ChkZeroExst_->setChecked(false);
    TxbYhani_[0]->setText(QStringLiteral("0"));
    TxbYhani_[1]->setText(QStringLiteral("0"));
    TxbYScl_->setText(QStringLiteral("10"));
    WakuNen_[0]->setText(QStringLiteral("2000"));
    WakuTuki_[0]->setText(QStringLiteral("1"));
    WakuNen_[1]->setText(QStringLiteral("2000"));
    WakuTuki_[1]->setText(QStringLiteral("2"));
    TxbScl_->setText(QStringLiteral("1"));
    LftMgn_->setText(QStringLiteral("30"));
    BtmMgn_->setText(QStringLiteral("20"));
    ChkZuIchi_->setChecked(true);
    WZuFSize_->setText(QStringLiteral("20"));
    OptHanrei_[3]->setChecked(true);
    // Runs after the unit box and the axis choice are reset, so the captions follow the new
    // values.
    UpdateAxisLabels();

    rows_ = SeriesPlotSettings::DefaultRows();
    {
        // Both radio buttons of the pair are blocked so that selecting the first fires no toggle
        // handler while rows_ is being replaced. ShowPage(0) then shows the first page directly.
        const QSignalBlocker blocker(OptNoChg_[0]);
        const QSignalBlocker blocker1(OptNoChg_[1]);
        OptNoChg_[0]->setChecked(true);
    }
    ShowPage(0);
    CmdFsansyo_->setEnabled(false);
    filling_ = wasFilling;
    // Collect runs after the flag is restored and all defaults are in place, and its result is
    // kept as the saved state.
    saved_ = Collect();
}

void FrmWLGSet::UpdateAxisLabels() {
    const QString unit = TxbYunit_->text();
    const AxisCaptions captions = AxisCaptionsFor(OptYjiku_[1]->isChecked(), unit);
    for (QLabel* label : rangeUnit_)
        label->setText(unit);
    scaleLine_->setText(captions.ScaleLine);
    for (QLabel* label : tickUnit_)
        label->setText(captions.TickUnit);
    ChkZeroExst_->setEnabled(captions.ZeroBoxEnabled);
}

// TakeShownStyles runs first, so edits in the file rows now on screen reach rows_ before rows_ is
// copied into SeriesRow at the end.
SeriesPlotSettings FrmWLGSet::Collect() {
    TakeShownStyles();
    SeriesPlotSettings s;
    s.AreaName = TxbChikumei_->text();
    // The first axis button stores 0, which is linear. The second stores 1, the log axis that
    // UpdateAxisLabels and CorrectField test for.
    s.LogAxis = OptYjiku_[0]->isChecked() ? 0 : 1;
    s.ZeroPresent = ChkZeroExst_->isChecked() ? 1 : 0;
    s.YName = TxbYname_->text();
    s.YUnit = TxbYunit_->text();
    s.YTop = Single(TxbYhani_[0]->text());
    s.YBottom = Single(TxbYhani_[1]->text());
    s.YMmPerUnit = Single(TxbYScl_->text());
    for (int i = 0; i < 3; ++i)
        s.YTicks[std::size_t(i)] = Single(CmbMemori_[i]->currentText());
    s.YFormat = CmbMemori_[3]->currentText();
    s.FrameStart = FrameStartOf(WakuNen_[0]->text(), WakuTuki_[0]->text());
    s.FrameEnd = FrameEndOf(WakuNen_[1]->text(), WakuTuki_[1]->text());
    s.MmPerDay = Single(TxbScl_->text());
    s.LeftMargin = WholeNumber(LftMgn_->text());
    s.BottomMargin = WholeNumber(BtmMgn_->text());
    // checkedId gives -1 when no legend button is checked, and that case is stored as position 0.
    s.LegendPos = std::max(legendGroup_->checkedId(), 0);
    s.LegendInRow = ChkHretu_->isChecked() ? 1 : 0;
    s.RainFile = TxtRainData_->text();
    s.RainDraw = ChkRainDrw_->isChecked() ? 1 : 0;
    // The box holds bare line feeds; the figure name keeps the CR LF of the file.
    s.FigureName = ZuBan1_->toPlainText().replace(u'\n', QStringLiteral("\r\n"));
    s.FigureNameAbove = ChkZuIchi_->isChecked() ? 1 : 0;
    s.FigureNameSize = Single(WZuFSize_->text());
    s.SeriesRow = rows_;
    return s;
}

// The settings are returned only when CheckDrawable refuses nothing. Otherwise its message is
// shown in a modal box named RefusalBox, focus moves to the field it names, and nullopt is
// returned with state_ left unchanged.
std::optional<SeriesPlotSettings> FrmWLGSet::StoreChecked() {
    SeriesPlotSettings s = Collect();
    if (const std::optional<Refusal> refusal = CheckDrawable(s)) {
        QMessageBox box(QMessageBox::NoIcon, Title, refusal->Message, QMessageBox::Ok, this);
        box.setObjectName(QStringLiteral("RefusalBox"));
        box.exec();
        FocusField(RefusedField(refusal->Where));
        return std::nullopt;
    }
    return s;
}

// Nothing is checked here; StoreChecked is the path that checks. Besides storing the settings,
// this sets Draw on the series panel's row style.
void FrmWLGSet::Commit(const SeriesPlotSettings& settings) {
    state_.SeriesPlot = settings;
    state_.RowStyles[SeriesPanelRow].Draw = 1; // the time-series graph is to be drawn
}

// Works as the reverse of Collect. The filling flag is kept set across the whole fill, as in
// NewData.
void FrmWLGSet::Fill() {
    const bool wasFilling = filling_;
    filling_ = true;
    const SeriesPlotSettings& s = state_.SeriesPlot;
    TxbChikumei_->setText(s.AreaName);
    // Any nonzero LogAxis selects the log button.
    OptYjiku_[s.LogAxis != 0 ? 1 : 0]->setChecked(true);
    ChkZeroExst_->setChecked(s.ZeroPresent != 0);
    TxbYname_->setText(s.YName);
    TxbYunit_->setText(s.YUnit);
    TxbYhani_[0]->setText(PlainNumber(s.YTop));
    TxbYhani_[1]->setText(PlainNumber(s.YBottom));
    TxbYScl_->setText(PlainNumber(s.YMmPerUnit));
    for (int i = 0; i < 3; ++i)
        CmbMemori_[i]->setEditText(PlainNumber(s.YTicks[std::size_t(i)]));
    CmbMemori_[3]->setEditText(s.YFormat);
    const YearMonth first = FirstMonthOf(s.FrameStart);
    const YearMonth last = LastMonthOf(s.FrameEnd);
    WakuNen_[0]->setText(QString::number(first.Year));
    WakuTuki_[0]->setText(QString::number(first.Month));
    WakuNen_[1]->setText(QString::number(last.Year));
    WakuTuki_[1]->setText(QString::number(last.Month));
    TxbScl_->setText(PlainNumber(s.MmPerDay));
    LftMgn_->setText(QString::number(s.LeftMargin));
    BtmMgn_->setText(QString::number(s.BottomMargin));
    // A legend position outside 0..4 selects the button for position 4; for example, a stored 7 is
    // shown as 4.
    OptHanrei_[s.LegendPos >= 0 && s.LegendPos <= 4 ? s.LegendPos : 4]->setChecked(true);
    ChkHretu_->setChecked(s.LegendInRow != 0);
    TxtRainData_->setText(s.RainFile);
    ChkRainDrw_->setChecked(s.RainDraw != 0);
    QString name = s.FigureName;
    // CR LF pairs become bare line feeds for the text box, and Collect turns them back.
    ZuBan1_->setPlainText(name.replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    ChkZuIchi_->setChecked(s.FigureNameAbove != 0);
    // A figure name size of 0 or less is shown as 20, the NewData default.
    WZuFSize_->setText(FormatNumber(s.FigureNameSize > 0 ? s.FigureNameSize : 20, u"0"));
    UpdateAxisLabels();

    rows_ = s.SeriesRow;
    {
        // Blocked for the same reason as in NewData, while rows_ takes the stored rows.
        const QSignalBlocker blocker(OptNoChg_[0]);
        const QSignalBlocker blocker1(OptNoChg_[1]);
        OptNoChg_[0]->setChecked(true);
    }
    ShowPage(0);
    filling_ = wasFilling;
}

// Called with the widget that focus has left, and returns after the first match. A box's text is
// rewritten only when its rule changes it, so an unchanged box is left as it was. A widget that
// matches no case is ignored.
void FrmWLGSet::CorrectField(QWidget* field) {
    auto correct = [](QLineEdit* edit, QString (*rule)(QStringView)) {
        const QString corrected = rule(edit->text());
        if (corrected != edit->text()) edit->setText(corrected);
    };
    for (int i = 0; i < 2; ++i) {
        if (field == WakuNen_[i]) return correct(WakuNen_[i], CorrectFrameYear);
        if (field == WakuTuki_[i]) return correct(WakuTuki_[i], CorrectFrameMonth);
        // The range boxes are corrected only while the log axis is chosen; on a linear axis their
        // text is left as typed.
        if (field == TxbYhani_[i]) {
            if (OptYjiku_[1]->isChecked())
                CorrectLogRangeAfterLeaving(i == 0 ? RangeBox::Top : RangeBox::Bottom);
            return;
        }
    }
    if (field == BtmMgn_) return correct(BtmMgn_, CorrectBottomMargin);
    if (field == LftMgn_) return correct(LftMgn_, FormatWhole);
    if (field == TxbScl_) return correct(TxbScl_, FormatMmPerDay);
    // Leaving the unit box refreshes every caption that repeats the unit.
    if (field == TxbYunit_) return UpdateAxisLabels();
    // The width and mark-size boxes of each file row have their own rules.
    for (const FileRow& row : fileRows_) {
        if (field == row.TxtFutosa) return correct(row.TxtFutosa, FormatWhole);
        if (field == row.TxtOkisa) return correct(row.TxtOkisa, FormatMarkSize);
    }
}

void FrmWLGSet::CorrectLogRangeAfterLeaving(RangeBox left) {
    // Both range texts go to CorrectLogRange together with the box just left. Only texts it
    // changed are written back, and focus moves to the box it names, if it names one.
    const LogRange range = CorrectLogRange(TxbYhani_[0]->text(), TxbYhani_[1]->text(), left);
    if (range.Top != TxbYhani_[0]->text()) TxbYhani_[0]->setText(range.Top);
    if (range.Bottom != TxbYhani_[1]->text()) TxbYhani_[1]->setText(range.Bottom);
    if (range.Focus) FocusField(TxbYhani_[*range.Focus == RangeBox::Top ? 0 : 1]);
}
