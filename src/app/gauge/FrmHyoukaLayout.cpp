// The evaluation window's controls: a page per table and the figure page in
// tabs, the stable zone and apply controls of the proposals, and the buttons.
#include "gauge/FrmHyouka.h"

#include "common/FormWidgets.h"
#include "reports/PagePicture.h"
#include "reports/ReportPrinter.h"
#include "state/CommonState.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// The grid is read-only and selects single whole rows, with the row numbers hidden. The tab key
// leaves the grid instead of moving between cells, which the dialog's tab order relies on.
QTableWidget* NamedGrid(QWidget* parent, const QString& name) {
    auto* grid = new QTableWidget(parent);
    grid->setObjectName(name);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setTabKeyNavigation(false);
    grid->verticalHeader()->hide();
    grid->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    return grid;
}

// The text wraps and can be selected with the mouse, so notes and errors can be copied.
QLabel* NoteLabel(QWidget* parent, const QString& name) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

// A page of a note above a table.
QWidget* TablePage(QWidget* parent, QLabel* note, QTableWidget* grid) {
    auto* page = new QWidget(parent);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(note);
    layout->addWidget(grid, 1);
    return page;
}

} // namespace

// The printer is made in the initialiser list, because its paper sets the figure page's size
// before the first Evaluate. Evaluate must come after every page is built, because it fills the
// grids and labels and installs the figure's drawer.
FrmHyouka::FrmHyouka(CommonState& state, QWidget* parent)
    : QDialog(parent), state_(state), printer_(MakeReportPrinter(state)) {
    setObjectName(QStringLiteral("FrmHyouka"));
    setWindowTitle(QStringLiteral("評価"));
    setModal(true);

    TabPages_ = new QTabWidget(this);
    TabPages_->setObjectName(QStringLiteral("TabPages"));
    // Only the check and movement grids are built here. The bias grid and the zone fields come
    // from BuildBiasPage, which must run before setTabOrder names them.
    GrdCheck_ = NamedGrid(this, QStringLiteral("GrdCheck"));
    GrdMovement_ = NamedGrid(this, QStringLiteral("GrdMovement"));
    LblCheck_ = NoteLabel(this, QStringLiteral("LblCheck"));
    LblMovement_ = NoteLabel(this, QStringLiteral("LblMovement"));
    // The tabs are added in the order of the Page enum, from CheckPage to FigurePage, so a page's
    // value is its tab index.
    TabPages_->addTab(TablePage(TabPages_, LblCheck_, GrdCheck_), QStringLiteral("チェック値(&1)"));
    TabPages_->addTab(BuildBiasPage(), QStringLiteral("補正値の提案(&2)"));
    TabPages_->addTab(TablePage(TabPages_, LblMovement_, GrdMovement_),
                      QStringLiteral("変動の評価(&3)"));
    TabPages_->addTab(BuildFigurePage(), QStringLiteral("評価図(&4)"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(TabPages_, 1);
    BuildButtons(layout);

    // The focus chain runs through every page's controls in tab order; every pointer it names is
    // set by this point.
    setTabOrder(TabPages_, GrdCheck_);
    setTabOrder(GrdCheck_, TxbZoneFrom_);
    setTabOrder(TxbZoneFrom_, TxbZoneTo_);
    setTabOrder(TxbZoneTo_, CmdZone_);
    setTabOrder(CmdZone_, GrdBias_);
    setTabOrder(GrdBias_, CmdAllOn_);
    setTabOrder(CmdAllOn_, CmdAllOff_);
    setTabOrder(CmdAllOff_, CmdApply_);
    setTabOrder(CmdApply_, GrdMovement_);
    setTabOrder(GrdMovement_, CmdPrint_);
    setTabOrder(CmdPrint_, CmdPrintAll_);
    setTabOrder(CmdPrintAll_, CmdPaper_);
    setTabOrder(CmdPaper_, CmdClose_);

    // PicFigure_ takes the printer's paper before Evaluate installs its drawer, which keeps that
    // size.
    const PaperArea paper = PaperAreaOf(*printer_);
    PicFigure_->SetPaper({paper.PaperWidth, paper.PaperHeight});
    Evaluate();

    const QScreen* screen = QGuiApplication::primaryScreen();
    const QSize room = screen ? screen->availableGeometry().size() : QSize(1280, 900);
    // The width is at most 1100 pixels, else nine tenths of the screen, and the height is nine
    // tenths of the screen. With no screen, 1280 by 900 is assumed, which gives 1100 by 810.
    resize(std::min(1100, room.width() * 9 / 10), room.height() * 9 / 10);
}

// Builds the zone row, the note, the grid with its check column and the apply row. The fields and
// buttons are made here so the constructor's tab order can name them.
QWidget* FrmHyouka::BuildBiasPage() {
    auto* page = new QWidget(TabPages_);
    TxbZoneFrom_ = NamedLineEdit(page, QStringLiteral("TxbZoneFrom"), 70);
    TxbZoneTo_ = NamedLineEdit(page, QStringLiteral("TxbZoneTo"), 70);
    for (QLineEdit* field : {TxbZoneFrom_, TxbZoneTo_}) {
        field->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // The placeholder shows while a field is empty, and ProposeAgain reads an empty field as
        // the default depth.
        field->setPlaceholderText(QStringLiteral("既定"));
        SelectOnEntry(field);
        // Enter in a depth field proposes for the zone typed.
        connect(field, &QLineEdit::returnPressed, this, &FrmHyouka::ProposeAgain);
    }
    TxbZoneFrom_->setToolTip(QStringLiteral("空欄のときは最深部から 5 m 上まで"));
    TxbZoneTo_->setToolTip(QStringLiteral("空欄のときは最深部まで"));
    CmdZone_ = NamedButton(page, QStringLiteral("CmdZone"), QStringLiteral("再計算(&R)"));
    connect(CmdZone_, &QPushButton::clicked, this, &FrmHyouka::ProposeAgain);

    auto* zone = new QHBoxLayout;
    zone->addWidget(BuddyCaption(page, QStringLiteral("不動層 上端(&U)"), TxbZoneFrom_));
    zone->addWidget(TxbZoneFrom_);
    zone->addWidget(new QLabel(QStringLiteral("m"), page));
    zone->addSpacing(12);
    zone->addWidget(BuddyCaption(page, QStringLiteral("下端(&D)"), TxbZoneTo_));
    zone->addWidget(TxbZoneTo_);
    zone->addWidget(new QLabel(QStringLiteral("m"), page));
    zone->addWidget(CmdZone_);
    zone->addStretch(1);

    LblBias_ = NoteLabel(page, QStringLiteral("LblBias"));
    GrdBias_ = NamedGrid(page, QStringLiteral("GrdBias"));
    // Only a change in the check column updates the buttons. Ticking still works under
    // NoEditTriggers, because changing a check state is not an edit.
    connect(GrdBias_, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        if (item->column() == 0) ChoiceChanged();
    });

    CmdAllOn_ = NamedButton(page, QStringLiteral("CmdAllOn"), QStringLiteral("すべて選択(&S)"));
    CmdAllOff_ = NamedButton(page, QStringLiteral("CmdAllOff"), QStringLiteral("選択解除(&X)"));
    const std::pair<QPushButton*, Qt::CheckState> choices[] = {{CmdAllOn_, Qt::Checked},
                                                                {CmdAllOff_, Qt::Unchecked}};
    // Each button sets every row's box to its state with signals blocked, so ChoiceChanged runs
    // once after all the rows rather than once per row.
    for (auto [button, state] : choices)
        connect(button, &QPushButton::clicked, this, [this, state] {
            const QSignalBlocker quiet(GrdBias_);
            for (int r = 0; r < GrdBias_->rowCount(); ++r)
                if (QTableWidgetItem* box = GrdBias_->item(r, 0)) box->setCheckState(state);
            ChoiceChanged();
        });
    CmdApply_ = NamedButton(page, QStringLiteral("CmdApply"),
                            QStringLiteral("選んだ補正値を適用(&K)"));
    CmdApply_->setToolTip(QStringLiteral("チェックした行の提案補正値を補正値に書き込みます"));
    connect(CmdApply_, &QPushButton::clicked, this, &FrmHyouka::ApplyClick);
    // The label keeps the last apply's message; Evaluate does not clear it.
    LblApplied_ = NoteLabel(page, QStringLiteral("LblApplied"));

    auto* apply = new QHBoxLayout;
    apply->addWidget(CmdAllOn_);
    apply->addWidget(CmdAllOff_);
    apply->addSpacing(16);
    apply->addWidget(CmdApply_);
    apply->addWidget(LblApplied_, 1);

    auto* layout = new QVBoxLayout(page);
    layout->addLayout(zone);
    layout->addWidget(LblBias_);
    layout->addWidget(GrdBias_, 1);
    layout->addLayout(apply);
    return page;
}

// The figure has no layout. It is a child of figureArea_, whose resize events the dialog's filter
// catches so that FitPicture places it. PicFigure_ must exist before the constructor sets its
// paper.
QWidget* FrmHyouka::BuildFigurePage() {
    figureArea_ = new QWidget(TabPages_);
    figureArea_->setObjectName(QStringLiteral("FigureArea"));
    figureArea_->installEventFilter(this);
    PicFigure_ = new PagePicture(state_.Styles, figureArea_);
    PicFigure_->setObjectName(QStringLiteral("PicFigure"));
    return figureArea_;
}

// Print and Print all share PrintClick and differ only by its flag. Close only accepts the dialog;
// corrections already applied stay in the open set.
void FrmHyouka::BuildButtons(QVBoxLayout* layout) {
    CmdPrint_ = NamedButton(this, QStringLiteral("CmdPrint"), QStringLiteral("表示頁印刷(&P)"));
    CmdPrint_->setToolTip(QStringLiteral("表示しているページ (表はそのすべての頁) を印刷します"));
    CmdPrintAll_ = NamedButton(this, QStringLiteral("CmdPrintAll"), QStringLiteral("全頁印刷(&A)"));
    CmdPrintAll_->setToolTip(QStringLiteral("三つの表と評価図を続けて印刷します"));
    CmdPaper_ = NamedButton(this, QStringLiteral("CmdPaper"), QStringLiteral("用紙設定(&F)"));
    CmdClose_ = NamedButton(this, QStringLiteral("CmdClose"), QStringLiteral("閉じる(&C)"));
    connect(CmdPrint_, &QPushButton::clicked, this, [this] { PrintClick(false); });
    connect(CmdPrintAll_, &QPushButton::clicked, this, [this] { PrintClick(true); });
    connect(CmdPaper_, &QPushButton::clicked, this, &FrmHyouka::PaperClick);
    connect(CmdClose_, &QPushButton::clicked, this, &QDialog::accept);

    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : {CmdPrint_, CmdPrintAll_, CmdPaper_})
        buttons->addWidget(button);
    buttons->addStretch(1);
    buttons->addWidget(CmdClose_);
    layout->addLayout(buttons);
}
