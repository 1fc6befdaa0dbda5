// The gauge entry window's controls: menus and toolbar, the header fields,
// the reading grid with its overview of six date columns, and the buttons.
#include "gauge/STRmain.h"

#include "state/CommonState.h"
#include "common/FormWidgets.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <map>
#include <vector>

namespace {

// Builds the gauge entry window's widgets and wires its commands. AddCommand wraps each operation
// so that pending date and memo text is committed first. BuildMenusAndToolbar creates the menu
// actions from one table and makes each toolbar button trigger and mirror one menu action.
// BuildHeader and BuildGrid create the fields the grid code reads and writes through the member
// pointers, and BuildGrid lines up the entry grid and the overview row by row. SetTabOrder then
// chains the header fields, the depths and the two reading blocks.
constexpr int CellWidth = 62;
// CellHeight is also the height of the No, depth and reading captions and of the overview headers,
// so the caption rows of both grids line up.
constexpr int CellHeight = 21;
// Both grids start with two header rows of these heights, so that each row of
// the overview stands beside the row of its depth.
constexpr int ChoiceRowHeight = 22;
// Layout row of the first data cell in both grids. Row 0 holds the choices (or a blank) and row 1
// the captions, so data row 3 sits in layout row 5.
constexpr int FirstCellRow = 2;

// Cells are right-aligned with a 2-pixel right margin. Read-only cells get autoFillBackground so
// the colours later set on them are painted.
QLineEdit* NewCell(QWidget* parent, const QString& name, bool readOnly) {
    auto* cell = new QLineEdit(parent);
    cell->setObjectName(name);
    cell->setFixedSize(CellWidth, CellHeight);
    cell->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    cell->setTextMargins(0, 0, 2, 0);
    cell->setFrame(true);
    if (readOnly) {
        cell->setReadOnly(true);
        cell->setAutoFillBackground(true);
    }
    return cell;
}

// The toolbar buttons: key (the button's text and name), tool tip, icon.
struct ToolEntry {
    // key must equal some menu item's toolKey. BuildMenusAndToolbar looks it up with map::at,
    // which throws std::out_of_range for a key with no menu item.
    const char16_t* key;
    const char16_t* tip;
    QStyle::StandardPixmap icon;
};
// The order of the entries is the toolbar's order; a separator follows the two keys tested in
// BuildMenusAndToolbar.
constexpr ToolEntry ToolEntries[] = {
    {u"新規作成", u"[ファイル]-[新規作成]", QStyle::SP_FileIcon},
    {u"開く", u"[ファイル]-[開く]", QStyle::SP_DialogOpenButton},
    {u"追加", u"[ファイル]-[追加]", QStyle::SP_FileDialogNewFolder},
    {u"保存", u"[ファイル]-[名前を付け保存]", QStyle::SP_DialogSaveButton},
    {u"上書保存", u"[ファイル]-[上書保存]", QStyle::SP_DriveHDIcon},
    {u"書式設定", u"[編集]-[書式設定]", QStyle::SP_FileDialogDetailedView},
    {u"水位データ", u"[編集]-[水位データ]", QStyle::SP_FileDialogListView},
    {u"変動図", u"[印刷]-[変動図]", QStyle::SP_FileDialogContentsView},
    {u"計算表", u"[印刷]-[計算表]", QStyle::SP_FileDialogInfoView},
    {u"プリンタ設定", u"[印刷]-[プリンタ設定]", QStyle::SP_ComputerIcon},
};

} // namespace

// run is copied into the lambda, so the menu table's functions may go away once building ends.
// CommitPendingEdits runs first for every command, so each command sees text still in a focused
// date or memo field.
QAction* STRmain::AddCommand(const QString& name, const QString& caption,
                             const std::function<void()>& run) {
    auto* action = new QAction(caption, this);
    action->setObjectName(name);
    connect(action, &QAction::triggered, this, [this, run] {
        CommitPendingEdits();
        run();
    });
    return action;
}

void STRmain::BuildMenusAndToolbar(QVBoxLayout* layout) {
    auto* bar = new QMenuBar(this);
    bar->setObjectName(QStringLiteral("MenuBar"));
    layout->setMenuBar(bar);

    // An Item with a null name is a separator. A null toolKey means the item has no toolbar
    // button.
    struct Item {
        const char* name;
        const char16_t* caption;
        std::function<void()> run;
        const char16_t* toolKey; // the toolbar button running the same operation
    };
    // A vector of pairs keeps the menus in this order. The & in captions marks the Alt access
    // keys.
    const std::vector<std::pair<const char16_t*, std::vector<Item>>> menus = {
        {u"ファイル(&F)",
         {{"mnuNew", u"新規作成(&N)",
           [this] {
               // New data is made only when ChangesSavedOrDropped returns true.
               if (ChangesSavedOrDropped()) NewData();
           },
           u"新規作成"},
          {"mnuOpen", u"開く(&O)", [this] { OpenFile(); }, u"開く"},
          {"mnuMerge", u"追加読み込み(&R)", [this] { MergeFile(); }, u"追加"},
          {"mnuSaveAs", u"名前を付けて保存(&A)", [this] { SaveAs(); }, u"保存"},
          {"mnuSave", u"上書保存(&S)", [this] { Save(); }, u"上書保存"},
          {nullptr, nullptr, {}, nullptr},
          {"mnuExit", u"終了(&E)", [this] { close(); }, nullptr}}},
        {u"編集(&E)",
         {{"mnuSettei", u"書式設定(&S)", [this] { PlotSettings(); }, u"書式設定"},
          {"mnuAllOn", u"すべてオン(&A)",
           [this] {
               // The book's flags change first; Refresh then redraws the draw check boxes from
               // them.
               entry_.SetAllDrawFlags(true);
               Refresh();
           },
           nullptr},
          {"mnuAllOff", u"すべてオフ(&X)",
           [this] {
               entry_.SetAllDrawFlags(false);
               Refresh();
           },
           nullptr},
          {"mnuWLdata", u"水位データ(&W)", [this] { WaterLevelData(); }, u"水位データ"}}},
        {u"印刷(&P)",
         {{"mnuGraph", u"変動図(&G)", [this] { Figure(); }, u"変動図"},
          {"mnuTable", u"計算表(&L)", [this] { CalculationTable(); }, u"計算表"},
          {"mnuHyouka", u"評価(&V)", [this] { Evaluation(); }, nullptr},
          {"mnuPrinter", u"プリンタ設定(&S)", [this] { PrinterSetup(); }, u"プリンタ設定"}}},
        {u"ヘルプ(&H)",
         {{"mnuUsage", u"使用方法(&R)", [this] { Usage(); }, nullptr},
          {"mnuVersion", u"バージョン情報(&V)", [this] { Version(); }, nullptr}}},
    };

    auto* tools = new QToolBar(this);
    tools->setObjectName(QStringLiteral("Toolbar1"));
    tools->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    tools->setIconSize(QSize(20, 20));
    tools->setMovable(false);
    // Maps a toolKey to its menu action. A later item with the same toolKey would replace an
    // earlier one.
    std::map<QString, QAction*> byKey;
    for (const auto& [title, items] : menus) {
        QMenu* menu = bar->addMenu(QString::fromUtf16(title));
        menu->setToolTipsVisible(true);
        for (const Item& item : items) {
            if (!item.name) {
                menu->addSeparator();
                continue;
            }
            // Names are ASCII and read as Latin-1; captions are UTF-16.
            QAction* action = AddCommand(QString::fromLatin1(item.name),
                                         QString::fromUtf16(item.caption), item.run);
            menu->addAction(action);
            if (item.toolKey) byKey[QString::fromUtf16(item.toolKey)] = action;
        }
    }
    for (const ToolEntry& entry : ToolEntries) {
        const QString key = QString::fromUtf16(entry.key);
        // Throws if a toolbar key has no menu item, so both tables must agree.
        QAction* menuAction = byKey.at(key);
        // A separate action gives the button its own text (the key), icon and tip, while the menu
        // keeps its caption with its access key.
        auto* action = new QAction(style()->standardIcon(entry.icon), key, this);
        action->setObjectName(QStringLiteral("Toolbar1[%1]").arg(key));
        action->setToolTip(QString::fromUtf16(entry.tip));
        // Triggering the menu action goes through AddCommand's wrapper, so toolbar clicks also
        // commit pending edits.
        connect(action, &QAction::triggered, menuAction, &QAction::trigger);
        // The button follows its menu entry (disabled with it, with its reason).
        auto follow = [action, menuAction, tip = action->toolTip()] {
            action->setEnabled(menuAction->isEnabled());
            // tip is captured at creation, so each change starts from the plain tip. The menu
            // action's own tool tip is appended, after a full-width colon, only while it is
            // disabled.
            action->setToolTip(
                menuAction->isEnabled() ? tip : tip + QStringLiteral("：") + menuAction->toolTip());
        };
        // follow runs only on QAction::changed, not at creation, so each button starts enabled.
        connect(menuAction, &QAction::changed, action, follow);
        tools->addAction(action);
        // Separators go after the two keys tested here, splitting the bar into file, edit and
        // print groups.
        if (key == u"上書保存" || key == u"水位データ") tools->addSeparator();
    }
    layout->addWidget(tools);
}

// Captions sit in grid columns 0, 2 and 4. The side block goes in column 7, spanning five rows,
// and column 6 stretches so extra width gathers before that block.
QWidget* STRmain::BuildHeader() {
    auto* header = new QWidget(this);
    auto* grid = new QGridLayout(header);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(4);

    Chosamei_ = NamedLineEdit(header, QStringLiteral("Chosamei"), 330);
    bvno_ = NamedLineEdit(header, QStringLiteral("bvno"), 120);
    BVdep_ = NamedLineEdit(header, QStringLiteral("BVdep"), 80);
    GLHigt_ = NamedLineEdit(header, QStringLiteral("GLHigt"), 80);
    for (QLineEdit* number : {BVdep_, GLHigt_})
        number->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    TxtWLdata_ = NamedLineEdit(header, QStringLiteral("TxtWLdata"), 330);
    CmdWLF_ = new QPushButton(QStringLiteral("参照(&T)"), header);
    CmdWLF_->setObjectName(QStringLiteral("CmdWLF"));
    // Not auto-default, so it never becomes the dialog's default button when focused.
    CmdWLF_->setAutoDefault(false);
    TxtKiji_ = new QPlainTextEdit(header);
    TxtKiji_->setObjectName(QStringLiteral("TxtKiji"));
    TxtKiji_->setFixedHeight(48);
    // Tab leaves the memo instead of inserting a tab character.
    TxtKiji_->setTabChangesFocus(true);
    TxbKousei1_ = NamedLineEdit(header, QStringLiteral("TxbKousei1"), 80);
    TxbHosei1_ = NamedLineEdit(header, QStringLiteral("TxbHosei1"), 80);
    for (QLineEdit* number : {TxbKousei1_, TxbHosei1_})
        number->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    grid->addWidget(BuddyCaption(header, QStringLiteral("調査名")), 0, 0);
    grid->addWidget(Chosamei_, 0, 1, 1, 3);
    grid->addWidget(BuddyCaption(header, QStringLiteral("番号")), 0, 4);
    grid->addWidget(bvno_, 0, 5);
    grid->addWidget(BuddyCaption(header, QStringLiteral("掘削長(m)")), 1, 0);
    grid->addWidget(BVdep_, 1, 1);
    grid->addWidget(BuddyCaption(header, QStringLiteral("地盤高(m)")), 1, 2);
    grid->addWidget(GLHigt_, 1, 3, Qt::AlignLeft);
    grid->addWidget(BuddyCaption(header, QStringLiteral("水位ファイル")), 2, 0);
    grid->addWidget(TxtWLdata_, 2, 1, 1, 3);
    grid->addWidget(CmdWLF_, 2, 4, 1, 2, Qt::AlignLeft);
    grid->addWidget(BuddyCaption(header, QStringLiteral("記事")), 3, 0, Qt::AlignTop);
    grid->addWidget(TxtKiji_, 3, 1, 1, 5);
    grid->addWidget(BuddyCaption(header, QStringLiteral("較正値(&K)"), TxbKousei1_), 1, 4);
    grid->addWidget(TxbKousei1_, 1, 5, Qt::AlignLeft);
    grid->setColumnStretch(6, 1);

    // Direction, Enter direction, date and correction.
    auto* side = new QGridLayout;
    side->setHorizontalSpacing(6);
    side->setVerticalSpacing(4);
    Option1_ = new QRadioButton(header);
    Option1_->setObjectName(QStringLiteral("Option1"));
    Option2_ = new QRadioButton(header);
    Option2_->setObjectName(QStringLiteral("Option2"));
    // The group ids 0 and 1 match the Direction values ShowDirection uses to pick a button.
    auto* directions = new QButtonGroup(header);
    directions->addButton(Option1_, 0);
    directions->addButton(Option2_, 1);
    DrTxt_ = new QLabel(header);
    DrTxt_->setObjectName(QStringLiteral("DrTxt"));
    DrTxt_->setAlignment(Qt::AlignCenter);
    DrTxt_->setFixedSize(96, 24);
    DrTxt_->setAutoFillBackground(true);
    DrTxt_->setFrameShape(QFrame::Panel);
    DrTxt_->setFrameShadow(QFrame::Sunken);
    QFont bold = DrTxt_->font();
    bold.setBold(true);
    DrTxt_->setFont(bold);

    auto* enterFrame = new QGroupBox(QStringLiteral("セル移動方向(Enter)"), header);
    enterFrame->setObjectName(QStringLiteral("Frame1"));
    auto* enterLayout = new QHBoxLayout(enterFrame);
    enterLayout->setContentsMargins(8, 2, 8, 2);
    // Index 0 moves down and 1 moves right, matching EnterDirectionKey. The buttons' own group box
    // keeps them exclusive apart from the direction buttons.
    OptNHoukou_[0] = new QRadioButton(QStringLiteral("↓下へ(&Z)"), enterFrame);
    OptNHoukou_[1] = new QRadioButton(QStringLiteral("→右へ(&Y)"), enterFrame);
    for (int i = 0; i < 2; ++i) {
        OptNHoukou_[i]->setObjectName(QStringLiteral("OptNHoukou[%1]").arg(i));
        enterLayout->addWidget(OptNHoukou_[i]);
    }
    // Enter moves down at the start.
    OptNHoukou_[0]->setChecked(true);

    TestDate_ = NamedLineEdit(header, QStringLiteral("TestDate"), 96);
    TxbTTime_ = NamedLineEdit(header, QStringLiteral("TxbTTime"), 56);

    side->addWidget(Option1_, 0, 0, 1, 2);
    side->addWidget(Option2_, 1, 0, 1, 2);
    side->addWidget(DrTxt_, 0, 2, 2, 1, Qt::AlignVCenter);
    side->addWidget(enterFrame, 2, 0, 1, 3);
    side->addWidget(BuddyCaption(header, QStringLiteral("計測日")), 3, 0);
    auto* dateRow = new QHBoxLayout;
    dateRow->addWidget(TestDate_);
    dateRow->addWidget(TxbTTime_);
    dateRow->addStretch(1);
    side->addLayout(dateRow, 3, 1, 1, 2);
    side->addWidget(BuddyCaption(header, QStringLiteral("補正値(&B)"), TxbHosei1_), 4, 0);
    side->addWidget(TxbHosei1_, 4, 1, 1, 2, Qt::AlignLeft);
    grid->addLayout(side, 0, 7, 5, 1, Qt::AlignTop);
    return header;
}

QWidget* STRmain::BuildGrid() {
    auto* area = new QWidget(this);
    auto* outer = new QHBoxLayout(area);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(12);

    // Entry part: row numbers, depths, the two readings and their check value.
    auto* entry = new QGridLayout;
    entry->setHorizontalSpacing(1);
    entry->setVerticalSpacing(1);
    // An empty row would get no spacing; a blank of the choice row's height holds it.
    auto* blank = new QWidget(area);
    blank->setFixedSize(1, ChoiceRowHeight);
    entry->addWidget(blank, 0, 0);
    auto* noCaption = BuddyCaption(area, QStringLiteral("No"));
    noCaption->setAlignment(Qt::AlignCenter);
    noCaption->setFixedHeight(CellHeight);
    entry->addWidget(noCaption, 1, 0);
    auto* depthCaption = BuddyCaption(area, QStringLiteral("深度(m)"));
    depthCaption->setAlignment(Qt::AlignCenter);
    depthCaption->setFixedHeight(CellHeight);
    entry->addWidget(depthCaption, 1, 1);
    readingHeader_ = new QLabel(area);
    readingHeader_->setObjectName(QStringLiteral("LblReading"));
    // The caption's blanks place its words over the three columns; it never
    // widens a column.
    readingHeader_->setFixedSize(3 * CellWidth + 2, CellHeight);
    readingHeader_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    entry->addWidget(readingHeader_, 1, 2, 1, 3);
    for (int r = 0; r < Rows; ++r) {
        Dno_[r] = new QLabel(area);
        Dno_[r]->setObjectName(QStringLiteral("Dno[%1]").arg(r));
        Dno_[r]->setFixedSize(34, CellHeight);
        Dno_[r]->setAlignment(Qt::AlignCenter);
        Dno_[r]->setAutoFillBackground(true);
        QPalette grey = Dno_[r]->palette();
        grey.setColor(QPalette::Window, QColor(192, 192, 192));
        Dno_[r]->setPalette(grey);
        entry->addWidget(Dno_[r], FirstCellRow + r, 0);
        Bbdep_[r] = NewCell(area, QStringLiteral("Bbdep[%1]").arg(r), false);
        entry->addWidget(Bbdep_[r], FirstCellRow + r, 1);
        for (int c = 0; c < 3; ++c) {
            const int index = c * Rows + r;
            QLineEdit* cell = NewCell(area, QStringLiteral("R0[%1]").arg(index), c == 2);
            // The check column is read-only and takes focus only by a click, so Tab skips it.
            // EnterField sends such a click on to the row's second reading.
            if (c == 2) cell->setFocusPolicy(Qt::ClickFocus);
            R0_[index] = cell;
            entry->addWidget(cell, FirstCellRow + r, 2 + c);
        }
    }
    // Spans the Rows data rows. The range starts collapsed at ScrollRows until ApplyView sets the
    // maximum. NoFocus keeps the focus in the cells.
    VScroll1_ = new QScrollBar(Qt::Vertical, area);
    VScroll1_->setObjectName(QStringLiteral("VScroll1"));
    VScroll1_->setRange(GaugeEntry::ScrollRows, GaugeEntry::ScrollRows);
    VScroll1_->setPageStep(10);
    VScroll1_->setSingleStep(1);
    VScroll1_->setFocusPolicy(Qt::NoFocus);
    entry->addWidget(VScroll1_, FirstCellRow, 5, Rows, 1);

    CmdIns_ = new QPushButton(QStringLiteral("行挿入(&A)"), area);
    CmdIns_->setObjectName(QStringLiteral("CmdIns"));
    CmdDel_ = new QPushButton(QStringLiteral("行削除(&Q)"), area);
    CmdDel_->setObjectName(QStringLiteral("CmdDel"));
    auto* rowButtons = new QHBoxLayout;
    rowButtons->addWidget(CmdIns_);
    rowButtons->addWidget(CmdDel_);
    rowButtons->addStretch(1);
    entry->addLayout(rowButtons, FirstCellRow + Rows, 1, 1, 5);
    entry->setRowStretch(FirstCellRow + Rows + 1, 1); // spare height below, never between rows
    outer->addLayout(entry);

    // Overview: six date columns of half differences.
    auto* overview = new QGridLayout;
    overview->setHorizontalSpacing(1);
    overview->setVerticalSpacing(1);
    // Matches the blank of ChoiceRowHeight in the entry grid, so the caption rows of both grids
    // line up.
    overview->setRowMinimumHeight(0, ChoiceRowHeight);
    for (int c = 0; c < Columns; ++c) {
        auto* top = new QHBoxLayout;
        top->setSpacing(2);
        OptSelect_[c] = new QRadioButton(area);
        OptSelect_[c]->setObjectName(QStringLiteral("OptSelect[%1]").arg(c));
        OptSelect_[c]->setFocusPolicy(Qt::NoFocus);
        // Not auto-exclusive, so only ApplyView decides which column is checked.
        OptSelect_[c]->setAutoExclusive(false);
        ChkDrawFlg_[c] = new QCheckBox(area);
        ChkDrawFlg_[c]->setObjectName(QStringLiteral("ChkDrawFlg[%1]").arg(c));
        ChkDrawFlg_[c]->setFocusPolicy(Qt::NoFocus);
        OptSelect_[c]->setFixedHeight(ChoiceRowHeight);
        ChkDrawFlg_[c]->setFixedHeight(ChoiceRowHeight);
        top->addWidget(OptSelect_[c]);
        top->addWidget(ChkDrawFlg_[c]);
        top->addStretch(1);
        overview->addLayout(top, 0, c);
        Tm_[c] = new QLabel(area);
        Tm_[c]->setObjectName(QStringLiteral("Tm[%1]").arg(c));
        Tm_[c]->setFixedSize(CellWidth, CellHeight);
        Tm_[c]->setAlignment(Qt::AlignCenter);
        Tm_[c]->setAutoFillBackground(true);
        Tm_[c]->setFrameShape(QFrame::Box);
        overview->addWidget(Tm_[c], 1, c);
        for (int r = 0; r < Rows; ++r) {
            // The index c * Rows + r is the one ApplyView uses to fill the cell from the view's
            // column. NoFocus keeps Tab and clicks off these cells.
            QLineEdit* cell = NewCell(area, QStringLiteral("R1[%1]").arg(c * Rows + r), true);
            cell->setFocusPolicy(Qt::NoFocus);
            R1_[c * Rows + r] = cell;
            overview->addWidget(cell, FirstCellRow + r, c);
        }
    }
    // Like VScroll1_, the range starts collapsed at ScrollColumns until ApplyView sets the
    // maximum.
    HScroll1_ = new QScrollBar(Qt::Horizontal, area);
    HScroll1_->setObjectName(QStringLiteral("HScroll1"));
    HScroll1_->setRange(GaugeEntry::ScrollColumns, GaugeEntry::ScrollColumns);
    HScroll1_->setPageStep(5);
    HScroll1_->setSingleStep(1);
    HScroll1_->setFocusPolicy(Qt::NoFocus);
    overview->addWidget(HScroll1_, FirstCellRow + Rows, 0, 1, Columns);

    CmdDIns_[0] = new QPushButton(QStringLiteral("列挿入(&I)"), area);
    CmdDIns_[1] = new QPushButton(QStringLiteral("貼付(&J)"), area);
    CmdDDel_ = new QPushButton(QStringLiteral("列削除(&U)"), area);
    CmdDrSW_[0] = new QPushButton(QStringLiteral("all OFF"), area);
    CmdDrSW_[1] = new QPushButton(QStringLiteral("all ON"), area);
    for (int i = 0; i < 2; ++i) {
        CmdDIns_[i]->setObjectName(QStringLiteral("CmdDIns[%1]").arg(i));
        CmdDrSW_[i]->setObjectName(QStringLiteral("CmdDrSW[%1]").arg(i));
    }
    CmdDDel_->setObjectName(QStringLiteral("CmdDDel"));
    auto* columnButtons = new QHBoxLayout;
    for (QPushButton* button : {CmdDIns_[0], CmdDIns_[1], CmdDDel_})
        columnButtons->addWidget(button);
    columnButtons->addStretch(1);
    columnButtons->addWidget(CmdDrSW_[0]);
    columnButtons->addWidget(CmdDrSW_[1]);
    overview->addLayout(columnButtons, FirstCellRow + Rows + 1, 0, 1, Columns);
    // Spare height goes below the buttons, never between the overview's rows.
    overview->setRowStretch(FirstCellRow + Rows + 2, 1);
    outer->addLayout(overview);
    outer->addStretch(1);

    // Buttons never take the focus from the cell they work on.
    for (QPushButton* button :
         {CmdIns_, CmdDel_, CmdDIns_[0], CmdDIns_[1], CmdDDel_, CmdDrSW_[0], CmdDrSW_[1]}) {
        button->setFocusPolicy(Qt::NoFocus);
        // Not auto-default, so Enter in a cell never clicks these buttons.
        button->setAutoDefault(false);
    }
    return area;
}

void STRmain::SetTabOrder() {
    // Header fields first, then the direction buttons and the date and time fields.
    std::vector<QWidget*> order = {Chosamei_,      bvno_,     BVdep_,   GLHigt_,
                                   TxtWLdata_,     CmdWLF_,   TxtKiji_, TxbKousei1_,
                                   TxbHosei1_,     Option1_,  Option2_, OptNHoukou_[0],
                                   OptNHoukou_[1], TestDate_, TxbTTime_};
    for (QLineEdit* depth : Bbdep_)
        order.push_back(depth);
    // All first readings, then all second readings. The check block from index 2 * Rows on is left
    // out.
    for (int i = 0; i < 2 * Rows; ++i)
        order.push_back(R0_[i]);
    // Each consecutive pair is linked, so N widgets take N-1 calls. For example, 15 header widgets
    // plus 3 * Rows cells with Rows of 10 make 45 widgets and 44 calls.
    for (std::size_t i = 0; i + 1 < order.size(); ++i)
        QWidget::setTabOrder(order[i], order[i + 1]);
}
