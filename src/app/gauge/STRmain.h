// The gauge entry window of both gauge jobs: the borehole header, a grid of
// depths by measurement dates typed from the keyboard, and the commands that
// open, merge, save, draw and tabulate the open gauge data set. The window
// only maps its widgets to the field book (GaugeEntry) and calls the core.
#pragma once

#include "gauge/GaugeEntry.h"
#include "gauge/GaugeEntryChanges.h"

#include <QDialog>
#include <array>
#include <functional>

struct CommonState;
class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QToolBar;
class QVBoxLayout;

class STRmain : public QDialog {
    Q_OBJECT
public:
    static constexpr int Rows = GaugeGridView::Rows;
    static constexpr int Columns = GaugeGridView::Columns;

    explicit STRmain(CommonState& state, QWidget* parent = nullptr);

    // Opens the gauge file as 開く does once its dialog has chosen it (the
    // unsaved data were asked about first).
    void OpenGaugeFile(const QString& path);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void reject() override;

private:
    // Construction (STRmainLayout.cpp).
    void BuildMenusAndToolbar(QVBoxLayout* layout);
    QWidget* BuildHeader();
    QWidget* BuildGrid();
    void SetTabOrder();
    QAction* AddCommand(const QString& name, const QString& caption,
                        const std::function<void()>& run);

    // The grid (STRmainGrid.cpp).
    void Refresh();
    void ApplyView(const GaugeGridView& view);
    void ShowDirection();
    QWidget* WidgetOf(const EntryFocus& field) const;
    std::optional<EntryFocus> FieldOf(const QObject* widget) const;
    void FocusOn(const EntryFocus& field);
    void EnterField(const EntryFocus& field);
    void LeaveField(const EntryFocus& field, Qt::FocusReason reason);
    bool HandleKey(const EntryFocus& field, QKeyEvent* key);
    void Typed(const EntryFocus& field, QLineEdit* edit);
    void MarkRefused(QLineEdit* edit, bool refused);
    void MarkFocus(const EntryFocus& field, bool focused);
    void RowButtonsEnabled(bool enabled);
    void AfterEdit(const EditResult& result, const EntryFocus& focus);
    bool CommitDateField(bool fromTimeField);
    void CommitPendingEdits();
    void ShowHeader();

    // Commands (STRmainCommands.cpp).
    void NewData();
    void OpenFile();
    void MergeFile();
    bool DatesInOneRun();
    bool SaveAs();
    bool Save();
    // Before the data set goes (New, Open): false when the user stays with it.
    bool ChangesSavedOrDropped();
    void PlotSettings();
    bool MeasurementsChosen();
    void WaterLevelData();
    void Figure();
    void CalculationTable();
    void PrinterSetup();
    void Usage();
    void Version();
    void BrowseWaterLevelFile();
    void InsertColumn(bool paste);
    void DeleteColumn();
    QString InstrumentName() const;
    QString GaugeFilter(const QString& secondEntry) const;
    void ShowCaption();
    void PositionAfterFile();

    CommonState& state_;
    GaugeEntry entry_;
    GaugeEntryChanges saved_; // the data set as last opened, started or saved
    bool refreshing_ = false;
    bool closeConfirmed_ = false;
    QLineEdit* editing_ = nullptr; // the field whose text the user is typing

    // Header.
    QLineEdit* Chosamei_ = nullptr;
    QLineEdit* bvno_ = nullptr;
    QLineEdit* BVdep_ = nullptr;
    QLineEdit* GLHigt_ = nullptr;
    QLineEdit* TxtWLdata_ = nullptr;
    QPushButton* CmdWLF_ = nullptr;
    QPlainTextEdit* TxtKiji_ = nullptr;
    QLineEdit* TxbKousei1_ = nullptr;
    QLineEdit* TxbHosei1_ = nullptr;
    QRadioButton* Option1_ = nullptr;
    QRadioButton* Option2_ = nullptr;
    QLabel* DrTxt_ = nullptr;
    std::array<QRadioButton*, 2> OptNHoukou_{};
    QLineEdit* TestDate_ = nullptr;
    QLineEdit* TxbTTime_ = nullptr;
    QLabel* readingHeader_ = nullptr;

    // Grid.
    std::array<QLabel*, Rows> Dno_{};
    std::array<QLineEdit*, Rows> Bbdep_{};
    std::array<QLineEdit*, 3 * Rows> R0_{};
    std::array<QLabel*, Columns> Tm_{};
    std::array<QLineEdit*, Columns * Rows> R1_{};
    std::array<QRadioButton*, Columns> OptSelect_{};
    std::array<QCheckBox*, Columns> ChkDrawFlg_{};
    QScrollBar* VScroll1_ = nullptr;
    QScrollBar* HScroll1_ = nullptr;
    QPushButton* CmdIns_ = nullptr;
    QPushButton* CmdDel_ = nullptr;
    std::array<QPushButton*, 2> CmdDIns_{};
    QPushButton* CmdDDel_ = nullptr;
    std::array<QPushButton*, 2> CmdDrSW_{};
    int highlightedColumn_ = -1;
};
