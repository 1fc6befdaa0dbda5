// The evaluation window "評価" of the open gauge set: the check values, the
// proposed bias corrections with a box per row and their apply button, the
// movement assessment, and the evaluation figure, each on its own page and
// printable. Applying writes only the chosen corrections into the open set;
// the gauge window then holds unsaved changes, and closing it without saving
// drops them.
//
// Open it modally on a state whose DrawKind is the gauge job's instrument:
//     FrmHyouka evaluation(state, this);
//     evaluation.exec();
#pragma once

#include "drawing/EvaluationFigureValues.h"
#include "gauge/BiasProposal.h"
#include "gauge/CheckValues.h"
#include "gauge/MovementAssessment.h"
#include "reports/EvaluationTables.h"

#include <QDialog>
#include <memory>

class PagePicture;
class QLabel;
class QLineEdit;
class QPrinter;
class QPushButton;
class QTabWidget;
class QTableWidget;
class QVBoxLayout;
struct CommonState;

class FrmHyouka : public QDialog {
    Q_OBJECT
public:
    explicit FrmHyouka(CommonState& state, QWidget* parent = nullptr);
    ~FrmHyouka() override;

    // The printer the print buttons use (tests point it at a PDF file).
    QPrinter& Printer() { return *printer_; }
    // Corrections written into the open set since the window opened.
    int AppliedCount() const { return applied_; }
    const BiasProposals& Proposals() const { return proposals_; }

    // The pages, in the order of the tabs.
    enum Page { CheckPage, BiasPage, MovementPage, FigurePage };

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Construction (FrmHyoukaLayout.cpp).
    QWidget* BuildBiasPage();
    QWidget* BuildFigurePage();
    void BuildButtons(QVBoxLayout* layout);

    // The evaluation of the open set, shown on every page.
    void Evaluate();
    void ProposeAgain();
    void ShowBiasProposals();
    void ChoiceChanged();
    void ApplyClick();
    std::vector<bool> ChosenRows() const;
    void FitPicture();

    // Printing (FrmHyoukaPrint.cpp).
    void PrintClick(bool everyPage);
    void PaperClick();
    QString JobName() const;

    CommonState& state_;
    std::unique_ptr<QPrinter> printer_;
    int applied_ = 0;

    CheckValues checks_;
    BiasProposals proposals_;
    MovementAssessment movement_;
    EvaluationFigureValues figure_;
    EvaluationTable checkTable_, biasTable_, movementTable_;

    QTabWidget* TabPages_ = nullptr;
    QTableWidget* GrdCheck_ = nullptr;
    QTableWidget* GrdBias_ = nullptr;
    QTableWidget* GrdMovement_ = nullptr;
    QLabel* LblCheck_ = nullptr;
    QLabel* LblBias_ = nullptr;
    QLabel* LblMovement_ = nullptr;
    QLabel* LblApplied_ = nullptr;
    QLineEdit* TxbZoneFrom_ = nullptr;
    QLineEdit* TxbZoneTo_ = nullptr;
    QPushButton* CmdZone_ = nullptr;
    QPushButton* CmdAllOn_ = nullptr;
    QPushButton* CmdAllOff_ = nullptr;
    QPushButton* CmdApply_ = nullptr;
    QWidget* figureArea_ = nullptr;
    PagePicture* PicFigure_ = nullptr;
    QPushButton* CmdPrint_ = nullptr;
    QPushButton* CmdPrintAll_ = nullptr;
    QPushButton* CmdPaper_ = nullptr;
    QPushButton* CmdClose_ = nullptr;
};
