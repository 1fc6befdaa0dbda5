// The stratum editor (地層区分): edits the stratum table and the stratum file
// name of the common state directly, ten layers a page, opens and saves
// stratum classification files and keeps the layer name list.
#pragma once

#include "plotsettings/PathDialog.h"

#include <QDialog>
#include <QStringList>
#include <array>

struct CommonState;
class FormKeyboard;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class FrmClm : public QDialog {
    Q_OBJECT
public:
    explicit FrmClm(CommonState& state, QWidget* parent = nullptr);
    ~FrmClm() override;

    // The open and save dialogs.
    AskPathFunction AskPath = AskPathWithDialog;

    // Closing writes the layer name list.
    void done(int result) override;

private:
    static constexpr int Rows = 10;

    void BuildControls();
    void BuildLayout();
    void BuildKeyboard();
    int SlotOf(int row) const { return Rows * page_ + row; }
    void ShowPage(int page);
    void FillNameLists();
    void DepthTyped(int row);
    void DepthLeft(int row);
    void NameTyped(int row);
    void NameLeft(int row);
    void InsertLayer();
    void DeleteLayer();
    void ClearTable();
    void OpenFile();
    void SaveAs();
    void Overwrite();
    QString StratumPath() const;

    CommonState& state_;
    int page_ = 0;
    int lastRow_ = 0; // the row that last had the focus
    QStringList names_;
    bool loading_ = false;
    FormKeyboard* keys_ = nullptr;
    QMetaObject::Connection focusWatch_;

    QLineEdit* ClmFName_ = nullptr;
    std::array<QLabel*, Rows> LblNo_{};
    std::array<QLineEdit*, Rows> SouDep_{};
    std::array<QComboBox*, Rows> Kubun_{};
    std::array<QRadioButton*, 2> OptFNOsel_{};
    std::array<QPushButton*, 2> CmdInDl_{};
    QPushButton* CmdClear_ = nullptr;
    QPushButton* CmdOpen_ = nullptr;
    std::array<QPushButton*, 2> CmdNewSave_{};
    QPushButton* CmdCancel_ = nullptr;
};
