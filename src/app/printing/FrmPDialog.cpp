/*
 * Edits the printer choice in CommonState through a modal dialog. The constructor builds the
 * widgets, and then Open fills them: first from the printer that SelectPrinter makes current, then
 * from the remembered choice. The dialog keeps its own working values (paper size code, bin code,
 * orientation and the copies text), which the user's actions change and which OK gathers into a
 * new PrinterChoice. Choosing a name in the printer list replaces state_.ActivePrinter at once,
 * but state_.Printer changes only on OK, or is put back on Cancel or Esc. Both of those set
 * PrinterWindowAnswered to 1, which Open had set to 0.
 */
#include "printing/FrmPDialog.h"

#include "state/CommonState.h"
#include "common/FormWidgets.h"
#include "common/Numbers.h"
#include "printing/PaperCodes.h"
#include "render/SystemPrinters.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// 1/1440 inch at the screen's 96 dots per inch.
constexpr int TwipsPerPixel = 15;

// Integer division truncates each value, so 620 twips gives 41 pixels and 1300 gives 86.
QRect TwipsRect(int left, int top, int width, int height) {
    return QRect(left / TwipsPerPixel, top / TwipsPerPixel, width / TwipsPerPixel,
                 height / TwipsPerPixel);
}

// Yields 0 for any value outside 1 to 999 after rounding half to even, so callers treat 0 as no
// usable count: "2.5" gives 2, "3.5" gives 4, "0.4" gives 0, and "999.5" rounds to 1000 and gives
// 0.
int RoundedCopies(const QString& text) {
    const double value = RoundHalfEven(ValueOf(text));
    return value >= 1 && value <= 999 ? int(value) : 0;
}

} // namespace

// Delegates with the list QueryPrinters returns, so both constructors share one set-up path.
FrmPDialog::FrmPDialog(CommonState& state, QWidget* parent)
    : FrmPDialog(state, QueryPrinters(), parent) {}

FrmPDialog::FrmPDialog(CommonState& state, PrinterList printers, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::WindowSystemMenuHint),
      state_(state), printers_(std::move(printers)) {
    setObjectName(QStringLiteral("FrmPDialog"));
    setWindowTitle(QStringLiteral("プリンタ設定"));
    setModal(true);
    // BuildControls must run first because Open writes into the widgets it creates.
    BuildControls();
    Open();
}

void FrmPDialog::BuildControls() {
    auto label = [this](const QString& text, QWidget* buddy) {
        return BuddyCaption(this, text, buddy);
    };

    auto* printerFrame = new QGroupBox(QStringLiteral("プリンタ"), this);
    CmbPrName_ = new QComboBox(printerFrame);
    CmbPrName_->setObjectName(QStringLiteral("CmbPrName"));
    CmbPrName_->setMinimumWidth(300);
    LblSyurui_ = new QLabel(QStringLiteral("種類："), printerFrame);
    LblSyurui_->setObjectName(QStringLiteral("LblSyurui"));
    LblBasyo_ = new QLabel(QStringLiteral("場所："), printerFrame);
    LblBasyo_->setObjectName(QStringLiteral("LblBasyo"));
    LblJyotai_ = new QLabel(QStringLiteral("状態："), printerFrame);
    LblJyotai_->setObjectName(QStringLiteral("LblJyotai"));
    auto* printerGrid = new QGridLayout(printerFrame);
    printerGrid->addWidget(label(QStringLiteral("名前(&N):"), CmbPrName_), 0, 0);
    printerGrid->addWidget(CmbPrName_, 0, 1);
    printerGrid->addWidget(LblSyurui_, 1, 1);
    printerGrid->addWidget(LblJyotai_, 2, 1);
    printerGrid->addWidget(LblBasyo_, 3, 1);

    auto* paperFrame = new QGroupBox(QStringLiteral("用紙"), this);
    CmbPSize_ = new QComboBox(paperFrame);
    CmbPSize_->setObjectName(QStringLiteral("CmbPSize"));
    CmbKyushi_ = new QComboBox(paperFrame);
    CmbKyushi_->setObjectName(QStringLiteral("CmbKyushi"));
    // Each item carries its paper code as data; ShowPaper later selects items by that data, not by
    // their text.
    for (const PaperCodeText& e : PaperSizeTexts())
        CmbPSize_->addItem(e.Text, e.Code);
    for (const PaperCodeText& e : PaperBinTexts())
        CmbKyushi_->addItem(e.Text, e.Code);
    TxbBusu_ = new QLineEdit(paperFrame);
    TxbBusu_->setObjectName(QStringLiteral("TxbBusu"));
    TxbBusu_->setFixedWidth(50);
    TxbBusu_->setAlignment(Qt::AlignRight);
    SelectOnEntry(TxbBusu_); // typed copies replace the number shown
    TxbBusu_->installEventFilter(this);
    // The scroll bar mirrors the copies box over the same 1 to 999 range, one step per click.
    VScroll1_ = new QScrollBar(Qt::Vertical, paperFrame);
    VScroll1_->setObjectName(QStringLiteral("VScroll1"));
    VScroll1_->setRange(1, 999);
    VScroll1_->setPageStep(1);
    VScroll1_->setInvertedAppearance(true); // the upper arrow counts up
    VScroll1_->setInvertedControls(true);
    VScroll1_->setFixedSize(16, TxbBusu_->sizeHint().height());
    auto* copiesRow = new QHBoxLayout;
    copiesRow->addWidget(TxbBusu_);
    copiesRow->addWidget(VScroll1_);
    copiesRow->addWidget(new QLabel(QStringLiteral("部 (1-999)"), paperFrame));
    copiesRow->addStretch(1);
    auto* paperGrid = new QGridLayout(paperFrame);
    paperGrid->addWidget(label(QStringLiteral("サイズ(&Z):"), CmbPSize_), 0, 0);
    paperGrid->addWidget(CmbPSize_, 0, 1);
    paperGrid->addWidget(label(QStringLiteral("給紙方法(&S):"), CmbKyushi_), 1, 0);
    paperGrid->addWidget(CmbKyushi_, 1, 1);
    paperGrid->addWidget(label(QStringLiteral("部数(&C)"), TxbBusu_), 2, 0);
    paperGrid->addLayout(copiesRow, 2, 1);

    auto* orientationFrame = new QGroupBox(QStringLiteral("印刷の向き"), this);
    OptPOri_[0] = new QRadioButton(QStringLiteral("縦(&P)"), orientationFrame);
    OptPOri_[1] = new QRadioButton(QStringLiteral("横(&L)"), orientationFrame);
    for (int i = 0; i < 2; ++i)
        OptPOri_[std::size_t(i)]->setObjectName(QStringLiteral("OptPOri[%1]").arg(i));
    // The sample sits at fixed places inside its frame, as a page would.
    auto* sampleArea = new QWidget(orientationFrame);
    sampleArea->setFixedSize(TwipsRect(0, 0, 1300, 1200).size());
    LblPOri_ = new QLabel(QStringLiteral("A"), sampleArea);
    LblPOri_->setObjectName(QStringLiteral("LblPOri"));
    LblPOri_->setFrameShape(QFrame::Box);
    LblPOri_->setAlignment(Qt::AlignCenter);
    LblPOri_->setAutoFillBackground(true);
    LblPOri_->setStyleSheet(
        QStringLiteral("QLabel { background: white; border: 1px solid black; }"));
    QFont times(QStringLiteral("Times New Roman"));
    times.setPointSizeF(18);
    LblPOri_->setFont(times);
    auto* orientationRow = new QHBoxLayout(orientationFrame);
    auto* options = new QVBoxLayout;
    options->addWidget(OptPOri_[0]);
    options->addWidget(OptPOri_[1]);
    options->addStretch(1);
    orientationRow->addLayout(options);
    orientationRow->addWidget(sampleArea);

    auto* ok = new QPushButton(QStringLiteral("Ｏ　Ｋ (&O)"), this);
    ok->setObjectName(QStringLiteral("CmdOK"));
    auto* cancel = new QPushButton(QStringLiteral("キャンセル(&Q)"), this);
    cancel->setObjectName(QStringLiteral("CmdCancel"));
    ok->setDefault(true);
    cancel->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);

    auto* lower = new QHBoxLayout;
    lower->addWidget(paperFrame, 1);
    lower->addWidget(orientationFrame);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(printerFrame);
    layout->addLayout(lower);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    QWidget::setTabOrder(CmbPrName_, CmbPSize_);
    QWidget::setTabOrder(CmbPSize_, CmbKyushi_);
    QWidget::setTabOrder(CmbKyushi_, TxbBusu_);
    QWidget::setTabOrder(TxbBusu_, VScroll1_);
    QWidget::setTabOrder(VScroll1_, OptPOri_[0]);
    QWidget::setTabOrder(OptPOri_[0], OptPOri_[1]);
    QWidget::setTabOrder(OptPOri_[1], ok);
    QWidget::setTabOrder(ok, cancel);

    // QComboBox::activated fires only for the user's choices, so the setCurrentIndex calls in Open
    // and ShowPaper never reach these handlers.
    connect(CmbPrName_, &QComboBox::activated, this,
            [this](int index) { PrinterChosen(CmbPrName_->itemText(index)); });
    connect(CmbPSize_, &QComboBox::activated, this, [this](int index) {
        // A text without a known code (0) leaves the working size code as it was; the bin handler
        // below does the same for the bin.
        if (const int code = PaperSizeOfText(CmbPSize_->itemText(index))) sizeCode_ = code;
    });
    connect(CmbKyushi_, &QComboBox::activated, this, [this](int index) {
        if (const int code = PaperBinOfText(CmbKyushi_->itemText(index))) binCode_ = code;
    });
    connect(TxbBusu_, &QLineEdit::textChanged, this, &FrmPDialog::CopiesTextChanged);
    connect(VScroll1_, &QScrollBar::valueChanged, this, [this](int value) {
        // The text is replaced only when it does not already round to the new value, so "2.4"
        // stays while the bar reads 2; CopiesTextChanged blocks the bar's signals, so the two
        // never feed each other.
        if (RoundedCopies(TxbBusu_->text()) != value) TxbBusu_->setText(QString::number(value));
    });
    // However a button gets checked (mouse, arrow keys, its access key, an
    // accessibility tool), the working orientation and the sample follow it.
    for (int i = 0; i < 2; ++i)
        connect(OptPOri_[std::size_t(i)], &QRadioButton::toggled, this, [this, i](bool checked) {
            // The other button's toggled(false) is ignored; ShowOrientation checks this button
            // again, which emits nothing more because it is already checked, so no loop arises.
            if (checked) ShowOrientation(i + 1);
        });
    connect(ok, &QPushButton::clicked, this, &FrmPDialog::OkClick);
    connect(cancel, &QPushButton::clicked, this, &FrmPDialog::CancelClick);
}

void FrmPDialog::Open() {
    // The value stays 0 if the dialog is closed by its close box, since only OkClick and
    // CancelClick set 1.
    state_.PrinterWindowAnswered = 0;
    // A copy of the remembered choice, kept for CancelClick.
    atOpening_ = state_.Printer;
    const PrinterChoice& choice = state_.Printer;

    // The remembered printer first (or the current one), then every installed printer.
    QString first = choice.DeviceName;
    // Fallbacks for the first list entry: the remembered name, else the current printer, else the
    // system default; if all three are empty, the entry is an empty name. It may repeat a name
    // that also appears among the installed printers added below.
    if (first.isEmpty()) first = state_.ActivePrinter.DeviceName;
    if (first.isEmpty()) first = printers_.DefaultName;
    CmbPrName_->addItem(first);
    for (const InstalledPrinter& printer : printers_.Printers)
        CmbPrName_->addItem(printer.Name);
    CmbPrName_->setCurrentIndex(0);
    PrinterChosen(first);

    // Without a remembered name, the values of the printer chosen above stay on show.
    if (choice.DeviceName.isEmpty()) return;
    // The remembered copies, paper and orientation then override what PrinterChosen showed; an
    // orientation other than 1 or 2 keeps the printer's.
    TxbBusu_->setText(QString::number(choice.Copies));
    sizeCode_ = ShownPaperSize(choice.PaperSize);
    binCode_ = ShownPaperBin(choice.PaperBin);
    ShowPaper(sizeCode_, binCode_);
    if (choice.Orientation == 1 || choice.Orientation == 2) ShowOrientation(choice.Orientation);
}

void FrmPDialog::PrinterChosen(const QString& name) {
    bool installed = false;
    // SelectPrinter reports through installed whether the name was found; its result becomes the
    // current printer before OK or Cancel, and CancelClick does not undo it.
    state_.ActivePrinter = SelectPrinter(printers_, name, &installed);
    FillFromPrinter(installed);
}

void FrmPDialog::FillFromPrinter(bool installed) {
    const PrinterChoice& current = state_.ActivePrinter;
    // Driver, location and status come from the list entry for the name SelectPrinter settled on,
    // which can differ from the name asked for.
    const InstalledPrinter* printer = printers_.Find(current.DeviceName);
    const QString gap = QStringLiteral("    ");
    if (installed && printer) {
        LblSyurui_->setText(QStringLiteral("種類:") + gap + printer->Driver);
        LblBasyo_->setText(QStringLiteral("場所:") + gap + printer->Location);
        LblJyotai_->setText(QStringLiteral("状態:") + gap + printer->Status);
    } else {
        // A remembered printer that is gone: the default printer prints instead.
        LblSyurui_->setText(QStringLiteral("種類:") + gap);
        LblBasyo_->setText(QStringLiteral("場所:") + gap);
        LblJyotai_->setText(QStringLiteral("状態:") + gap +
                            QStringLiteral("見つかりません (既定のプリンタ %1 を使います)")
                                .arg(current.DeviceName));
    }
    // A count outside 1 to 999, such as 0, is shown as 1.
    const int copies = current.Copies >= 1 && current.Copies <= 999 ? current.Copies : 1;
    TxbBusu_->setText(QString::number(copies));
    // sizeCode_ and binCode_ hold what ShownPaperSize and ShownPaperBin give, even when ShowPaper
    // falls back to another item; OK sends these codes, not the item shown.
    sizeCode_ = ShownPaperSize(current.PaperSize);
    binCode_ = ShownPaperBin(current.PaperBin);
    ShowPaper(sizeCode_, binCode_);
    // Any orientation other than 2 is shown as portrait (1).
    ShowOrientation(current.Orientation == 2 ? 2 : 1);
}

void FrmPDialog::ShowPaper(int sizeCode, int binCode) {
    // A code that is not offered selects the item whose data is 0; if no item carries 0, findData
    // returns -1 and the box is left with no selection.
    CmbPSize_->setCurrentIndex(CmbPSize_->findData(IsOfferedPaperSize(sizeCode) ? sizeCode : 0));
    CmbKyushi_->setCurrentIndex(CmbKyushi_->findData(IsOfferedPaperBin(binCode) ? binCode : 0));
}

// Expects 1 (portrait) or 2 (landscape), because the value indexes OptPOri_ as orientation - 1;
// orientation_ is what OkClick stores.
void FrmPDialog::ShowOrientation(int orientation) {
    orientation_ = orientation;
    // Checking an unchecked button emits toggled, which calls this method once more with the same
    // value; that second call finds the button already checked and stops. The sample comes out 28
    // by 37 pixels at (24, 41) for portrait, and 37 by 28 at (21, 45) for landscape.
    OptPOri_[std::size_t(orientation - 1)]->setChecked(true);
    // The sample takes the page's shape.
    LblPOri_->setGeometry(orientation == 1 ? TwipsRect(360, 620, 420, 555)
                                           : TwipsRect(315, 675, 555, 420));
}

void FrmPDialog::CopiesTextChanged(const QString& text) {
    // Text that does not round to 1..999 leaves the bar where it is, so a half-typed entry does
    // not move it.
    if (const int copies = RoundedCopies(text)) {
        // With the bar's signals blocked, setting its value does not run its valueChanged handler
        // back into the text box.
        const QSignalBlocker quiet(VScroll1_);
        VScroll1_->setValue(copies);
    }
}

void FrmPDialog::CopiesLeft() {
    // Checks the unrounded value: "0.6" is reset to "1" even though it would round to 1, while
    // "1.5" stays and later counts as 2.
    const double value = ValueOf(TxbBusu_->text());
    if (value < 1 || value > 999) TxbBusu_->setText(QStringLiteral("1"));
}

bool FrmPDialog::eventFilter(QObject* watched, QEvent* event) {
    // Runs CopiesLeft whenever the copies box loses focus; the event is still passed on, so the
    // box handles it as usual.
    if (watched == TxbBusu_ && event->type() == QEvent::FocusOut) CopiesLeft();
    return QDialog::eventFilter(watched, event);
}

void FrmPDialog::keyPressEvent(QKeyEvent* event) {
    // Esc answers like the Cancel button.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        CancelClick();
        return;
    }
    // Every other key, including Esc with a modifier, gets QDialog's usual handling.
    QDialog::keyPressEvent(event);
}

void FrmPDialog::OkClick() {
    // Out-of-range copies text is reset first, so the count read below lies between 1 and 999;
    // std::max still maps a 0 from RoundedCopies to 1.
    CopiesLeft();
    state_.PrinterWindowAnswered = 1;
    PrinterChoice chosen;
    // The name is the list's current text, so the first entry is used when the user never chose
    // another.
    chosen.DeviceName = CmbPrName_->currentText();
    chosen.PaperSize = sizeCode_;
    chosen.PaperBin = binCode_;
    chosen.Copies = std::max(1, RoundedCopies(TxbBusu_->text()));
    chosen.Orientation = orientation_;
    // SelectPrinter makes the named printer current again before SetPrinterSettings writes the
    // chosen paper, bin, copies and orientation into it.
    state_.ActivePrinter = SelectPrinter(printers_, chosen.DeviceName);
    SetPrinterSettings(state_.ActivePrinter, printers_, chosen.PaperSize, chosen.PaperBin,
                       chosen.Copies, chosen.Orientation);
    // The remembered choice takes the name as chosen in the list, even if SelectPrinter settled on
    // another printer.
    state_.Printer = chosen;
    accept();
}

void FrmPDialog::CancelClick() {
    // Only the remembered choice is restored; ActivePrinter keeps whatever the last printer chosen
    // in the list made of it.
    state_.Printer = atOpening_;
    state_.PrinterWindowAnswered = 1;
    reject();
}
