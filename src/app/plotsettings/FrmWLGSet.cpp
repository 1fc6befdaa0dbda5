/*
 * Builds the window that holds a figure's area name, Y axis, ticks, time axis, the rows of plotted
 * files with their line styles, the legend place, the rain data, the figure name and a row of
 * command buttons. The constructor fixes job_, creates and places every control, sets the tab
 * order, runs ConnectEditing and NewData, and then starts watching the application's focus
 * changes. The file rows show ShownRows entries at a time, and two page buttons call SwitchPage to
 * change which entries they show. The destructor breaks the focus watch and deletes keys_ before
 * the child widgets are destroyed. Esc is swallowed so that it does not close the window.
 */
#include "plotsettings/FrmWLGSet.h"

#include "state/CommonState.h"
#include "common/FormKeyboard.h"
#include "common/FormWidgets.h"
#include "plotsettings/RowStyleSample.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// Builds names of the form name[index]. For example, Indexed("OptYjiku", 1) gives "OptYjiku[1]",
// matching the member array slot.
QString Indexed(const char* name, int index) {
    return QStringLiteral("%1[%2]").arg(QLatin1String(name)).arg(index);
}

} // namespace

// job_ keeps LevelAndRain or OtherSeries as they are and becomes SeriesFigure for any other kind.
// For example, an Inclinometer state opens this window as SeriesFigure.
FrmWLGSet::FrmWLGSet(CommonState& state, QWidget* parent)
    : QDialog(parent), state_(state),
      job_(state.JobKind == Job::LevelAndRain || state.JobKind == Job::OtherSeries ? state.JobKind : Job::SeriesFigure) {
    setObjectName(QStringLiteral("FrmWLGSet"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    // BuildControls creates every widget that the next three calls use, so it must come first.
    BuildControls();
    SetTabOrder();
    ConnectEditing();
    NewData();
    // The connection is kept in focusWatch_ so that the destructor can break exactly this one.
    focusWatch_ = connect(qApp, &QApplication::focusChanged, this, &FrmWLGSet::FocusChanged);
}

FrmWLGSet::~FrmWLGSet() {
    // The fields go after the window does; their focus changes must not reach it.
    disconnect(focusWatch_);
    delete keys_; // no field corrections while the fields go
}

// The area name sits on top. The middle row has the axis, tick and time frames on the left, and on
// the right the file frame above the legend and figure name. The buttons are at the bottom. The
// middle row gets the spare height.
void FrmWLGSet::BuildControls() {
    auto* top = new QHBoxLayout;
    TxbChikumei_ = NamedLineEdit(this, QStringLiteral("TxbChikumei"));
    top->addWidget(BuddyCaption(this, QStringLiteral("地区名等(&N)"), TxbChikumei_));
    top->addWidget(TxbChikumei_, 1);

    auto* left = new QVBoxLayout;
    left->addWidget(BuildAxisFrame());
    left->addWidget(BuildTickFrame());
    left->addWidget(BuildTimeFrame());
    left->addStretch(1);

    auto* lower = new QHBoxLayout;
    lower->addWidget(BuildLegendFrame());
    lower->addWidget(BuildFigureNameFrame(), 1);
    auto* right = new QVBoxLayout;
    right->addWidget(BuildFileFrame());
    right->addLayout(lower);

    auto* middle = new QHBoxLayout;
    middle->addLayout(left);
    middle->addLayout(right, 1);

    auto* main = new QVBoxLayout(this);
    main->addLayout(top);
    main->addLayout(middle, 1);
    main->addWidget(BuildButtons());
}

// The two axis buttons get ids 0 and 1 in axisGroup_, so the checked id is the axis kind index.
// Button 0 takes column 0, button 1 spans columns 1–2, and the zero-value box spans columns 3–4.
QWidget* FrmWLGSet::BuildAxisFrame() {
    auto* frame = new QGroupBox(QStringLiteral("Ｙ軸"), this);
    auto* grid = new QGridLayout(frame);
    axisGroup_ = new QButtonGroup(this);
    const QString kinds[] = {QStringLiteral("算術目盛(&A)"), QStringLiteral("対数目盛(&L)")};
    for (int i = 0; i < 2; ++i) {
        OptYjiku_[i] = new QRadioButton(kinds[i], frame);
        OptYjiku_[i]->setObjectName(Indexed("OptYjiku", i));
        axisGroup_->addButton(OptYjiku_[i], i);
        grid->addWidget(OptYjiku_[i], 0, i == 0 ? 0 : 1, 1, i == 0 ? 1 : 2);
    }
    ChkZeroExst_ = new QCheckBox(QStringLiteral("０値あり"), frame);
    ChkZeroExst_->setObjectName(QStringLiteral("ChkZeroExst"));
    grid->addWidget(ChkZeroExst_, 0, 3, 1, 2);

    TxbYname_ = NamedLineEdit(frame, QStringLiteral("TxbYname"));
    grid->addWidget(BuddyCaption(frame, QStringLiteral("名前(&U)"), TxbYname_), 1, 0);
    grid->addWidget(TxbYname_, 1, 1, 1, 4);
    TxbYunit_ = NamedLineEdit(frame, QStringLiteral("TxbYunit"), 80);
    grid->addWidget(BuddyCaption(frame, QStringLiteral("単　位"), TxbYunit_), 2, 0);
    grid->addWidget(TxbYunit_, 2, 1, 1, 2);

    const QString ends[] = {QStringLiteral("上端の値(&B)"), QStringLiteral("下端の値")};
    for (int i = 0; i < 2; ++i) {
        TxbYhani_[i] = NamedLineEdit(frame, Indexed("TxbYhani", i), 80);
        // The range unit labels are created without text here.
        rangeUnit_[i] = new QLabel(frame);
        grid->addWidget(BuddyCaption(frame, ends[i], TxbYhani_[i]), 3 + i, 0);
        grid->addWidget(TxbYhani_[i], 3 + i, 1, 1, 2);
        grid->addWidget(rangeUnit_[i], 3 + i, 3, 1, 2);
    }
    // The scale label starts empty and spans columns 0–1 of row 5, beside the figure-size box.
    scaleLine_ = new QLabel(frame);
    TxbYScl_ = NamedLineEdit(frame, QStringLiteral("TxbYScl"), 60);
    grid->addWidget(scaleLine_, 5, 0, 1, 2);
    grid->addWidget(BuddyCaption(frame, QStringLiteral("図上(&X)"), TxbYScl_), 5, 2);
    grid->addWidget(TxbYScl_, 5, 3);
    grid->addWidget(new QLabel(QStringLiteral("mm"), frame), 5, 4);
    return frame;
}

// Creates four free-text lists, all empty here. The first three are 80 wide and each gets a unit
// label in column 2. The fourth, the display format, is 110 wide and has no unit label, so
// tickUnit_ uses indices 0–2 only.
QWidget* FrmWLGSet::BuildTickFrame() {
    auto* frame = new QGroupBox(QStringLiteral("Ｙ軸目盛間隔(&M)"), this);
    auto* grid = new QGridLayout(frame);
    const QString captions[] = {QStringLiteral("主目盛線"), QStringLiteral("補助目盛線"),
                                QStringLiteral("目盛値"), QStringLiteral("表示形式")};
    for (int i = 0; i < 4; ++i) {
        CmbMemori_[i] = NamedComboBox(frame, Indexed("CmbMemori", i), true, i < 3 ? 80 : 110);
        grid->addWidget(BuddyCaption(frame, captions[i], CmbMemori_[i]), i, 0);
        grid->addWidget(CmbMemori_[i], i, 1);
        if (i < 3) {
            tickUnit_[i] = new QLabel(frame);
            grid->addWidget(tickUnit_[i], i, 2);
        }
    }
    grid->setColumnStretch(2, 1);
    return frame;
}

QWidget* FrmWLGSet::BuildTimeFrame() {
    auto* frame = new QGroupBox(QStringLiteral("Ｘ(時間)軸、他"), this);
    auto* grid = new QGridLayout(frame);
    const QString ends[] = {QStringLiteral("始(&C)"), QStringLiteral("終(&E)")};
    for (int i = 0; i < 2; ++i) {
        WakuNen_[i] = NamedLineEdit(frame, Indexed("WakuNen", i), 56);
        WakuTuki_[i] = NamedLineEdit(frame, Indexed("WakuTuki", i), 36);
        grid->addWidget(BuddyCaption(frame, ends[i], WakuNen_[i]), i, 0);
        grid->addWidget(WakuNen_[i], i, 1);
        grid->addWidget(new QLabel(QStringLiteral("年"), frame), i, 2);
        grid->addWidget(WakuTuki_[i], i, 3);
        grid->addWidget(new QLabel(QStringLiteral("月"), frame), i, 4);
    }
    TxbScl_ = NamedLineEdit(frame, QStringLiteral("TxbScl"), 56);
    grid->addWidget(BuddyCaption(frame, QStringLiteral("日付  １日 =(&T)"), TxbScl_), 2, 0);
    grid->addWidget(TxbScl_, 2, 1);
    grid->addWidget(new QLabel(QStringLiteral("mm"), frame), 2, 2);
    LftMgn_ = NamedLineEdit(frame, QStringLiteral("LftMgn"), 56);
    BtmMgn_ = NamedLineEdit(frame, QStringLiteral("BtmMgn"), 36);
    grid->addWidget(BuddyCaption(frame, QStringLiteral("余  白     左(&Y)"), LftMgn_), 3, 0);
    grid->addWidget(LftMgn_, 3, 1);
    grid->addWidget(new QLabel(QStringLiteral("mm"), frame), 3, 2);
    // The bottom margin sits in a nested row spanning columns 3–5, so it shares grid row 3 with
    // the left margin.
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(BuddyCaption(frame, QStringLiteral("下"), BtmMgn_));
    bottom->addWidget(BtmMgn_);
    bottom->addWidget(new QLabel(QStringLiteral("mm"), frame));
    grid->addLayout(bottom, 3, 3, 1, 3);
    grid->setColumnStretch(5, 1);
    return frame;
}

// Makes a nine-column grid. Row 0 holds the heads, and file row i sits on grid row 1 + i, so the
// paging row lands at 1 + ShownRows. Only ShownRows sets of row widgets exist in fileRows_; pages
// reuse them.
QWidget* FrmWLGSet::BuildFileFrame() {
    auto* frame = new QGroupBox(QStringLiteral("線種、記号と色(&V)"), this);
    auto* grid = new QGridLayout(frame);
    grid->setVerticalSpacing(3);
    // The empty heads stand over the number label in column 0 and the sample in column 2.
    const QString heads[] = {QString(),
                             QStringLiteral("作図ファイル"),
                             QString(),
                             QStringLiteral("線種"),
                             QStringLiteral("色"),
                             QStringLiteral("太さ"),
                             QStringLiteral("記号"),
                             QStringLiteral("大きさ"),
                             QStringLiteral("作図")};
    for (int c = 0; c < 9; ++c)
        grid->addWidget(new QLabel(heads[c], frame), 0, c, Qt::AlignCenter);

    const StyleTables& styles = state_.Styles;
    for (int i = 0; i < ShownRows; ++i) {
        FileRow& row = fileRows_[i];
        row.LblNo = new QLabel(frame);
        row.LblNo->setObjectName(Indexed("LblNo", i));
        row.LblNo->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        row.LblNo->setMinimumWidth(18);
        row.TxbFname = NamedLineEdit(frame, Indexed("TxbFname", i));
        row.TxbFname->setMinimumWidth(220);
        row.PicSampl = new RowStyleSample(styles, frame);
        row.PicSampl->setFixedSize(58, 24);
        row.PicSampl->setObjectName(Indexed("PicSampl", i));
        row.CmbSensyu = NamedComboBox(frame, Indexed("CmbSensyu", i), false, 96);
        // This loop adds every line style name. Colour and mark lists here are created free-text,
        // while the line style list is not.
        for (const QString& name : styles.LineStyleNames)
            row.CmbSensyu->addItem(name);
        row.CmbColor = NamedComboBox(frame, Indexed("CmbColor", i), true, 120);
        for (const QString& name : styles.ColorNames)
            row.CmbColor->addItem(name);
        row.TxtFutosa = NamedLineEdit(frame, Indexed("TxtFutosa", i), 36);
        row.CmbMark = NamedComboBox(frame, Indexed("CmbMark", i), true, 64);
        row.CmbMark->addItems(styles.Marks);
        row.TxtOkisa = NamedLineEdit(frame, Indexed("TxtOkisa", i), 40);
        row.ChkSakuzu = new QCheckBox(frame);
        row.ChkSakuzu->setObjectName(Indexed("ChkSakuzu", i));

        QWidget* cells[] = {row.LblNo,     row.TxbFname, row.PicSampl, row.CmbSensyu, row.CmbColor,
                            row.TxtFutosa, row.CmbMark,  row.TxtOkisa, row.ChkSakuzu};
        // Only the draw box in column 8 is centred; the other cells keep the default alignment.
        for (int c = 0; c < 9; ++c)
            grid->addWidget(cells[c], 1 + i, c, c == 8 ? Qt::AlignCenter : Qt::Alignment());
    }
    grid->setColumnStretch(1, 1);

    auto* below = new QHBoxLayout;
    CmdFsansyo_ = NamedButton(frame, QStringLiteral("CmdFsansyo"), QStringLiteral("参照(&R)"));
    below->addWidget(CmdFsansyo_);
    below->addStretch(1);
    // idToggled fires both for the page button turning off and for the one turning on. Acting only
    // when on is set calls SwitchPage once per page change. Neither button is checked here.
    auto* pages = new QButtonGroup(this);
    const QString pageCaptions[] = {QStringLiteral("１～１０(&1)"),
                                    QStringLiteral("１１～２０(&2)")};
    for (int p = 0; p < 2; ++p) {
        OptNoChg_[p] = new QRadioButton(pageCaptions[p], frame);
        OptNoChg_[p]->setObjectName(Indexed("OptNoChg", p));
        pages->addButton(OptNoChg_[p], p);
        below->addWidget(OptNoChg_[p]);
    }
    grid->addLayout(below, 1 + ShownRows, 0, 1, 9);
    connect(pages, &QButtonGroup::idToggled, this, [this](int p, bool on) {
        if (on) SwitchPage(p);
    });
    return frame;
}

QWidget* FrmWLGSet::BuildLegendFrame() {
    auto* frame = new QGroupBox(QStringLiteral("凡例位置(&P)"), this);
    auto* grid = new QGridLayout(frame);
    legendGroup_ = new QButtonGroup(this);
    const QString places[] = {QStringLiteral("左上"), QStringLiteral("右上"),
                              QStringLiteral("左下"), QStringLiteral("右下"),
                              QStringLiteral("なし")};
    // Ids 0–4 follow the place order. i / 2 and i % 2 fill two columns: 0→(0,0), 1→(0,1), 2→(1,0),
    // 3→(1,1), 4→(2,0). The horizontal box takes the free cell (2,1).
    for (int i = 0; i < 5; ++i) {
        OptHanrei_[i] = new QRadioButton(places[i], frame);
        OptHanrei_[i]->setObjectName(Indexed("OptHanrei", i));
        legendGroup_->addButton(OptHanrei_[i], i);
        grid->addWidget(OptHanrei_[i], i / 2, i % 2);
    }
    ChkHretu_ = new QCheckBox(QStringLiteral("横配置"), frame);
    ChkHretu_->setObjectName(QStringLiteral("ChkHretu"));
    grid->addWidget(ChkHretu_, 2, 1);
    return frame;
}

QWidget* FrmWLGSet::BuildFigureNameFrame() {
    auto* box = new QWidget(this);
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(0, 0, 0, 0);

    TxtRainData_ = NamedLineEdit(box, QStringLiteral("TxtRainData"));
    CmdRDF_ = NamedButton(box, QStringLiteral("CmdRDF"), QStringLiteral("参照"));
    ChkRainDrw_ = new QCheckBox(QStringLiteral("作図する(&D)"), box);
    ChkRainDrw_->setObjectName(QStringLiteral("ChkRainDrw"));
    grid->addWidget(BuddyCaption(box, QStringLiteral("降水量データ(&K)"), TxtRainData_), 0, 0);
    grid->addWidget(TxtRainData_, 0, 1, 1, 3);
    grid->addWidget(CmdRDF_, 0, 4);
    grid->addWidget(ChkRainDrw_, 0, 5);

    ZuBan1_ = new QPlainTextEdit(box);
    ZuBan1_->setObjectName(QStringLiteral("ZuBan1"));
    // With tab-changes-focus set, Tab leaves the figure name box instead of typing a tab. The
    // height is three line spacings plus 12 pixels, as in the plot settings window.
    ZuBan1_->setTabChangesFocus(true);
    ZuBan1_->setFixedHeight(ZuBan1_->fontMetrics().lineSpacing() * 3 + 12);
    grid->addWidget(BuddyCaption(box, QStringLiteral("図名(&Z)"), ZuBan1_), 1, 0, Qt::AlignTop);
    // The box spans rows 1–2 and columns 1–3, so the position check and the size row stack in
    // column 4 beside it.
    grid->addWidget(ZuBan1_, 1, 1, 2, 3, Qt::AlignTop);
    ChkZuIchi_ = new QCheckBox(QStringLiteral("文字の位置：図の上"), box);
    ChkZuIchi_->setObjectName(QStringLiteral("ChkZuIchi"));
    grid->addWidget(ChkZuIchi_, 1, 4, 1, 2);
    auto* size = new QHBoxLayout;
    WZuFSize_ = NamedLineEdit(box, QStringLiteral("WZuFSize"), 40);
    size->addWidget(BuddyCaption(box, QStringLiteral("文字の大きさ"), WZuFSize_));
    size->addWidget(WZuFSize_);
    size->addWidget(new QLabel(QStringLiteral("ポ"), box));
    size->addStretch(1);
    grid->addLayout(size, 2, 4, 1, 2);
    grid->setColumnStretch(1, 1);
    return box;
}

// Puts all eight buttons in one row with a minimum width of 96 each. None of them is connected
// here.
QWidget* FrmWLGSet::BuildButtons() {
    auto* bar = new QWidget(this);
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 6, 0, 0);
    CmdClear_ = NamedButton(bar, QStringLiteral("CmdClear"), QStringLiteral("新規作成(&I)"));
    CmdOpen_ = NamedButton(bar, QStringLiteral("CmdOpen"), QStringLiteral("開く(&O)"));
    CmdOK_ = NamedButton(bar, QStringLiteral("CmdOK"), QStringLiteral("描画(&G)"));
    CmdDataList_ = NamedButton(bar, QStringLiteral("CmdDataList"), QStringLiteral("一覧表(&J)"));
    CmdSave_[0] = NamedButton(bar, Indexed("CmdSave", 0), QStringLiteral("上書保存(&W)"));
    CmdSave_[1] = NamedButton(bar, Indexed("CmdSave", 1), QStringLiteral("保存(&S)"));
    CmdPSetting_ = NamedButton(bar, QStringLiteral("CmdPSetting"), QStringLiteral("用紙設定(&F)"));
    CmdCansel_ = NamedButton(bar, QStringLiteral("CmdCansel"), QStringLiteral("終了(&Q)"));
    for (QPushButton* b : {CmdClear_, CmdOpen_, CmdOK_, CmdDataList_, CmdSave_[0], CmdSave_[1],
                           CmdPSetting_, CmdCansel_}) {
        b->setMinimumWidth(96);
        row->addWidget(b);
    }
    return bar;
}

// The order runs from the area name through the axis, ticks, time axis and each file row's seven
// fields (the number label and sample are skipped), then paging, legend, rain data, figure name
// and the buttons.
void FrmWLGSet::SetTabOrder() {
    std::vector<QWidget*> order = {TxbChikumei_, OptYjiku_[0], OptYjiku_[1],
                                   ChkZeroExst_, TxbYname_,    TxbYunit_,
                                   TxbYhani_[0], TxbYhani_[1], TxbYScl_};
    for (QComboBox* c : CmbMemori_)
        order.push_back(c);
    for (int i = 0; i < 2; ++i) {
        order.push_back(WakuNen_[i]);
        order.push_back(WakuTuki_[i]);
    }
    for (QWidget* w : {static_cast<QWidget*>(TxbScl_), static_cast<QWidget*>(LftMgn_),
                       static_cast<QWidget*>(BtmMgn_)})
        order.push_back(w);
    for (const FileRow& r : fileRows_)
        for (QWidget* w : {static_cast<QWidget*>(r.TxbFname), static_cast<QWidget*>(r.CmbSensyu),
                           static_cast<QWidget*>(r.CmbColor), static_cast<QWidget*>(r.TxtFutosa),
                           static_cast<QWidget*>(r.CmbMark), static_cast<QWidget*>(r.TxtOkisa),
                           static_cast<QWidget*>(r.ChkSakuzu)})
            order.push_back(w);
    order.push_back(CmdFsansyo_);
    order.push_back(OptNoChg_[0]);
    order.push_back(OptNoChg_[1]);
    for (QRadioButton* r : OptHanrei_)
        order.push_back(r);
    for (QWidget* w : std::initializer_list<QWidget*>{ChkHretu_, TxtRainData_, CmdRDF_, ChkRainDrw_,
                                                      ZuBan1_, ChkZuIchi_, WZuFSize_, CmdClear_,
                                                      CmdOpen_, CmdOK_, CmdDataList_, CmdSave_[0],
                                                      CmdSave_[1], CmdPSetting_, CmdCansel_})
        order.push_back(w);
    // The static setTabOrder links each entry to the next, so n entries take n - 1 calls.
    for (std::size_t i = 0; i + 1 < order.size(); ++i)
        QWidget::setTabOrder(order[i], order[i + 1]);
}

// Only Escape is accepted and dropped. Every other key goes to QDialog's own handling, which for
// Escape would close the dialog with a reject.
void FrmWLGSet::keyPressEvent(QKeyEvent* event) {
    // Esc does not close the window: what was typed stays until "終了".
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
