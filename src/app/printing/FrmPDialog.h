// The printer window "プリンタ設定": printer, paper size, bin, copies and
// orientation, remembered as the printer choice. Choosing a printer in the
// list makes it the current printer at once; OK keeps the choice, Cancel puts
// the choice found at opening back (PrinterWindowAnswered tells the caller
// which), the close box leaves the choice alone.
//
// Paper buttons open it through ShowPaperSetup (PaperSetup.h), which applies
// the choice afterwards.
#pragma once

#include "printing/PrinterList.h"

#include <QDialog>
#include <array>

struct CommonState;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QScrollBar;

class FrmPDialog : public QDialog {
    Q_OBJECT
public:
    // With the system's printers.
    explicit FrmPDialog(CommonState& state, QWidget* parent = nullptr);
    // With the given printers (the printer list of the system, or a test's).
    FrmPDialog(CommonState& state, PrinterList printers, QWidget* parent = nullptr);

    const PrinterList& Printers() const { return printers_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildControls();
    void Open();
    void PrinterChosen(const QString& name);
    void FillFromPrinter(bool installed);
    void ShowPaper(int sizeCode, int binCode);
    void ShowOrientation(int orientation);
    void CopiesTextChanged(const QString& text);
    void CopiesLeft();
    void OkClick();
    void CancelClick();

    CommonState& state_;
    PrinterList printers_;
    PrinterChoice atOpening_;
    int sizeCode_ = 0;
    int binCode_ = 0;
    int orientation_ = 1;

    QComboBox* CmbPrName_ = nullptr;
    QLabel* LblSyurui_ = nullptr;
    QLabel* LblBasyo_ = nullptr;
    QLabel* LblJyotai_ = nullptr;
    QComboBox* CmbPSize_ = nullptr;
    QComboBox* CmbKyushi_ = nullptr;
    QLineEdit* TxbBusu_ = nullptr;
    QScrollBar* VScroll1_ = nullptr;
    std::array<QRadioButton*, 2> OptPOri_{};
    QLabel* LblPOri_ = nullptr;
};
