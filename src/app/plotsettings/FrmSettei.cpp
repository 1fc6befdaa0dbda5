/*
 * Edits the plot format settings of a gauge job in a modal window. The constructor shows the
 * snapshot that OpenGaugeSettings returns into opened_, and only afterwards connects the field
 * handlers. Most fields are read back only at OK: Confirm reads every control into a
 * GaugeSettingsFields, checks it with CheckGaugeSettings and passes it to StoreGaugeSettings. The
 * date choices and the plotting interval instead write to state_.GaugePlot as they change. Leaving
 * a field through FormKeyboard reformats or corrects its text, and each style row redraws its
 * sample whenever one of its controls changes.
 */
#include "plotsettings/FrmSettei.h"

#include "state/CommonState.h"
#include "common/FormKeyboard.h"
#include "common/FormWidgets.h"
#include "common/Numbers.h"
#include "plotsettings/FrmClm.h"
#include "plotsettings/GaugeSettingsRules.h"
#include "plotsettings/RowStyleSample.h"
#include "plotsettings/SettingsNumbers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

// Used both as the window title and as the title of the fault box in Confirm.
const QString Title = QStringLiteral("作図書式設定");

// Formats the leading number of a box's text with a mask.
void Reformat(QLineEdit* box, QStringView mask) {
    box->setText(FormatNumber(ValueOf(box->text()), mask));
}

} // namespace

FrmSettei::FrmSettei(CommonState& state, QWidget* parent)
    : QDialog(parent), state_(state), opened_(OpenGaugeSettings(state)) {
    setObjectName(QStringLiteral("FrmSettei"));
    setWindowTitle(Title);
    setModal(true);
    keys_ = new FormKeyboard(this);
    BuildControls();
    BuildLayout();
    BuildKeyboard();
    // ConnectFields runs after ShowFields, so the first fill of the boxes reaches no handler.
    ShowFields(opened_.Fields);
    ConnectFields();
}

FrmSettei::~FrmSettei() {
    delete keys_; // no field corrections while the fields go
}
void FrmSettei::ConnectFields() {
    for (int i = 0; i < 3; ++i) {
        keys_->OnLeave(TxtDrNo_[i], [this, i] { DateNumberLeft(i); });
        // Leaving the date list passes -1, meaning no item was picked, while activated passes the
        // picked index, so a drop-down choice and typed text take different paths in DateListLeft.
        keys_->OnLeave(CmbDrNo_[i], [this, i] { DateListLeft(i, -1); });
        connect(CmbDrNo_[i], &QComboBox::activated, this,
                [this, i](int index) { DateListLeft(i, index); });
    }
    for (int i = 0; i < 2; ++i) {
        QLineEdit* year = WakuNen_[i];
        QLineEdit* month = WakuTuki_[i];
        // On leaving, the year and month boxes are replaced by the corrected whole number.
        keys_->OnLeave(year, [year] {
            year->setText(QString::number(CorrectFrameYear(ValueOf(year->text()))));
        });
        keys_->OnLeave(month, [month] {
            month->setText(QString::number(CorrectFrameMonth(ValueOf(month->text()))));
        });
    }
    // The interval is checked on every keystroke, not when the box is left.
    connect(TxbMabiki_, &QLineEdit::textChanged, this, [this] { IntervalChanged(); });
    keys_->OnLeave(BtmMgn_, [this] { BottomMarginLeft(); });
    connect(ChkZuIchi_, &QCheckBox::clicked, this, [this](bool on) { NameAboveClicked(on); });
    keys_->OnLeave(LftMgn_, [this] { Reformat(LftMgn_, u"0"); });
    keys_->OnLeave(TxbScl_[0], [this] { Reformat(TxbScl_[0], u"0.0"); });
    keys_->OnLeave(TxbScl_[1], [this] { Reformat(TxbScl_[1], u"0.00"); });
    for (QLineEdit* depth : SkSindo_)
        keys_->OnLeave(depth, [depth] { Reformat(depth, u"0.00"); });

    for (int r = 0; r < StyleRows; ++r) {
        QLineEdit* width = TxtFutosa_[r];
        QLineEdit* size = TxtOkisa_[r];
        keys_->OnLeave(width, [width] { Reformat(width, u"0"); });
        keys_->OnLeave(size, [size] { Reformat(size, u"0.0"); });
        // Any change to a row's line style, color, mark, width or mark size redraws that row's
        // sample.
        for (QComboBox* list : {CmbSensyu_[r], CmbColor_[r], CmbMark_[r]})
            connect(list, &QComboBox::currentIndexChanged, this, [this, r] { UpdateSample(r); });
        for (QLineEdit* box : {width, size})
            connect(box, &QLineEdit::textChanged, this, [this, r] { UpdateSample(r); });
    }

    connect(CmdKeiji_, &QPushButton::clicked, this,
            [this] { Browse(TxbKeijiFile_, QStringLiteral("時系列図化ファイル (*.OGF)")); });
    connect(CmdRDF_, &QPushButton::clicked, this,
            [this] { Browse(TxtRainData_, QStringLiteral("降水量ファイル (*.RDF)")); });
    connect(CmdChisou_, &QPushButton::clicked, this,
            [this] { Browse(TxbChisou_, QStringLiteral("地層区分ファイル (*.CLM)")); });
    connect(CmdChisEdt_, &QPushButton::clicked, this, [this] { OpenStratumEditor(); });
    connect(CmdOK_, &QPushButton::clicked, this, [this] { Confirm(); });
    connect(CmdCansel_, &QPushButton::clicked, this, &QDialog::reject);
}

void FrmSettei::ShowFields(const GaugeSettingsFields& f) {
    // loading_ stops IntervalChanged from acting on the interval box while it is filled.
    loading_ = true;
    for (int i = 0; i < 3; ++i) {
        // acceptedNumber_ and shownDate_ record what is shown, so a refused entry can later be put
        // back and an untouched list can be skipped.
        acceptedNumber_[i] = WholeNumberOfText(f.DateNumber[i]);
        TxtDrNo_[i]->setText(f.DateNumber[i]);
        shownDate_[i] = f.DateText[i];
        // findText gives -1 for a date that is not in the list, which clears the selection, and
        // setEditText then shows the text anyway.
        CmbDrNo_[i]->setCurrentIndex(CmbDrNo_[i]->findText(f.DateText[i]));
        CmbDrNo_[i]->setEditText(f.DateText[i]);
    }
    for (int i = 0; i < 2; ++i) {
        WakuNen_[i]->setText(f.FrameYear[i]);
        WakuTuki_[i]->setText(f.FrameMonth[i]);
    }
    TxbMabiki_->setText(f.EveryNth);
    CmbScl_->setEditText(f.DepthScale);
    TxbScl_[0]->setText(f.ChangeScale);
    TxbScl_[1]->setText(f.MmPerDay);
    LftMgn_->setText(f.LeftMargin);
    BtmMgn_->setText(f.BottomMargin);
    for (int i = 0; i < 2; ++i)
        SkSindo_[i]->setText(f.Depth[i]);
    for (int i = 0; i < 3; ++i)
        CmbMemori_[i]->setEditText(f.Ticks[i]);
    for (int r = 0; r < StyleRows; ++r) {
        const GaugeRowFields& row = f.Rows[r];
        CmbSensyu_[r]->setCurrentIndex(row.LineStyle);
        CmbColor_[r]->setCurrentIndex(row.ColorIndex);
        TxtFutosa_[r]->setText(row.Width);
        CmbMark_[r]->setCurrentIndex(CmbMark_[r]->findText(row.Mark));
        TxtOkisa_[r]->setText(row.MarkSize);
        ChkSakuzu_[r]->setChecked(row.Draw);
        UpdateSample(r);
    }
    for (int i = 0; i < 2; ++i)
        TxtKyotyo_[i]->setText(f.Emphasis[i]);
    TxbKeijiFile_->setText(f.SeriesFile);
    // ChkSakuzu_[6] holds the series file's draw choice, not a style row's.
    ChkSakuzu_[6]->setChecked(f.SeriesDraw);
    TxtRainData_->setText(f.RainFile);
    ChkRainDrw_->setChecked(f.RainDraw);
    TxbChisou_->setText(f.StratumFile);
    ChkChisou_->setChecked(f.StratumDraw);
    ZuBan1_->setPlainText(f.FigureName);
    ChkZuIchi_->setChecked(f.FigureNameAbove);
    loading_ = false;
}

GaugeSettingsFields FrmSettei::ReadFields() const {
    GaugeSettingsFields f;
    for (int i = 0; i < 3; ++i) {
        f.DateNumber[i] = TxtDrNo_[i]->text();
        f.DateText[i] = CmbDrNo_[i]->currentText();
        f.Ticks[i] = CmbMemori_[i]->currentText();
    }
    for (int i = 0; i < 2; ++i) {
        f.FrameYear[i] = WakuNen_[i]->text();
        f.FrameMonth[i] = WakuTuki_[i]->text();
        f.Depth[i] = SkSindo_[i]->text();
        f.Emphasis[i] = TxtKyotyo_[i]->text();
    }
    f.EveryNth = TxbMabiki_->text();
    f.DepthScale = CmbScl_->currentText();
    f.ChangeScale = TxbScl_[0]->text();
    f.MmPerDay = TxbScl_[1]->text();
    f.LeftMargin = LftMgn_->text();
    f.BottomMargin = BtmMgn_->text();
    for (int r = 0; r < StyleRows; ++r) {
        GaugeRowFields& row = f.Rows[r];
        row.LineStyle = CmbSensyu_[r]->currentIndex();
        row.ColorIndex = CmbColor_[r]->currentIndex();
        row.Width = TxtFutosa_[r]->text();
        // A mark with no list item selected is read as empty, whatever text the list shows.
        row.Mark = CmbMark_[r]->currentIndex() >= 0 ? CmbMark_[r]->currentText() : QString();
        row.MarkSize = TxtOkisa_[r]->text();
        row.Draw = ChkSakuzu_[r]->isChecked();
    }
    f.SeriesFile = TxbKeijiFile_->text();
    f.SeriesDraw = ChkSakuzu_[6]->isChecked();
    f.RainFile = TxtRainData_->text();
    f.RainDraw = ChkRainDrw_->isChecked();
    f.StratumFile = TxbChisou_->text();
    f.StratumDraw = ChkChisou_->isChecked();
    f.FigureName = ZuBan1_->toPlainText();
    f.FigureNameAbove = ChkZuIchi_->isChecked();
    return f;
}

// Starts from the row's style as opened and takes a list value only when an item is selected.
// Width and mark size always come from the boxes.
RowStyle FrmSettei::RowStyleShown(int r) const {
    RowStyle s = opened_.Rows[std::size_t(r)];
    if (CmbSensyu_[r]->currentIndex() >= 0) s.LineStyle = CmbSensyu_[r]->currentIndex();
    if (CmbColor_[r]->currentIndex() >= 0) s.ColorIndex = CmbColor_[r]->currentIndex();
    if (CmbMark_[r]->currentIndex() >= 0) s.Mark = CmbMark_[r]->currentText();
    s.Width = WholeNumberOfText(TxtFutosa_[r]->text());
    s.MarkSize = SingleOf(ValueOf(TxtOkisa_[r]->text()));
    return s;
}

void FrmSettei::UpdateSample(int row) {
    PicSampl_[row]->SetStyle(RowStyleShown(row));
}

// Shows a date number together with its date text and records both as the accepted state.
void FrmSettei::ShowDateNumber(int i, int number) {
    acceptedNumber_[i] = number;
    TxtDrNo_[i]->setText(QString::number(number));
    const QString date = DateTextOfNumber(state_.GaugeData, number);
    shownDate_[i] = date;
    CmbDrNo_[i]->setCurrentIndex(CmbDrNo_[i]->findText(date));
    CmbDrNo_[i]->setEditText(date);
}

void FrmSettei::DateNumberLeft(int i) {
    const QString text = TxtDrNo_[i]->text().trimmed();
    const std::optional<double> typed = ParseNumber(text);
    // Text that is not a number becomes -1 and is refused. With DateCount 40, typing 41 puts the
    // previous number back and typing 40 is accepted; 0 passes the check. Unlike a list choice,
    // this does not write state_.GaugePlot.DateNo.
    const int number = typed ? WholeNumberOf(*typed) : -1;
    // A number without a measurement is refused: the box goes back to the last one.
    if (number < 0 || number > state_.GaugeData.DateCount)
        ShowDateNumber(i, acceptedNumber_[i]);
    else
        ShowDateNumber(i, number);
}

void FrmSettei::DateListLeft(int i, int chosenIndex) {
    QComboBox* list = CmbDrNo_[i];
    const QString text = list->currentText();
    if (chosenIndex < 0 && text == shownDate_[i]) return; // left as the window showed it
    std::optional<int> number;
    // A picked item whose text still matches gives its position plus one, so the first item is
    // date 1; any other text is looked up by DateNumberOfText.
    if (chosenIndex >= 0 && list->itemText(chosenIndex) == text)
        number = chosenIndex + 1;
    else
        number = DateNumberOfText(state_.GaugeData, text);
    // Text that matches no date puts back the last accepted number.
    if (!number) {
        ShowDateNumber(i, acceptedNumber_[i]);
        return;
    }
    // A date chosen in a list takes effect at once, OK or not.
    state_.GaugePlot.DateNo[std::size_t(i)] = *number;
    ShowDateNumber(i, *number);
}

void FrmSettei::IntervalChanged() {
    if (loading_) return;
    // Text that AcceptedEveryNth refuses stores 1.
    const std::optional<int> n = AcceptedEveryNth(TxbMabiki_->text(), state_.GaugeData.DateCount);
    // The interval takes effect at once, OK or not.
    state_.GaugePlot.EveryNth = n.value_or(1);
    // The box is reset to "1" only when it does not already show "1", so a refused "1" is left
    // alone rather than set again.
    if (!n && TxbMabiki_->text() != QStringLiteral("1")) {
        TxbMabiki_->setText(QStringLiteral("1"));
        TxbMabiki_->selectAll(); // the next key typed replaces it
    }
}

// The margin is replaced by the corrected value. setChecked does not emit clicked, so
// NameAboveClicked does not run from here.
void FrmSettei::BottomMarginLeft() {
    const BottomMarginCorrection c = CorrectBottomMargin(ValueOf(BtmMgn_->text()));
    BtmMgn_->setText(QString::number(c.Margin));
    if (c.NameAbove) ChkZuIchi_->setChecked(true);
}

// Only unchecking can change the margin: a margin below NameBelowMargin is raised to it. Checking
// the box changes nothing.
void FrmSettei::NameAboveClicked(bool checked) {
    // Below the figure the name needs its room in the bottom margin.
    if (!checked && WholeNumberOfText(BtmMgn_->text()) < NameBelowMargin)
        BtmMgn_->setText(QString::number(NameBelowMargin));
}

void FrmSettei::Browse(QLineEdit* box, const QString& filter) {
    PathRequest request;
    request.Parent = this;
    request.Title = FileDialogTitle(false);
    request.Filters = {filter, QStringLiteral("すべてのファイル (*.*)")};
    request.Start = box->text();
    const QString path = AskPath(request);
    // A cancelled dialog returns an empty path and leaves the box as it was.
    if (path.isEmpty()) return;
    box->setText(path);
    box->setFocus(Qt::OtherFocusReason);
}

void FrmSettei::OpenStratumEditor() {
    const QString before = state_.GaugePlot.StratumFile;
    // The editor runs modally on the stack, edits state_ directly and uses the same AskPath as
    // this window.
    FrmClm editor(state_, this);
    editor.AskPath = AskPath;
    editor.exec();
    // A file opened, saved or cleared in the editor is the one this window names
    // from now on; OK would otherwise name the former file again, and the next
    // save of the gauge data would write the edited table into that file.
    if (state_.GaugePlot.StratumFile != before) TxbChisou_->setText(state_.GaugePlot.StratumFile);
}

void FrmSettei::Confirm() {
    // The field being edited is corrected as if it had been left.
    if (QWidget* focused = focusWidget()) focused->clearFocus();
    const GaugeSettingsFields fields = ReadFields();
    // The job kind goes through InstrumentIndex before the check.
    if (const auto fault = CheckGaugeSettings(fields, InstrumentIndex(state_.JobKind))) {
        QMessageBox box(QMessageBox::Information, Title, fault->Message, QMessageBox::Ok, this);
        box.setObjectName(QStringLiteral("SettingsFaultBox"));
        box.exec();
        // By default the fault's Index picks a tick list, but the depth-scale and change-scale
        // faults point to their own boxes instead.
        QWidget* field = CmbMemori_[std::size_t(fault->Index)];
        if (fault->Which == GaugeSettingsFault::Field::DepthScale) field = CmbScl_;
        if (fault->Which == GaugeSettingsFault::Field::ChangeScale) field = TxbScl_[0];
        field->setFocus(Qt::OtherFocusReason);
        return;
    }
    // Only a passing check stores; after a fault the window stays open, and only what the date
    // lists and the interval have already written is kept.
    StoreGaugeSettings(opened_, fields, state_);
    accept();
}
