/*
 * Builds and runs the time-series entry window. The constructor resets each kind's value name,
 * unit, decimals and number format in the shared CommonState, sizes the grid, builds the menus,
 * toolbar, header, grid and buttons, then starts new data. Typing in the grid boxes goes to entry_
 * through textEdited, and the header and grid boxes also pass through this window's event filter.
 * Each toolbar button triggers its menu action and follows that action's enabled state. Every way
 * of closing goes through reject, which asks the user once.
 */
#include "series/WLdata.h"

#include "common/FormWidgets.h"
#include "printing/PaperSetup.h"
#include "series/SeriesGridText.h"
#include "state/CommonState.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QScrollBar>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// Indexed by Kind(), so the index is always 0 to 2; the static table is built on the first call
// and the returned reference stays valid.
const std::array<QString, 3>& KindNames() {
    static const std::array<QString, 3> names = {QStringLiteral("水位"), QStringLiteral("降水量"),
                                                 QStringLiteral("時系列データ")};
    return names;
}

} // namespace

// BuildWindow runs before anything else touches CmdIns_, OptWR_ or TxbWName_, because those
// pointers stay null until the widgets are built.
WLdata::WLdata(CommonState& state, QWidget* parent) : QDialog(parent), state_(state) {
    setObjectName(QStringLiteral("WLdata"));
    setWindowTitle(QStringLiteral("井戸水位、降水量、他時系列データ"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setWindowFlag(Qt::WindowMinimizeButtonHint, true);
    BuildWindow();

    // Opening: the kind tables take their defaults, then new data.
    state_.SeriesValueName = {QStringLiteral("水位"), QStringLiteral("降水量"),
                              QStringLiteral("計測値")};
    state_.SeriesUnit = {QStringLiteral("ｍ"), QStringLiteral("mm"), QString()};
    state_.SeriesDecimals = {3, 1, 2};
    for (int k = 0; k < 3; ++k)
        state_.SeriesFormat[k] = state_.Styles.NumberFormats[state_.SeriesDecimals[k]];
    // The stored kind is clamped too, so a value of 5 left in the state becomes 2 and the state
    // agrees with what Kind() returns.
    state_.SeriesKind = std::clamp(state_.SeriesKind, 0, 2);
    // The grid gets at least one row even when MaxWLdata is 0 or negative. The second argument is
    // the 0-for-rain, 1-otherwise value that NewSeries and OpenSeriesFile also pass as the rows'
    // line flag.
    grid_.Allocate(std::max(state_.MaxWLdata, 1), Kind() == SeriesRain ? 0 : 1);
    CmdIns_->setEnabled(false);
    CmdDel_->setEnabled(false);
    // setChecked does not emit clicked, so KindClicked does not run here; only the radio button's
    // look changes.
    OptWR_[Kind()]->setChecked(true);
    // NewSeries clears the file path, header and grid and records saved_, so a freshly opened
    // window counts as unchanged.
    NewSeries();
    // NewSeries has just called SetLabels(true); this second call gives the other-series value
    // label the (&L) access key instead of (&V).
    SetLabels(false);

    TxbWName_[1]->setFocus();

    // This is the default path dialog, and SetPathDialog can replace it. It opens in the folder of
    // the kind's current file, or with an empty folder when there is no file yet. The result is
    // empty when the user cancels.
    askPath_ = [this](const QString& caption, const QStringList& filters, bool save) {
        // The first filter is preselected through the pointer; the filter the user picks is not
        // passed back.
        QString selected = filters.value(0);
        const QString filter = filters.join(QStringLiteral(";;"));
        const QString folder = ExistingPath();
        return save ? QFileDialog::getSaveFileName(this, caption, folder, filter, &selected)
                    : QFileDialog::getOpenFileName(this, caption, folder, filter, &selected);
    };
}

// Clamped on every read, so even a SeriesKind set out of range elsewhere indexes the three-entry
// tables within 0 to 2.
int WLdata::Kind() const {
    return std::clamp(state_.SeriesKind, 0, 2);
}

QString WLdata::KindName() const {
    return KindNames()[Kind()];
}

// The order matters: the menus must exist before the layout takes menuBar_ and toolBar_, and
// ConnectHeaderBoxes and the tab order below use the widgets that BuildHeader, BuildGrid and
// BuildButtons create.
void WLdata::BuildWindow() {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 0, 6, 6);
    layout->setSpacing(4);
    BuildMenus();
    layout->setMenuBar(menuBar_);
    layout->addWidget(toolBar_);
    layout->addWidget(BuildHeader());
    auto* lower = new QHBoxLayout;
    lower->addWidget(BuildGrid());
    lower->addWidget(BuildButtons(), 0, Qt::AlignTop);
    lower->addStretch(1);
    layout->addLayout(lower);
    ConnectHeaderBoxes();

    // The order of the fields: kind, header, time and jump options, grid.
    QList<QWidget*> order = {OptWR_[0],    OptWR_[1],  OptWR_[2],   TxbWName_[1],
                             TxbWName_[0], TxbTani_,   TxbSyosuu_,  TxbBVdep_,
                             TxbGLH_,      TxbPWL_[0], TxbPWL_[1],  ChkTimeX_,
                             TxbFixTime_,  Cmd12Set_,  OptJump_[0], OptJump_[1]};
    // R0_ is stored column by column (all years, then all months, days and values), so Tab runs
    // down one column before moving to the next, not across a row.
    for (QLineEdit* box : R0_)
        order << box;
    for (QLineEdit* box : T0_)
        order << box;
    for (QCheckBox* box : ChkLine_)
        order << box;
    order << VScroll1_ << CmdIns_ << CmdDel_ << CmdSort_ << CmdOnOff_[0] << CmdOnOff_[1];
    // Links each widget to the next one in the list, so n widgets give n-1 links; with 15 rows
    // that is 112 widgets and 111 setTabOrder calls.
    for (qsizetype i = 0; i + 1 < order.size(); ++i)
        QWidget::setTabOrder(order[i], order[i + 1]);
}

void WLdata::BuildMenus() {
    menuBar_ = new QMenuBar(this);
    toolBar_ = new QToolBar(this);
    toolBar_->setObjectName(QStringLiteral("Toolbar1"));
    toolBar_->setToolButtonStyle(Qt::ToolButtonTextOnly);

    // Connects with this window as the context, so the slot lambdas are dropped with the window.
    // Each action is returned so the toolbar can mirror it.
    auto add = [this](QMenu* menu, const char* name, const QString& text, auto slot) {
        QAction* action = menu->addAction(text);
        action->setObjectName(QLatin1StringView(name));
        connect(action, &QAction::triggered, this, slot);
        return action;
    };
    QMenu* file = menuBar_->addMenu(QStringLiteral("ファイル(&F)"));
    file->setObjectName(QStringLiteral("mnuFile"));
    // Asks about unsaved rows first and does nothing if the user stays with them.
    QAction* newAction = add(file, "mnuNew", QStringLiteral("新規作成(&N)"), [this] {
        if (!ChangesSavedOrDropped()) return;
        NewSeries();
        TxbWName_[1]->setFocus();
    });
    QAction* open = add(file, "mnuOpen", QStringLiteral("開く(&O)"), [this] { OpenSeries(); });
    QAction* merge =
        add(file, "mnuMerge", QStringLiteral("追加読み込み(&R)"), [this] { MergeSeries(); });
    QAction* saveAs =
        add(file, "mnuSaveAs", QStringLiteral("名前を付けて保存(&A)"), [this] { SaveSeriesAs(); });
    QAction* save = add(file, "mnuSave", QStringLiteral("上書保存(&S)"), [this] { SaveSeries(); });
    file->addSeparator();
    // Quit goes through reject, so it asks the same close question as the title-bar close.
    add(file, "mnuEnd", QStringLiteral("終了(&Q)"), [this] { reject(); });

    QMenu* edit = menuBar_->addMenu(QStringLiteral("編集(&E)"));
    edit->setObjectName(QStringLiteral("mnuEdit"));
    QAction* plot =
        add(edit, "mnuPlot", QStringLiteral("作図設定(&S)"), [this] { OpenPlotSettings(); });
    add(edit, "mnuReset", QStringLiteral("全12時リセット(R)"), [this] { ResetAllTimes(); });
    QMenu* lines = edit->addMenu(QStringLiteral("グラフ線(&L)"));
    lines->setObjectName(QStringLiteral("mnuLine"));
    add(lines, "mnuLineOff", QStringLiteral("すべてオフ(&X)"), [this] { SetAllLineFlags(0); });
    add(lines, "mnuLineOn", QStringLiteral("すべてオン(&A)"), [this] { SetAllLineFlags(1); });
    add(edit, "mnuSort", QStringLiteral("日付順に整列(&O)"), [this] { SortRows(); });

    QMenu* print = menuBar_->addMenu(QStringLiteral("印刷(&P)"));
    print->setObjectName(QStringLiteral("mnuPrint"));
    QAction* records =
        add(print, "mnuRecords", QStringLiteral("測定記録(&L)"), [this] { OpenRecords(false); });
    QAction* annual =
        add(print, "mnuAnnual", QStringLiteral("測定年表(&Y)"), [this] { OpenRecords(true); });
    // The paper setup works directly on the shared state.
    QAction* printer = add(print, "mnuPrinter", QStringLiteral("プリンタ設定(&S)"),
                           [this] { ShowPaperSetup(state_, this); });
    // Tooltips are visible in these menus; the tooltip of a disabled menu action is also copied
    // onto its toolbar button.
    print->setToolTipsVisible(true);
    edit->setToolTipsVisible(true);

    QMenu* help = menuBar_->addMenu(QStringLiteral("ヘルプ(&H)"));
    help->setObjectName(QStringLiteral("mnuHelp"));
    add(help, "mnuUsage", QStringLiteral("使用方法(&R)"), [this] { OpenUsage(); });
    add(help, "mnuVersion", QStringLiteral("バージョン情報(&V)"), [this] { OpenVersion(); });

    // The toolbar repeats the menu entries; each button carries its key.
    const std::array<std::pair<QAction*, const char*>, 9> keys = {{
        {newAction, "新規作成"},
        {open, "開く"},
        {merge, "追加"},
        {saveAs, "保存"},
        {save, "上書保存"},
        {plot, "作図設定"},
        {records, "測定記録"},
        {annual, "測定年表"},
        {printer, "プリンタ設定"},
    }};
    // Runs parallel to keys: both arrays have 9 entries and share the index i.
    const std::array<const char*, 9> tips = {
        "[ファイル]-[新規作成]", "[ファイル]-[開く]",     "[ファイル]-[追加]",
        "[ファイル]-[保存]",     "[ファイル]-[上書保存]", "[編集]-[作図設定]",
        "[印刷]-[測定記録]",     "[印刷]-[測定年表]",     "[印刷]-[プリンタ設定]"};
    for (size_t i = 0; i < keys.size(); ++i) {
        const QString key = QString::fromUtf8(keys[i].second);
        auto* button = new QAction(key, toolBar_);
        // The button's text and object name are both its key.
        button->setObjectName(key);
        button->setToolTip(QString::fromUtf8(tips[i]));
        QAction* menuAction = keys[i].first;
        // The button only triggers the menu action, so the menu's slot runs once and its checks,
        // such as the unsaved-changes question, apply in the same way.
        connect(button, &QAction::triggered, menuAction, &QAction::trigger);
        // A command that is not available disables its button too.
        connect(menuAction, &QAction::changed, button, [button, menuAction] {
            button->setEnabled(menuAction->isEnabled());
            if (!menuAction->isEnabled()) button->setToolTip(menuAction->toolTip());
        });
        // Syncs the starting state, because changed fires only on later changes.
        button->setEnabled(menuAction->isEnabled());
        toolBar_->addAction(button);
        // Separators follow index 4 (the last file command) and index 5 (plot settings), which
        // splits the file, edit and print groups.
        if (i == 4 || i == 5) toolBar_->addSeparator();
    }
}

QWidget* WLdata::BuildHeader() {
    auto* header = new QWidget(this);
    auto* grid = new QGridLayout(header);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(4);

    auto* kinds = new QGroupBox(header);
    auto* kindRow = new QHBoxLayout(kinds);
    const std::array<const char*, 3> kindCaptions = {"水位(&W)", "降水量(&R)", "その他時系列(&T)"};
    for (int k = 0; k < 3; ++k) {
        OptWR_[k] = new QRadioButton(QString::fromUtf8(kindCaptions[k]), kinds);
        OptWR_[k]->setObjectName(QStringLiteral("OptWR[%1]").arg(k));
        kindRow->addWidget(OptWR_[k]);
        // Uses clicked, not toggled, so programmatic setChecked calls (as in the constructor)
        // never run KindClicked.
        connect(OptWR_[k], &QRadioButton::clicked, this, [this, k] { KindClicked(k); });
    }
    grid->addWidget(kinds, 0, 0, 1, 4);

    // Index 1 is the kind-text box in row 1 and index 0 is the point-name box in row 2; the tab
    // order and headerChain_ both visit [1] first.
    TxbWName_[1] = NamedLineEdit(header, QStringLiteral("TxbWName[1]"), 220);
    TxbWName_[0] = NamedLineEdit(header, QStringLiteral("TxbWName[0]"), 220);
    grid->addWidget(BuddyCaption(header, QStringLiteral("測定種別(&X)"), TxbWName_[1]), 1, 0);
    grid->addWidget(TxbWName_[1], 1, 1, 1, 2);
    grid->addWidget(BuddyCaption(header, QStringLiteral("観測点名(&N)"), TxbWName_[0]), 2, 0);
    grid->addWidget(TxbWName_[0], 2, 1, 1, 2);

    TxbTani_ = NamedLineEdit(header, QStringLiteral("TxbTani"), 80);
    TxbSyosuu_ = NamedLineEdit(header, QStringLiteral("TxbSyosuu"), 40);
    // Allows an empty box or one digit from 0 to 8, so up to 8 decimals can be typed and the box
    // may be empty while the user edits it.
    TxbSyosuu_->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-8]?")), this));
    grid->addWidget(BuddyCaption(header, QStringLiteral("計測単位(&U)"), TxbTani_), 1, 3);
    grid->addWidget(TxbTani_, 1, 4);
    grid->addWidget(BuddyCaption(header, QStringLiteral("小数表示(&J)"), TxbSyosuu_), 2, 3);
    auto* decimals = new QHBoxLayout;
    decimals->addWidget(TxbSyosuu_);
    decimals->addWidget(BuddyCaption(header, QStringLiteral("桁")));
    decimals->addStretch(1);
    grid->addLayout(decimals, 2, 4);

    TxbBVdep_ = NamedLineEdit(header, QStringLiteral("TxbBVdep"), 90);
    TxbGLH_ = NamedLineEdit(header, QStringLiteral("TxbGLH"), 90);
    TxbPWL_[0] = NamedLineEdit(header, QStringLiteral("TxbPWL[0]"), 90);
    TxbPWL_[1] = NamedLineEdit(header, QStringLiteral("TxbPWL[1]"), 90);
    // The caption starts empty; SetLabels fills it per kind, and it stays empty for rain.
    LblBVdep_ = BuddyCaption(header, QString(), TxbBVdep_);
    LblBVdep_->setObjectName(QStringLiteral("LblBVdep"));
    LblBVdepUnit_ = BuddyCaption(header, QString());
    LblGLHUnit_ = BuddyCaption(header, QStringLiteral("ｍ"));
    // A minimum width keeps the box columns from shifting when a unit appears or disappears on a
    // change of kind.
    LblBVdepUnit_->setMinimumWidth(32);
    LblGLHUnit_->setMinimumWidth(32);
    for (int i = 0; i < 2; ++i) {
        LblPWL_[i] = BuddyCaption(header, QString(), TxbPWL_[i]);
        LblPWL_[i]->setObjectName(QStringLiteral("LblPWL[%1]").arg(i));
        LblPWLUnit_[i] = BuddyCaption(header, QString());
        LblPWLUnit_[i]->setMinimumWidth(32);
    }
    // The label goes in the given column, and the box, its unit and a stretch go in the next
    // column; for example, the depth label sits at (1,5) and its box at (1,6).
    auto addNumber = [&](QLabel* label, QLineEdit* box, QLabel* unit, int row, int column) {
        grid->addWidget(label, row, column);
        auto* line = new QHBoxLayout;
        line->addWidget(box);
        line->addWidget(unit);
        line->addStretch(1);
        grid->addLayout(line, row, column + 1);
    };
    addNumber(LblBVdep_, TxbBVdep_, LblBVdepUnit_, 1, 5);
    addNumber(BuddyCaption(header, QStringLiteral("基準点高さ(&G)"), TxbGLH_), TxbGLH_, LblGLHUnit_,
              2, 5);
    addNumber(LblPWL_[0], TxbPWL_[0], LblPWLUnit_[0], 1, 7);
    addNumber(LblPWL_[1], TxbPWL_[1], LblPWLUnit_[1], 2, 7);

    auto* timeRow = new QHBoxLayout;
    ChkTimeX_ = new QCheckBox(QStringLiteral("時刻固定(&S)"), header);
    ChkTimeX_->setObjectName(QStringLiteral("ChkTimeX"));
    TxbFixTime_ = NamedLineEdit(header, QStringLiteral("TxbFixTime"), 36);
    TxbFixTime_->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,2}")), this));
    Cmd12Set_ = new QPushButton(QStringLiteral("全リセット"), header);
    Cmd12Set_->setObjectName(QStringLiteral("Cmd12Set"));
    // Not auto-default, so Enter in the dialog does not press the reset button.
    Cmd12Set_->setAutoDefault(false);
    connect(Cmd12Set_, &QPushButton::clicked, this, [this] { ResetAllTimes(); });
    timeRow->addWidget(ChkTimeX_);
    timeRow->addWidget(TxbFixTime_);
    timeRow->addWidget(BuddyCaption(header, QStringLiteral("時")));
    timeRow->addWidget(Cmd12Set_);
    timeRow->addSpacing(16);
    auto* jump = new QGroupBox(QStringLiteral("入力後ジャンプ"), header);
    auto* jumpRow = new QHBoxLayout(jump);
    jumpRow->setContentsMargins(6, 2, 6, 2);
    const std::array<const char*, 2> jumpCaptions = {"月(&M)", "日(&D)"};
    for (int i = 0; i < 2; ++i) {
        OptJump_[i] = new QRadioButton(QString::fromUtf8(jumpCaptions[i]), jump);
        OptJump_[i]->setObjectName(QStringLiteral("OptJump[%1]").arg(i));
        jumpRow->addWidget(OptJump_[i]);
        // toggled fires both for the button being switched on and for the other being switched
        // off; acting only when on sets JumpTo once, to the chosen index.
        connect(OptJump_[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on) entry_.Cursor().JumpTo = i;
        });
    }
    timeRow->addWidget(jump);
    timeRow->addStretch(1);
    // The time row starts in column 4 of row 0 and spans 5 columns, beside the kind group in
    // columns 0 to 3. The stretch on column 9 keeps the columns to its left at their natural
    // width.
    grid->addLayout(timeRow, 0, 4, 1, 5);
    grid->setColumnStretch(9, 1);

    headerChain_ = {TxbFixTime_, TxbWName_[1], TxbWName_[0], TxbTani_,  TxbSyosuu_,
                    TxbBVdep_,   TxbGLH_,      TxbPWL_[0],   TxbPWL_[1]};
    // Keyboard entry first, then the window's own rules (see SelectOnEntry).
    for (QLineEdit* box : headerChain_) {
        SelectOnEntry(box);
        IgnoreEscape(box);
        box->installEventFilter(this);
    }
    // Must run after headerChain_ is filled, since it works from that list.
    ChainHeaderBoxes();
    return header;
}

// The grid layout uses column 0 for the number label, 1 to 3 for year, month and day, 4 for time,
// 5 for value, 6 for the line check box and 7 for the scroll bar; row 0 holds the titles, so
// visible row r sits in layout row r+1.
QWidget* WLdata::BuildGrid() {
    auto* frame = new QWidget(this);
    auto* grid = new QGridLayout(frame);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(2);
    grid->setVerticalSpacing(1);

    // Caps the digit count for the date columns: 4 for the year and 2 for month and day. The value
    // column gets no validator.
    const auto dateValidator = [this](int digits) {
        return new QRegularExpressionValidator(
            QRegularExpression(QStringLiteral("\\d{0,%1}").arg(digits)), this);
    };
    const std::array<int, 4> widths = {56, 36, 36, 150};
    for (int c = 0; c < 4; ++c) {
        for (int r = 0; r < Rows; ++r) {
            // Column-major index: with 15 rows, the month box of visible row 2 is R0_[1*15+2] =
            // R0_[17].
            const int index = c * Rows + r;
            QLineEdit* box = NamedLineEdit(frame, QStringLiteral("R0[%1]").arg(index), widths[c]);
            box->setAlignment(Qt::AlignRight);
            if (c < 3) box->setValidator(dateValidator(c == 0 ? 4 : 2));
            box->setProperty("gridColumn", c);
            box->setProperty("gridRow", r);
            SelectOnEntry(box);
            IgnoreEscape(box);
            box->installEventFilter(this);
            R0_[index] = box;
        }
    }
    for (int r = 0; r < Rows; ++r) {
        Dno_[r] = new QLabel(frame);
        Dno_[r]->setObjectName(QStringLiteral("Dno[%1]").arg(r));
        Dno_[r]->setAutoFillBackground(true);
        Dno_[r]->setBackgroundRole(QPalette::Button);
        Dno_[r]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        Dno_[r]->setFrameShape(QFrame::Panel);
        Dno_[r]->setFrameShadow(QFrame::Raised);
        Dno_[r]->setFixedWidth(52);
        T0_[r] = NamedLineEdit(frame, QStringLiteral("T0[%1]").arg(r), 52);
        T0_[r]->setAlignment(Qt::AlignRight);
        T0_[r]->setProperty("gridColumn", static_cast<int>(GridColumn::Time));
        T0_[r]->setProperty("gridRow", r);
        SelectOnEntry(T0_[r]);
        IgnoreEscape(T0_[r]);
        T0_[r]->installEventFilter(this);
        ChkLine_[r] = new QCheckBox(frame);
        ChkLine_[r]->setObjectName(QStringLiteral("ChkLine[%1]").arg(r));
        // Maps the visible row to its data row; on a row past LastRow the click changes only the
        // box. clicked is not emitted by setChecked, so refreshing the boxes never writes flags
        // back.
        connect(ChkLine_[r], &QCheckBox::clicked, this, [this, r](bool on) {
            const int row = grid_.DataRow(r);
            if (row <= grid_.LastRow()) grid_.Row(row).LineFlag = on ? 1 : 0;
        });

        grid->addWidget(Dno_[r], r + 1, 0);
        grid->addWidget(R0_[r], r + 1, 1);
        grid->addWidget(R0_[Rows + r], r + 1, 2);
        grid->addWidget(R0_[2 * Rows + r], r + 1, 3);
        grid->addWidget(T0_[r], r + 1, 4);
        grid->addWidget(R0_[3 * Rows + r], r + 1, 5);
        grid->addWidget(ChkLine_[r], r + 1, 6, Qt::AlignCenter);
    }
    // Only user edits reach entry_.Type, which receives the box's column and visible row;
    // textEdited does not fire for setText, and showing_ also blocks it while the window writes
    // its boxes.
    for (int c = 0; c < 4; ++c) {
        for (int r = 0; r < Rows; ++r) {
            const GridBox box{static_cast<GridColumn>(c), r};
            connect(R0_[c * Rows + r], &QLineEdit::textEdited, this,
                    [this, box](const QString& text) {
                        if (!showing_) entry_.Type(box, text);
                    });
        }
    }

    // The caption is the buddy of the top value box, so its access key (&L or &V) jumps there. Its
    // text varies by kind, which is why the titles below skip column 5.
    LblValue_ = BuddyCaption(frame, QString(), R0_[3 * Rows]);
    LblValue_->setObjectName(QStringLiteral("LblValue"));
    const std::array<std::pair<int, const char*>, 6> titles = {
        {{0, "No."}, {1, "年"}, {2, "月"}, {3, "日"}, {4, "時刻"}, {6, "線"}}};
    for (const auto& [column, text] : titles)
        grid->addWidget(BuddyCaption(frame, QString::fromUtf8(text)), 0, column, Qt::AlignCenter);
    grid->addWidget(LblValue_, 0, 5, Qt::AlignCenter);

    VScroll1_ = new QScrollBar(Qt::Vertical, frame);
    VScroll1_->setObjectName(QStringLiteral("VScroll1"));
    // One page is 15 rows; value changes are handed to ScrollMoved.
    VScroll1_->setPageStep(15);
    VScroll1_->setSingleStep(1);
    connect(VScroll1_, &QScrollBar::valueChanged, this, [this](int value) { ScrollMoved(value); });
    // Spans the data rows, starting under the title row.
    grid->addWidget(VScroll1_, 1, 7, Rows, 1);
    return frame;
}

QWidget* WLdata::BuildButtons() {
    auto* panel = new QWidget(this);
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(8, 20, 0, 0);
    auto button = [&](const QString& name, const QString& text) {
        auto* b = new QPushButton(text, panel);
        b->setObjectName(name);
        b->setAutoDefault(false);
        b->setMinimumWidth(96);
        // The grid keeps the focus so that the row acted on stays known.
        b->setFocusPolicy(Qt::TabFocus);
        column->addWidget(b);
        return b;
    };
    CmdIns_ = button(QStringLiteral("CmdIns"), QStringLiteral("挿入(&I)"));
    CmdDel_ = button(QStringLiteral("CmdDel"), QStringLiteral("削除(&K)"));
    CmdSort_ = button(QStringLiteral("CmdSort"), QStringLiteral("整順(&Z)"));
    column->addSpacing(16);
    CmdOnOff_[0] = button(QStringLiteral("CmdOnOff[0]"), QStringLiteral("all OFF"));
    CmdOnOff_[1] = button(QStringLiteral("CmdOnOff[1]"), QStringLiteral("all ON"));
    column->addStretch(1);
    // Insert and Delete act on the row of the last grid box the cursor recorded, which is why the
    // buttons leave the focus in the grid.
    connect(CmdIns_, &QPushButton::clicked, this, [this] { InsertRow(); });
    connect(CmdDel_, &QPushButton::clicked, this, [this] { DeleteRow(); });
    connect(CmdSort_, &QPushButton::clicked, this, [this] { SortRows(); });
    connect(CmdOnOff_[0], &QPushButton::clicked, this, [this] { SetAllLineFlags(0); });
    connect(CmdOnOff_[1], &QPushButton::clicked, this, [this] { SetAllLineFlags(1); });
    return panel;
}

void WLdata::SetCaption(const QString& pathOrNew) {
    // Gives the kind name, " - ", then either the file path or the new-data caption.
    setWindowTitle(KindNames()[Kind()] + QStringLiteral(" - ") + pathOrNew);
}

void WLdata::SetLabels(bool valueAccessKeyV) {
    const int k = Kind();
    // Rows are indexed by kind and columns by field: the depth label, then reference level 1 and
    // reference level 2; rain has no depth label.
    static const std::array<std::array<const char*, 3>, 3> labels = {{
        {"井戸深さ(&H)", "基準水位１(&A)", "基準水位２(&B)"},
        {"", "基準値１(&A)", "基準値２(&B)"},
        {"最大値(&H)", "係数ax(&A)", "係数+b(&B)"},
    }};
    LblBVdep_->setText(QString::fromUtf8(labels[k][0]));
    LblPWL_[0]->setText(QString::fromUtf8(labels[k][1]));
    LblPWL_[1]->setText(QString::fromUtf8(labels[k][2]));
    // The (&V) key applies only to the other-series kind when asked for; every other case gets
    // (&L).
    const QString key =
        k == SeriesOther && valueAccessKeyV ? QStringLiteral("(&V)") : QStringLiteral("(&L)");
    // For example, water level with its default name and unit reads 水位:ｍ(&L).
    LblValue_->setText(state_.SeriesValueName[k] + QStringLiteral(":") + state_.SeriesUnit[k] +
                       key);
    ShowUnitLabels();
}

// Rain shows no unit after its depth field, the first reference box never shows a unit, and the
// second always shows the kind's unit.
void WLdata::ShowUnitLabels() {
    const QString unit = state_.SeriesUnit[Kind()];
    LblBVdepUnit_->setText(Kind() == SeriesRain ? QString() : unit);
    LblPWLUnit_[0]->setText(QString());
    LblPWLUnit_[1]->setText(unit);
}

// Esc never closes the window: it is no dialog, and a reflex Esc then Enter
// must not throw away the rows typed. Inside a box Esc does nothing either.
void WLdata::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        // Accepting the key stops QDialog::keyPressEvent, which would otherwise call reject on
        // Esc.
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

// QDialog's close event also ends up here, and so does the Quit menu. Once the close is confirmed,
// the flag stays set, so any later reject closes without asking again.
void WLdata::reject() {
    if (!closeConfirmed_ && !AskClose()) return;
    closeConfirmed_ = true;
    QDialog::reject();
}

bool WLdata::AskClose() {
    // Unsaved rows: saved, thrown away on purpose, or the window stays.
    if (Changed()) return ChangesSavedOrDropped();
    // Even with nothing changed, the user confirms quitting with OK or Cancel.
    return AskOkCancel(KindNames()[Kind()] + QStringLiteral("プログラムを終了します"),
                       QStringLiteral("プログラムの終了"));
}

bool WLdata::AskOkCancel(const QString& text, const QString& title) {
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::Ok | QMessageBox::Cancel,
                    this);
    // OK is the default, so Enter confirms; Esc or closing the box counts as Cancel and returns
    // false.
    box.setDefaultButton(QMessageBox::Ok);
    return box.exec() == QMessageBox::Ok;
}

// Implements the view interface's Warn, so entry_ can report problems in a modal box owned by this
// window.
void WLdata::Warn(const QString& text, const QString& title) {
    QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Ok, this);
    box.exec();
}
