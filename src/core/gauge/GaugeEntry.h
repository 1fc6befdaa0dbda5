// The field book behind the gauge entry window: which depths and dates the
// grid shows, what its cells read, where each key of the keyboard chains
// leads, and the row and column edits on the open data set. GUI-free: the
// window maps its widgets to the fields and cells named here.
#pragma once

#include "common/Job.h"
#include "gauge/GaugeSet.h"

#include <QString>
#include <array>
#include <optional>

// The values the field book works on, where the program keeps them: the open
// data set, the calibration values, the job, the date limit and the entry
// window's working position (current date and direction, the rows and date
// columns in use).
struct GaugeEntryParts {
    GaugeSet& Data;
    float& StrCoefficent;
    float& TiltCoefficent;
    const Job& JobKind;
    const int& MaxFiles;
    int& CurrentDateIndex;
    int& CurrentDirection;
    int& RowsInUse;
    int& DateColumnsShown;
};

// The fields of the entry window that take part in the keyboard chains.
enum class EntryField {
    SurveyName,
    BoreholeNo,
    DrilledLength,
    GroundHeight,
    WaterLevelFile,
    Calibration,
    Correction,
    Memo,
    Date,
    Time,
    OptionA,
    OptionB,
    Depth,  // depth cell of a visible row
    First,  // first reading of a visible row
    Second, // second reading of a visible row
    Check,  // check value of a visible row (display only)
};

struct EntryFocus {
    EntryField Field = EntryField::Date;
    int Row = 0; // visible row 0..14 of the grid cells
    friend bool operator==(const EntryFocus&, const EntryFocus&) = default;
};

enum class EntryKey {
    Enter,
    Up,
    Down,
    ShiftLeft,
    ShiftRight,
    CtrlLeft,
    CtrlRight,
    AltLeft,
    AltRight
};

// Everything the grid shows after a refresh.
struct GaugeGridView {
    static constexpr int Rows = 15;
    static constexpr int Columns = 6;

    struct Row {
        bool Exists = true; // false beyond MaxDepth
        QString Number, Depth, First, Second, Check;
    };
    struct Column {
        bool Exists = true; // false beyond MaxFiles
        bool DrawFlag = false;
        QString Header;
        std::array<QString, Rows> Cells;
    };

    QString DateText, TimeText, CorrectionText;
    std::array<Row, Rows> RowCells;
    std::array<Column, Columns> ColumnCells;
    int SelectedColumn = 0;
    bool VScrollEnabled = false;
    int VScrollMaximum = 14, VScrollValue = 14;
    int HScrollMaximum = 6, HScrollValue = 6;
};

// What became of a typed text.
enum class TypedResult {
    Stored,     // the value is in the data set
    Refused,    // not a number: the stored value was kept
    RowEmptied, // a reading typed in a row without depth: the row is emptied
};

// The outcome of a row or column edit: done, or refused with the message the
// user is shown.
struct EditResult {
    bool Done = false;
    QString Message;
};

class GaugeEntry {
public:
    static constexpr int Rows = GaugeGridView::Rows;
    static constexpr int Columns = GaugeGridView::Columns;
    static constexpr int ScrollRows = Rows - 1; // VScroll1 minimum
    static constexpr int ScrollColumns = 6;     // HScroll1 minimum

    explicit GaugeEntry(const GaugeEntryParts& parts);

    // --- position ---
    int TopRowOffset() const { return offset_; }
    int FirstDateColumn() const { return first_; }
    int SelectedColumn() const { return selected_; }
    int CurrentDate() const;
    int Direction() const;
    // Depth index shown in visible row r.
    int DepthIndex(int row) const { return offset_ + row + 1; }
    // The reading cell that last had the focus (First or Second with its row).
    EntryFocus LastReadingCell() const { return lastReading_; }

    // New data: the grid at its start (the data set itself is started by
    // StartNewGaugeData).
    void ResetPosition();
    // The grid as after opening or merging a file: the last date selected at
    // the right of the view.
    void PositionAfterOpen();

    // The nine refresh steps: keeps the position and the counts of rows and
    // columns consistent with the data and returns what the grid shows.
    GaugeGridView Refresh();

    // --- scroll bars and selections ---
    void VScrollChanged(int value);
    void HScrollChanged(int value);
    void SelectColumn(int column);
    void SetDirection(int direction);
    void SetDrawFlag(int column, bool on);
    void SetAllDrawFlags(bool on);

    // --- typed values ---
    // A text typed into a numeric field (Depth, First, Second, Correction,
    // Calibration, DrilledLength, GroundHeight). A text that is not a number
    // leaves the stored value as it was.
    TypedResult Type(const EntryFocus& field, const QString& text);
    // The stored value of a numeric field in the format the field shows when
    // it is left (empty where the grid shows nothing). Leaving a depth cell
    // also recounts the depths in use; use LeaveDepth for it.
    QString Text(const EntryFocus& field) const;
    QString LeaveDepth(int row);
    // Date and time fields: a valid pair becomes the current date. An empty
    // date field changes nothing.
    enum class DateCommit { Stored, Empty, Invalid };
    DateCommit CommitDate(const QString& dateText, const QString& timeText);
    // The first empty date slot that has set dates after it (0 when the dates
    // are in one run): the measurements after it would not be saved.
    int DateGap() const;
    // A time text alone (used when the date field is empty).
    static bool IsValidTime(const QString& timeText);

    // --- focus ---
    // A depth or reading cell took the focus: row insert and delete apply to
    // it from now on. Entering a depth cell may fill it (the returned text).
    std::optional<QString> EnterDepth(int row);
    void EnterReading(int row, int column);
    // Another field took the focus: row insert and delete do not apply.
    void LeaveGrid() { rowTarget_.reset(); }
    bool RowEditsEnabled() const { return rowTarget_.has_value(); }
    // The automatic depth fill of a visible row; does nothing, once, after a
    // row insert or delete. Returns the text put into the cell.
    std::optional<QString> Autodept(int row);

    // --- keys ---
    // Where a key leads from a field; nullopt when it is refused or does
    // nothing. Moves the view as the key asks. The caller refreshes and
    // moves the focus.
    std::optional<EntryFocus> Key(const EntryFocus& from, EntryKey key, bool enterDown);

    // --- edits ---
    EditResult InsertRow();
    EditResult DeleteRow();
    EditResult InsertColumn();
    EditResult PasteColumn();
    // The question asked before a column delete.
    QString DeleteColumnQuestion() const;
    EditResult DeleteColumn();
    // Shift+Alt+M on the empty date field; false when refused.
    bool Interpolate();
    // Where the focus goes after each edit.
    EntryFocus FocusAfterRowEdit() const { return afterEdit_; }

private:
    GaugeSet& Data();
    const GaugeSet& Data() const;
    int DepthCount() const;
    int DateCount() const;
    float& Calibration();
    float Calibration() const;
    void Scroll(int rows);
    bool NextDateColumn(bool fromTimeField);
    bool PreviousDateColumn();
    std::optional<EntryFocus> ReadingKey(const EntryFocus& from, EntryKey key, bool enterDown);
    std::optional<EntryFocus> DepthKey(const EntryFocus& from, EntryKey key);
    std::optional<EntryFocus> DateTimeKey(const EntryFocus& from, EntryKey key);
    std::optional<EntryFocus> HeaderKey(const EntryFocus& from, EntryKey key);
    EntryFocus AfterDateMove() const;
    int LastColumnIndex() const;
    int LastRowIndex() const;

    GaugeEntryParts parts_;
    int offset_ = 0;
    int first_ = 1;
    int selected_ = 0;
    int hValue_ = ScrollColumns;
    int hMaximum_ = ScrollColumns;
    bool skipFill_ = false;
    EntryFocus lastReading_{EntryField::First, 0};
    // The cell row insert and delete apply to: its visible row and column.
    std::optional<EntryFocus> rowTarget_;
    EntryFocus afterEdit_;
};
