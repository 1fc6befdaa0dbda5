// The multi-figure layout window "複数ファイルの印刷": up to eight figure
// files (.OGF, .STE, .TLE) with the place of each figure's lower left corner;
// draws them together on one sheet (FrmCrosVew), saves and opens layout files
// (.ITG) and keeps the layout last drawn in STCVFILE.DAT. The launcher shows
// it modeless; exec() works as well.
#pragma once

#include "common/FileError.h"
#include "printing/SheetLayout.h"

#include <QDialog>
#include <array>

struct CommonState;
class QLineEdit;
class QPushButton;

class FrmMatomete : public QDialog {
    Q_OBJECT
public:
    explicit FrmMatomete(CommonState& state, QWidget* parent = nullptr);

    // Open once the path is chosen: reads the layout file and shows its rows.
    void OpenLayoutFile(const QString& path);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static constexpr int Rows = SheetLayout::Places;
    // The boxes of a row from left to right, then the browse button.
    QWidget* Cell(int row, int column) const;
    void ChainCells();
    void ShowLayout();
    void TakeRows();
    void ClearClick();
    void OpenClick();
    void SaveClick() { Save(); }
    bool Save();
    // The texts of every row as shown; the layout changed when they differ
    // from those last opened, started or saved.
    QStringList Shown() const;
    // Before the layout goes (クリア, 開く, 終了): false when the user stays with it.
    bool ChangesSavedOrDropped();
    void DrawClick();
    void BrowseClick(int row);

    CommonState& state_;
    std::array<QLineEdit*, Rows> TxtX_{};
    std::array<QLineEdit*, Rows> TxtY_{};
    std::array<QLineEdit*, Rows> TxtFiles_{};
    std::array<QPushButton*, Rows> CmdSansyo_{};
    std::optional<FileError> openingError_;
    QStringList saved_;
};
