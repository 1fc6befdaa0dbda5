// The evaluation window's work: evaluating the open set, the proposals of
// the stable zone asked for, and applying the chosen corrections.
#include "gauge/FrmHyouka.h"

#include "common/Numbers.h"
#include "drawing/EvaluationFigure.h"
#include "gauge/EvaluationGrid.h"
#include "reports/PagePicture.h"
#include "reports/ReportPrinter.h"
#include "state/CommonState.h"
#include "state/Evaluation.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <algorithm>
#include <optional>

// Defined here, so that the unique_ptr<QPrinter> is destroyed where QPrinter is a complete type;
// the header only declares it.
FrmHyouka::~FrmHyouka() = default;

// Recomputes the check values, the movement assessment and the figure values from the open set and
// refills each page, ending with new proposals. It runs at construction and after each apply.
void FrmHyouka::Evaluate() {
    const EvaluationInput input = EvaluationInputOf(state_);
    const EvaluationSource source = EvaluationSourceOf(state_);
    const EvaluationSettings& settings = state_.Evaluation;

    checks_ = ComputeCheckValues(input, settings.CheckFlagFactor);
    checkTable_ = CheckValuesTable(checks_, source);
    ShowEvaluationTable(GrdCheck_, checkTable_);
    // When a computation reports an error, the error replaces the table's notes in the label.
    LblCheck_->setText(checks_.Error.isEmpty() ? checkTable_.Notes.join(u'\n') : checks_.Error);

    movement_ = AssessMovement(input, settings.StrainRates);
    movementTable_ = MovementTable(movement_, source, settings.StrainRates);
    ShowEvaluationTable(GrdMovement_, movementTable_);
    LblMovement_->setText(movement_.Error.isEmpty() ? movementTable_.Notes.join(u'\n')
                                                    : movement_.Error);

    figure_ = EvaluationFigureValuesOf(input, EvaluationDates(state_.GaugePlot, state_.GaugeData),
                                       source.DirectionTexts, settings.CheckFlagFactor);
    // The drawer keeps paper as it is now but reads figure_ through this each time it draws, so
    // later changes such as the zone appear on the next update.
    const QSizeF paper = PicFigure_->Paper();
    PicFigure_->SetDrawer([this, paper](Canvas& canvas) {
        DrawEvaluationFigure(canvas, figure_, paper);
    });

    // The proposals use the zone still typed in the two fields, so a re-evaluation keeps that
    // zone.
    ProposeAgain();
}

void FrmHyouka::ProposeAgain() {
    // An empty field takes the default zone; anything else must be a depth.
    StableZone zone;
    // Each non-empty field that ParseNumber rejects is collected. From "12" with To "abc" gives an
    // error naming "abc" and no proposals; with both fields empty, the zone is left unset for
    // ProposeBiasCorrections.
    QStringList wrong;
    const std::pair<QLineEdit*, std::optional<double>*> bounds[] = {{TxbZoneFrom_, &zone.From},
                                                                    {TxbZoneTo_, &zone.To}};
    for (auto [field, bound] : bounds) {
        const QString text = field->text().trimmed();
        if (text.isEmpty()) continue;
        if (const auto value = ParseNumber(text))
            *bound = *value;
        else
            wrong << text;
    }
    if (!wrong.isEmpty()) {
        // Reset proposals have no rows, so ChoiceChanged disables every apply button.
        proposals_ = BiasProposals{};
        proposals_.Error = QStringLiteral("不動層の深度は数値 (m) で入力してください: ") +
                           wrong.join(QStringLiteral("、"));
    } else {
        proposals_ = ProposeBiasCorrections(EvaluationInputOf(state_), zone);
    }
    ShowBiasProposals();
}

// Rebuilds the bias grid with a check-box column in front of the table's columns. The blocker
// keeps itemChanged from calling ChoiceChanged for each new box, and ChoiceChanged runs once
// afterwards.
void FrmHyouka::ShowBiasProposals() {
    biasTable_ = BiasProposalTable(proposals_, EvaluationSourceOf(state_));
    {
        const QSignalBlocker quiet(GrdBias_);
        // The old boxes go and each new row starts unchecked, so ticks made before a new proposal
        // are lost.
        GrdBias_->clearContents();
        ShowEvaluationTable(GrdBias_, biasTable_, 1);
        GrdBias_->setHorizontalHeaderItem(0, new QTableWidgetItem(QStringLiteral("適用")));
        for (int r = 0; r < GrdBias_->rowCount(); ++r) {
            auto* box = new QTableWidgetItem;
            box->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
            box->setCheckState(Qt::Unchecked);
            GrdBias_->setItem(r, 0, box);
        }
        GrdBias_->resizeColumnToContents(0);
    }
    QPalette palette = LblBias_->palette();
    palette.setColor(QPalette::WindowText, proposals_.Error.isEmpty() ? Qt::black : Qt::darkRed);
    LblBias_->setPalette(palette);
    LblBias_->setText(proposals_.Error.isEmpty() ? biasTable_.Notes.join(u'\n') : proposals_.Error);
    ChoiceChanged();
    // The figure marks the zone the proposals were formed in.
    figure_.ZoneFrom = proposals_.Error.isEmpty() ? proposals_.ZoneFrom : 0;
    figure_.ZoneTo = proposals_.Error.isEmpty() ? proposals_.ZoneTo : 0;
    PicFigure_->update();
}

// One flag per grid row; a row without an item in column 0 counts as not chosen.
std::vector<bool> FrmHyouka::ChosenRows() const {
    std::vector<bool> chosen(std::size_t(GrdBias_->rowCount()), false);
    for (int r = 0; r < GrdBias_->rowCount(); ++r)
        if (const QTableWidgetItem* box = GrdBias_->item(r, 0))
            chosen[std::size_t(r)] = box->checkState() == Qt::Checked;
    return chosen;
}

// Apply needs at least one ticked row and proposals without an error. "Select all" needs any row,
// and "Clear" needs a ticked row.
void FrmHyouka::ChoiceChanged() {
    const std::vector<bool> chosen = ChosenRows();
    const bool any = std::find(chosen.begin(), chosen.end(), true) != chosen.end();
    CmdApply_->setEnabled(any && proposals_.Error.isEmpty());
    CmdAllOn_->setEnabled(!chosen.empty());
    CmdAllOff_->setEnabled(any);
}

// Does nothing when the grid's row count differs from the proposals', so a tick cannot refer to
// another row. The number ApplyBiasProposals returns is added to the window's total.
void FrmHyouka::ApplyClick() {
    const std::vector<bool> chosen = ChosenRows();
    if (!proposals_.Error.isEmpty() || chosen.size() != proposals_.Rows.size()) return;
    const int written = ApplyBiasProposals(state_, proposals_, chosen);
    applied_ += written;
    // Every page now shows the set with its new corrections.
    Evaluate();
    LblApplied_->setText(QStringLiteral("補正値を %1 件書き換えました (計 %2 件)。"
                                        "上書保存するまでファイルは元のままです。")
                             .arg(written)
                             .arg(applied_));
}

// Fits the paper's proportions to the area's width, or to its height when that would be too tall,
// centred across the top. For example, A4 in an 800 by 600 area gives 424 by 600 at x 188.
void FrmHyouka::FitPicture() {
    // The whole page in the area, in the proportions of the paper.
    const QSizeF paper = PicFigure_->Paper();
    // An empty paper size leaves the picture where it is and avoids dividing by a zero width.
    if (paper.isEmpty()) return;
    const QSize area = figureArea_->size();
    QSize size(area.width(), int(area.width() * paper.height() / paper.width()));
    if (size.height() > area.height())
        size = QSize(int(area.height() * paper.width() / paper.height()), area.height());
    PicFigure_->setGeometry((area.width() - size.width()) / 2, 0, size.width(), size.height());
}

// Refits the picture on every resize of the figure area; the event still goes on to QDialog.
bool FrmHyouka::eventFilter(QObject* watched, QEvent* event) {
    if (watched == figureArea_ && event->type() == QEvent::Resize) FitPicture();
    return QDialog::eventFilter(watched, event);
}
