// The time-series entry window: water level, precipitation and other series
// typed date by date in a 15-row grid, opened, merged, saved, sorted and sent
// to the print windows. The rows live in a SeriesGrid and the rules of typing
// them in a SeriesEntry; the window shows the boxes, forwards their events
// and calls the series core.
#pragma once

#include "series/SeriesEntry.h"
#include "series/SeriesGrid.h"
#include "series/SeriesSet.h"

#include <QDialog>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <utility>
#include <vector>

struct CommonState;
class QAction;
class QCheckBox;
class QColor;
class QLabel;
class QLineEdit;
class QMenuBar;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QToolBar;

class WLdata : public QDialog, private SeriesEntryView {
    Q_OBJECT
public:
    static constexpr int Rows = SeriesGrid::VisibleRows;

    explicit WLdata(CommonState& state, QWidget* parent = nullptr);

    // Asks for a file path: the caption, the filters ("name (*.ext)") and the
    // chosen filter's index; empty when cancelled. Replaceable for tests.
    using PathDialog =
        std::function<QString(const QString& caption, const QStringList& filters, bool save)>;
    void SetPathDialog(PathDialog dialog) { askPath_ = std::move(dialog); }

    // The automatic date of the row of the focused grid box.
    void Autodate();

    const SeriesGrid& Grid() const { return grid_; }
    int Kind() const;

    // The commands of the menus and the toolbar.
    void NewSeries();
    void OpenSeries();
    // Open once the path is chosen: reads path as a series of the current kind.
    void OpenSeriesFile(const QString& path);
    // The kind option chosen as by a click (SeriesWaterLevel, SeriesRain, SeriesOther).
    void ChooseKind(int kind);
    void MergeSeries();
    bool SaveSeriesAs();
    bool SaveSeries();
    void SortRows();
    void InsertRow();
    void DeleteRow();
    void ResetAllTimes();
    void SetAllLineFlags(int flag);

public slots:
    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    using GridBox = SeriesBox;

    void BuildWindow();
    void BuildMenus();
    QWidget* BuildHeader();
    QWidget* BuildGrid();
    QWidget* BuildButtons();
    void ConnectHeaderBoxes();

    // Kind and its captions and field rules.
    SeriesSet& KindSet();
    QString KindName() const;
    void ApplyFieldRules();
    void SetLabels(bool valueAccessKeyV);
    void SetCaption(const QString& pathOrNew);
    void KindClicked(int kind);

    // The grid boxes.
    QLineEdit* Box(GridColumn column, int visible) const;
    bool FindBox(QObject* object, GridBox& box) const;
    void RefreshGrid();
    void ShowRow(int visible);
    void SetBoxColour(QLineEdit* box, const QColor& colour);
    // Gives a grid box the focus; the box left has had its leave rules already.
    void FocusBox(GridColumn column, int visible);
    void GridFocusIn(const GridBox& box);
    bool GridKey(const GridBox& box, int key, Qt::KeyboardModifiers modifiers);
    void ClearIncompleteVisibleRows();
    void RefuseAtLimit();
    void ScrollMoved(int value);

    // What the grid's rules (entry_) read and show through.
    SeriesEntrySettings Settings() const override;
    QString BoxText(SeriesBox box) const override;
    void SetBoxText(SeriesBox box, const QString& text) override;
    void ClearBox(SeriesBox box) override;
    void SelectBoxText(SeriesBox box) override;
    void MarkDate(int visible, const QString& problem) override;
    void MarkValue(int visible, const QString& problem) override;
    void ShowGrid() override;
    void FocusBox(SeriesBox box) override;
    void Beep() override;
    void Warn(const QString& text, const QString& title) override;

    // The header boxes.
    void ChainHeaderBoxes();
    void HeaderFocusIn(QLineEdit* box);
    void HeaderFocusOut(QLineEdit* box);
    // Shows unit, decimals, depths and reference levels of the kind's set;
    // shortLevels shows the levels in the short number form.
    void ShowHeaderNumbers(bool shortLevels);
    void ShowUnitLabels();

    // Files and the grid's way into the set.
    bool MoveGridIntoSet();
    void ShowInvalidRow(int row);
    bool WriteCurrent(const QString& path);
    void LoadSetIntoGrid();
    QStringList OpenFilters() const;
    QString ExistingPath() const;

    // Commands that open other windows.
    void OpenPlotSettings();
    void OpenRecords(bool annual);
    void OpenUsage();
    void OpenVersion();

    // The series as last opened, started or saved: kind, header and the rows
    // holding values. Closing, New and Open ask to save when it changed.
    struct SeriesState {
        int kind = 0;
        QString kindText, pointName, unit;
        int decimals = 0;
        float wellDepth = 0, refHeight = 0, level1 = 0, level2 = 0;
        std::vector<std::pair<int, SeriesGridRow>> rows;
        friend bool operator==(const SeriesState&, const SeriesState&) = default;
    };
    SeriesState CurrentState() const;
    bool Changed() const { return !(CurrentState() == saved_); }
    // Before the series goes (New, Open): false when the user stays with it.
    bool ChangesSavedOrDropped();
    // Values after a row that ends the data: told, and the user goes back to
    // that row (false) or on without them (true).
    bool HoleAccepted();

    bool AskClose();
    bool AskOkCancel(const QString& text, const QString& title);

    CommonState& state_;
    SeriesGrid grid_;
    SeriesEntry entry_{grid_, *this};
    PathDialog askPath_;

    bool showing_ = false;       // the window is writing its boxes
    bool suppressLeave_ = false; // the box losing the focus was left already
    bool closeConfirmed_ = false;
    SeriesState saved_;

    QMenuBar* menuBar_ = nullptr;
    QToolBar* toolBar_ = nullptr;
    std::array<QRadioButton*, 3> OptWR_{};
    std::array<QLineEdit*, 2> TxbWName_{};
    QLineEdit* TxbTani_ = nullptr;
    QLineEdit* TxbSyosuu_ = nullptr;
    QLineEdit* TxbBVdep_ = nullptr;
    QLineEdit* TxbGLH_ = nullptr;
    std::array<QLineEdit*, 2> TxbPWL_{};
    QCheckBox* ChkTimeX_ = nullptr;
    QLineEdit* TxbFixTime_ = nullptr;
    QPushButton* Cmd12Set_ = nullptr;
    std::array<QRadioButton*, 2> OptJump_{};
    std::array<QLabel*, Rows> Dno_{};
    std::array<QLineEdit*, 4 * Rows> R0_{};
    std::array<QLineEdit*, Rows> T0_{};
    std::array<QCheckBox*, Rows> ChkLine_{};
    QScrollBar* VScroll1_ = nullptr;
    QPushButton* CmdIns_ = nullptr;
    QPushButton* CmdDel_ = nullptr;
    QPushButton* CmdSort_ = nullptr;
    std::array<QPushButton*, 2> CmdOnOff_{};

    QLabel* LblBVdep_ = nullptr;
    std::array<QLabel*, 2> LblPWL_{};
    QLabel* LblValue_ = nullptr;
    QLabel* LblBVdepUnit_ = nullptr;
    std::array<QLabel*, 2> LblPWLUnit_{};
    QLabel* LblGLHUnit_ = nullptr;

    // Header boxes in the order Enter and the arrows step through them.
    std::array<QLineEdit*, 9> headerChain_{};
};
