// The gauge plot settings window (作図書式設定): the measurements drawn, the
// time frame, scales, margins, depth range and ticks, the style rows, the
// emphasised depths, the attached files and the figure name of the open
// gauge data set. OK stores the fields; Cancel stores nothing (the interval
// and a date chosen in a date list take effect at once).
#pragma once

#include "state/GaugeSettingsForm.h"
#include "plotsettings/PathDialog.h"

#include <QDialog>
#include <array>

struct CommonState;
class FormKeyboard;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class RowStyleSample;

class FrmSettei : public QDialog {
    Q_OBJECT
public:
    explicit FrmSettei(CommonState& state, QWidget* parent = nullptr);
    ~FrmSettei() override;

    // The file dialogs of the browse buttons and of the stratum editor.
    AskPathFunction AskPath = AskPathWithDialog;

private:
    static constexpr int StyleRows = 6;

    void BuildControls();
    void BuildLayout();
    void BuildKeyboard();
    void ConnectFields();
    void ShowFields(const GaugeSettingsFields& f);
    GaugeSettingsFields ReadFields() const;
    RowStyle RowStyleShown(int row) const;
    void UpdateSample(int row);

    void DateNumberLeft(int i);
    void DateListLeft(int i, int chosenIndex);
    void ShowDateNumber(int i, int number);
    void IntervalChanged();
    void BottomMarginLeft();
    void NameAboveClicked(bool checked);
    void Browse(QLineEdit* box, const QString& filter);
    void OpenStratumEditor();
    void Confirm();

    CommonState& state_;
    GaugeSettingsOpening opened_;
    bool loading_ = false;
    std::array<int, 3> acceptedNumber_{}; // last number each number box stood for
    std::array<QString, 3> shownDate_;    // text the window last put in each date list
    FormKeyboard* keys_ = nullptr;

    std::array<QLineEdit*, 3> TxtDrNo_{};
    std::array<QComboBox*, 3> CmbDrNo_{};
    std::array<QLineEdit*, 2> WakuNen_{};
    std::array<QLineEdit*, 2> WakuTuki_{};
    QLineEdit* TxbMabiki_ = nullptr;
    QComboBox* CmbScl_ = nullptr;
    std::array<QLineEdit*, 2> TxbScl_{};
    QLabel* changeCaption_ = nullptr;
    QLineEdit* LftMgn_ = nullptr;
    QLineEdit* BtmMgn_ = nullptr;
    std::array<QLineEdit*, 2> SkSindo_{};
    std::array<QComboBox*, 3> CmbMemori_{};
    std::array<QLineEdit*, StyleRows> TxtJikan_{};
    std::array<RowStyleSample*, StyleRows> PicSampl_{};
    std::array<QComboBox*, StyleRows> CmbSensyu_{};
    std::array<QComboBox*, StyleRows> CmbColor_{};
    std::array<QLineEdit*, StyleRows> TxtFutosa_{};
    std::array<QComboBox*, StyleRows> CmbMark_{};
    std::array<QLineEdit*, StyleRows> TxtOkisa_{};
    std::array<QCheckBox*, StyleRows + 1> ChkSakuzu_{};
    std::array<QLineEdit*, 2> TxtKyotyo_{};
    QLineEdit* TxbKeijiFile_ = nullptr;
    QPushButton* CmdKeiji_ = nullptr;
    QLineEdit* TxtRainData_ = nullptr;
    QPushButton* CmdRDF_ = nullptr;
    QCheckBox* ChkRainDrw_ = nullptr;
    QLineEdit* TxbChisou_ = nullptr;
    QPushButton* CmdChisou_ = nullptr;
    QCheckBox* ChkChisou_ = nullptr;
    QPlainTextEdit* ZuBan1_ = nullptr;
    QCheckBox* ChkZuIchi_ = nullptr;
    QPushButton* CmdChisEdt_ = nullptr;
    QPushButton* CmdPSetting_ = nullptr;
    QPushButton* CmdOK_ = nullptr;
    QPushButton* CmdCansel_ = nullptr;
};
