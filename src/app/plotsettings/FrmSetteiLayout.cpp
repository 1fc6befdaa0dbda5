// The controls of the gauge plot settings window, their places and their
// keyboard chains.
#include "plotsettings/FrmSettei.h"

#include "common/FormKeyboard.h"
#include "common/FormWidgets.h"
#include "gauge/GaugeSettingsRules.h"
#include "plotsettings/RowStyleSample.h"
#include "printing/PaperSetup.h"
#include "state/CommonState.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Builds object names of the form base[i]. For example, Name("TxtDrNo", 2) gives "TxtDrNo[2]", so
// each widget's object name carries the same index as its slot in the member array.
QString Name(const char* base, int i) {
    return QStringLiteral("%1[%2]").arg(QLatin1String(base)).arg(i);
}

// Sets the object name and hands the same pointer back, so a widget can be created, named and
// stored in one expression. The template keeps the widget's own type, so no cast is needed when it
// goes into a typed member.
template <class W> W* Named(W* widget, const QString& name) {
    widget->setObjectName(name);
    return widget;
}

// Makes a named list through NamedComboBox and then appends the items in the given order, so item
// index k shows items[k]. The freeText and width arguments go to NamedComboBox unchanged.
QComboBox* NewList(QWidget* parent, const QString& name, const QStringList& items, bool freeText,
                   int width) {
    QComboBox* list = NamedComboBox(parent, name, freeText, width);
    list->addItems(items);
    return list;
}

} // namespace

// Creates every control with this window as parent and stores each one in its member, but places
// none of them. BuildLayout and BuildKeyboard read these members, so they see null pointers unless
// this has run first. The date lists are filled from state_.GaugeData as it stands at the time of
// this call.
void FrmSettei::BuildControls() {
    const StyleTables& styles = state_.Styles;
    const GaugeSet& gauge = state_.GaugeData;
    // Date numbers run from 1 to DateCount, so list item k holds the text of date number k + 1.
    // With DateCount 0 the three lists start empty but are still created with freeText true.
    QStringList dates;
    for (int j = 1; j <= gauge.DateCount; ++j)
        dates << DateTextOfNumber(gauge, j);
    // There are three number and date pairs, one for each date row captioned in BuildLayout: the
    // base date, the plot start and the plot end.
    for (int i = 0; i < 3; ++i) {
        TxtDrNo_[i] = NamedLineEdit(this, Name("TxtDrNo", i), 44);
        CmbDrNo_[i] = NewList(this, Name("CmbDrNo", i), dates, true, 120);
    }
    for (int i = 0; i < 2; ++i) {
        WakuNen_[i] = NamedLineEdit(this, Name("WakuNen", i), 52);
        WakuTuki_[i] = NamedLineEdit(this, Name("WakuTuki", i), 36);
    }
    TxbMabiki_ = NamedLineEdit(this, QStringLiteral("TxbMabiki"), 44);
    // The scale list offers seven preset ratios but is created with freeText true, so a ratio
    // outside the list can also be typed.
    CmbScl_ = NewList(this, QStringLiteral("CmbScl"),
                      {QStringLiteral("1/50"), QStringLiteral("1/100"), QStringLiteral("1/200"),
                       QStringLiteral("1/300"), QStringLiteral("1/400"), QStringLiteral("1/500"),
                       QStringLiteral("1/1000")},
                      true, 90);
    for (int i = 0; i < 2; ++i)
        TxbScl_[i] = NamedLineEdit(this, Name("TxbScl", i), 64);
    LftMgn_ = NamedLineEdit(this, QStringLiteral("LftMgn"), 44);
    BtmMgn_ = NamedLineEdit(this, QStringLiteral("BtmMgn"), 44);
    for (int i = 0; i < 2; ++i)
        SkSindo_[i] = NamedLineEdit(this, Name("SkSindo", i), 64);
    // All three tick lists get the same seven preset steps and are free-text as well.
    for (int i = 0; i < 3; ++i)
        CmbMemori_[i] = NewList(this, Name("CmbMemori", i),
                                {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("5"),
                                 QStringLiteral("10"), QStringLiteral("20"), QStringLiteral("50"),
                                 QStringLiteral("100")},
                                true, 64);

    // Only the first three LineStyleNames go into the row lists. A row's line style index is
    // therefore limited to 0..2, unlike the window built in FrmWLGSet.cpp, which lists every name.
    const QStringList lineStyles{styles.LineStyleNames[0], styles.LineStyleNames[1],
                                 styles.LineStyleNames[2]};
    // The colour list is filled from ColorNames in order, so the index of a colour item is its
    // position in ColorNames.
    const QStringList colors(styles.ColorNames.begin(), styles.ColorNames.end());
    QFont markFont(QStringLiteral("ＭＳ ゴシック"));
    for (int r = 0; r < StyleRows; ++r) {
        TxtJikan_[r] = NamedLineEdit(this, Name("TxtJikan", r), 80);
        // The direction boxes are read-only and never take focus. They are left out of the tab
        // order, and BuildKeyboard skips read-only boxes when it applies select-on-entry.
        TxtJikan_[r]->setReadOnly(true);
        TxtJikan_[r]->setFocusPolicy(Qt::NoFocus);
        // r % 2 alternates the two DirectionTexts: rows 0, 2 and 4 get the first and rows 1, 3 and
        // 5 get the second. This matches the two rows per section that BuildLayout places.
        TxtJikan_[r]->setText(styles.DirectionTexts[std::size_t(r % 2)]);
        PicSampl_[r] = Named(new RowStyleSample(styles, this), Name("PicSampl", r));
        CmbSensyu_[r] = NewList(this, Name("CmbSensyu", r), lineStyles, false, 84);
        CmbColor_[r] = NewList(this, Name("CmbColor", r), colors, false, 130);
        TxtFutosa_[r] = NamedLineEdit(this, Name("TxtFutosa", r), 36);
        CmbMark_[r] = NewList(this, Name("CmbMark", r), styles.Marks, false, 56);
        markFont.setPointSizeF(CmbMark_[r]->font().pointSizeF());
        CmbMark_[r]->setFont(markFont);
        TxtOkisa_[r] = NamedLineEdit(this, Name("TxtOkisa", r), 44);
        // ChkSakuzu_ holds StyleRows + 1 boxes. Slots 0 to 5 belong to the style rows, and slot 6
        // is created below with a caption for the settings-file row.
        ChkSakuzu_[r] = Named(new QCheckBox(this), Name("ChkSakuzu", r));
    }
    // There are two emphasis boxes. BuildLayout puts them under style rows 4 and 5 as TxtKyotyo_[r
    // - 4].
    for (int i = 0; i < 2; ++i)
        TxtKyotyo_[i] = Named(new QLineEdit(this), Name("TxtKyotyo", i));

    TxbKeijiFile_ = Named(new QLineEdit(this), QStringLiteral("TxbKeijiFile"));
    CmdKeiji_ = NamedButton(this, QStringLiteral("CmdKeiji"), QStringLiteral("参照"));
    ChkSakuzu_[6] = Named(new QCheckBox(QStringLiteral("作図する"), this), Name("ChkSakuzu", 6));
    TxtRainData_ = Named(new QLineEdit(this), QStringLiteral("TxtRainData"));
    CmdRDF_ = NamedButton(this, QStringLiteral("CmdRDF"), QStringLiteral("参照"));
    ChkRainDrw_ =
        Named(new QCheckBox(QStringLiteral("作図する"), this), QStringLiteral("ChkRainDrw"));
    TxbChisou_ = Named(new QLineEdit(this), QStringLiteral("TxbChisou"));
    CmdChisou_ = NamedButton(this, QStringLiteral("CmdChisou"), QStringLiteral("参照"));
    ChkChisou_ =
        Named(new QCheckBox(QStringLiteral("作図する"), this), QStringLiteral("ChkChisou"));
    ZuBan1_ = Named(new QPlainTextEdit(this), QStringLiteral("ZuBan1"));
    // With tab-changes-focus set, Tab moves out of the figure name box instead of typing a tab
    // character, so the box can sit in the tab order like a line edit.
    ZuBan1_->setTabChangesFocus(true);
    // The height is three line spacings plus 12 pixels. For example, a 16-pixel line spacing gives
    // a 60-pixel box.
    ZuBan1_->setFixedHeight(ZuBan1_->fontMetrics().lineSpacing() * 3 + 12);
    ChkZuIchi_ = Named(new QCheckBox(QStringLiteral("文字の位置：図の上"), this),
                       QStringLiteral("ChkZuIchi"));

    CmdChisEdt_ = NamedButton(this, QStringLiteral("CmdChisEdt"), QStringLiteral("地層区分(&Y)"));
    CmdPSetting_ = NamedButton(this, QStringLiteral("CmdPSetting"), QStringLiteral("用紙設定(&F)"));
    // Only the paper setup button is wired here. It opens the paper setup with state_ and this
    // window as parent. The other buttons made in this function get no connection here.
    connect(CmdPSetting_, &QPushButton::clicked, this, [this] { ShowPaperSetup(state_, this); });
    CmdOK_ = NamedButton(this, QStringLiteral("CmdOK"), QStringLiteral("ＯＫ(&O)"));
    CmdCansel_ = NamedButton(this, QStringLiteral("CmdCansel"), QStringLiteral("キャンセル(&Q)"));
}

// Arranges the controls made by BuildControls and then sets the tab order. The left column and the
// style box sit side by side above the file rows, and the button row is at the bottom.
void FrmSettei::BuildLayout() {
    // Left: dates, frame, scales, margins, depth range and ticks.
    auto* dates = new QGridLayout;
    // Row 0 holds the column heads, so the date rows start at grid row 1; that is why the loop
    // uses i + 1.
    dates->addWidget(BuddyCaption(this, QStringLiteral("No.")), 0, 1);
    dates->addWidget(BuddyCaption(this, QStringLiteral("年  月  日")), 0, 2);
    const QString dateRows[] = {QStringLiteral("基準日 (&I)"), QStringLiteral("作図　始(&J)"),
                                QStringLiteral("作図　終(&K)")};
    for (int i = 0; i < 3; ++i) {
        dates->addWidget(BuddyCaption(this, dateRows[i], TxtDrNo_[i]), i + 1, 0);
        dates->addWidget(TxtDrNo_[i], i + 1, 1);
        dates->addWidget(CmbDrNo_[i], i + 1, 2);
    }

    auto* frame = new QGridLayout;
    const QString frameRows[] = {QStringLiteral("作図枠　始(&A)"),
                                 QStringLiteral("作図枠　終(&Z)")};
    for (int i = 0; i < 2; ++i) {
        frame->addWidget(BuddyCaption(this, frameRows[i], WakuNen_[i]), i, 0);
        frame->addWidget(WakuNen_[i], i, 1);
        frame->addWidget(BuddyCaption(this, QStringLiteral("年")), i, 2);
        frame->addWidget(WakuTuki_[i], i, 3);
        frame->addWidget(BuddyCaption(this, QStringLiteral("月")), i, 4);
    }
    // Column 5 is empty. Stretching it takes up the spare width, so the year and month boxes keep
    // their own widths.
    frame->setColumnStretch(5, 1);

    auto* scales = new QGridLayout;
    int row = 0;
    scales->addWidget(BuddyCaption(this, QStringLiteral("選択作図"), TxbMabiki_), row, 0);
    scales->addWidget(TxbMabiki_, row, 1);
    scales->addWidget(BuddyCaption(this, QStringLiteral("回毎")), row, 2);
    ++row;
    scales->addWidget(BuddyCaption(this, QStringLiteral("縮 尺      深度(&S)"), CmbScl_), row, 0);
    scales->addWidget(CmbScl_, row, 1, 1, 2);
    ++row;
    // The caption text depends on JobKind: inclinometer jobs get the displacement-per-10-mm text
    // and every other job gets the change-per-1000μ text. In both cases TxbScl_[0] is the field
    // passed with the caption.
    changeCaption_ = BuddyCaption(this, QString(), TxbScl_[0]);
    changeCaption_->setText(state_.JobKind == Job::Inclinometer
                                ? QStringLiteral("変位量 10 mm =(&H)")
                                : QStringLiteral("変化量 1000μ=(&H)"));
    scales->addWidget(changeCaption_, row, 0);
    scales->addWidget(TxbScl_[0], row, 1);
    scales->addWidget(BuddyCaption(this, QStringLiteral("mm")), row, 2);
    ++row;
    scales->addWidget(BuddyCaption(this, QStringLiteral("日付  １日 =(&T)"), TxbScl_[1]), row, 0);
    scales->addWidget(TxbScl_[1], row, 1);
    scales->addWidget(BuddyCaption(this, QStringLiteral("mm")), row, 2);
    ++row;
    scales->addWidget(BuddyCaption(this, QStringLiteral("余  白          左(&L)"), LftMgn_), row,
                      0);
    scales->addWidget(LftMgn_, row, 1);
    scales->addWidget(BuddyCaption(this, QStringLiteral("mm")), row, 2);
    scales->addWidget(BuddyCaption(this, QStringLiteral("下(&B)"), BtmMgn_), row, 3);
    scales->addWidget(BtmMgn_, row, 4);
    scales->addWidget(BuddyCaption(this, QStringLiteral("mm")), row, 5);
    ++row;
    scales->addWidget(BuddyCaption(this, QStringLiteral("作図範囲   上端(&U)"), SkSindo_[0]), row,
                      0);
    scales->addWidget(SkSindo_[0], row, 1);
    scales->addWidget(BuddyCaption(this, QStringLiteral("ｍ")), row, 2);
    scales->addWidget(BuddyCaption(this, QStringLiteral("下端(&V)"), SkSindo_[1]), row, 3);
    scales->addWidget(SkSindo_[1], row, 4);
    scales->addWidget(BuddyCaption(this, QStringLiteral("ｍ")), row, 5);
    // Column 6 stays empty and absorbs the spare width, for the same reason as the stretch in the
    // frame grid.
    scales->setColumnStretch(6, 1);

    auto* ticksBox = new QGroupBox(QStringLiteral("深度目盛間隔"), this);
    auto* ticks = new QGridLayout(ticksBox);
    const QString tickRows[] = {QStringLiteral("主目盛線(&M)"), QStringLiteral("補助目盛線(&N)"),
                                QStringLiteral("目盛値(&P)")};
    for (int i = 0; i < 3; ++i) {
        ticks->addWidget(BuddyCaption(this, tickRows[i], CmbMemori_[i]), i, 0);
        ticks->addWidget(CmbMemori_[i], i, 1);
        ticks->addWidget(BuddyCaption(this, QStringLiteral("ｍ毎")), i, 2);
    }
    ticks->setColumnStretch(3, 1);

    auto* left = new QVBoxLayout;
    left->addLayout(dates);
    left->addSpacing(6);
    left->addLayout(frame);
    left->addSpacing(6);
    left->addLayout(scales);
    left->addWidget(ticksBox);
    left->addStretch(1);

    // Right: the style rows with their emphasised depths.
    auto* stylesBox = new QGroupBox(QStringLiteral("線種、記号と色"), this);
    auto* grid = new QGridLayout(stylesBox);
    grid->setHorizontalSpacing(6);
    const QString heads[] = {QStringLiteral("線種"),     QStringLiteral("色"),
                             QStringLiteral("太さ"),     QStringLiteral("記号"),
                             QStringLiteral("ポイント"), QStringLiteral("作図")};
    // The heads start at column 2, because columns 0 and 1 of each style line hold the direction
    // text and the sample.
    for (int c = 0; c < 6; ++c)
        grid->addWidget(BuddyCaption(this, heads[c]), 0, 2 + c);
    const QString sections[] = {QStringLiteral("累積柱状図(&E)"), QStringLiteral("経日変化図(&G)"),
                                QStringLiteral("経日変化図の強調深度(&W)")};
    // line counts grid rows. It moves on once for each section caption, once for each style row,
    // and once more for each emphasis line in the last section, so it ends at 1 + 3 + 6 + 2 = 12,
    // where the hint goes.
    int line = 1;
    for (int s = 0; s < 3; ++s) {
        // Each section caption is given the line style list of its first row, 2 * s, and spans
        // four columns.
        grid->addWidget(BuddyCaption(this, sections[s], CmbSensyu_[2 * s]), line++, 0, 1, 4);
        // Section s covers style rows 2s and 2s + 1, so the three sections hold rows 0–1, 2–3 and
        // 4–5.
        for (int r = 2 * s; r < 2 * s + 2; ++r) {
            grid->addWidget(TxtJikan_[r], line, 0);
            grid->addWidget(PicSampl_[r], line, 1);
            grid->addWidget(CmbSensyu_[r], line, 2);
            grid->addWidget(CmbColor_[r], line, 3);
            grid->addWidget(TxtFutosa_[r], line, 4);
            grid->addWidget(CmbMark_[r], line, 5);
            grid->addWidget(TxtOkisa_[r], line, 6);
            grid->addWidget(ChkSakuzu_[r], line, 7, Qt::AlignCenter);
            ++line;
            // Only the last section adds an emphasis line under each of its rows. r - 4 maps rows
            // 4 and 5 to TxtKyotyo_[0] and TxtKyotyo_[1].
            if (s == 2) {
                auto* emphasis = new QHBoxLayout;
                emphasis->addSpacing(24);
                emphasis->addWidget(
                    BuddyCaption(this, QStringLiteral("強調深度(No)"), TxtKyotyo_[r - 4]));
                emphasis->addWidget(TxtKyotyo_[r - 4], 1);
                grid->addLayout(emphasis, line++, 0, 1, 8);
            }
        }
    }
    auto* hint =
        BuddyCaption(this, QStringLiteral("深度番号(No.)で指定。( カンマで区切っていくつでも)"));
    grid->addWidget(hint, line, 0, 1, 8);

    // Below: the attached files and the figure name.
    auto* files = new QGridLayout;
    // Groups a file row's caption, path box, browse button and draw box, so one loop places all
    // three rows in the same way. The pointers refer to members and are not owned here.
    struct FileRow {
        QString caption;
        QLineEdit* box;
        QPushButton* browse;
        QCheckBox* draw;
    };
    // The settings-file row uses ChkSakuzu_[6] as its draw box, which is the extra slot beyond the
    // six style rows.
    const FileRow fileRows[] = {
        {QStringLiteral("水位、経時グラフの設定ファイル(&X)"), TxbKeijiFile_, CmdKeiji_,
         ChkSakuzu_[6]},
        {QStringLiteral("降水量ファイル(&R)"), TxtRainData_, CmdRDF_, ChkRainDrw_},
        {QStringLiteral("地層区分ファイル(&C)"), TxbChisou_, CmdChisou_, ChkChisou_},
    };
    for (int k = 0; k < 3; ++k) {
        files->addWidget(BuddyCaption(this, fileRows[k].caption, fileRows[k].box), k, 0);
        files->addWidget(fileRows[k].box, k, 1);
        files->addWidget(fileRows[k].browse, k, 2);
        files->addWidget(fileRows[k].draw, k, 3);
    }
    // The caption is aligned to the top because the figure name box is three lines tall.
    files->addWidget(BuddyCaption(this, QStringLiteral("図名(&D)"), ZuBan1_), 3, 0, Qt::AlignTop);
    files->addWidget(ZuBan1_, 3, 1);
    files->addWidget(ChkZuIchi_, 3, 2, 1, 2, Qt::AlignTop);
    files->setColumnStretch(1, 1);

    auto* right = new QVBoxLayout;
    right->addWidget(stylesBox);
    right->addStretch(1);

    auto* top = new QHBoxLayout;
    top->addLayout(left);
    top->addSpacing(12);
    // A stretch factor of 1 gives the style column any width the left column does not need.
    top->addLayout(right, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(CmdChisEdt_);
    buttons->addWidget(CmdPSetting_);
    buttons->addStretch(1);
    buttons->addWidget(CmdOK_);
    buttons->addWidget(CmdCansel_);

    auto* all = new QVBoxLayout(this);
    all->addLayout(top);
    all->addSpacing(6);
    all->addLayout(files);
    all->addSpacing(6);
    all->addLayout(buttons);

    // Tab order: the fields in the order the window lists them.
    QList<QWidget*> order;
    for (int i = 0; i < 3; ++i)
        order << TxtDrNo_[i] << CmbDrNo_[i];
    for (int i = 0; i < 2; ++i)
        order << WakuNen_[i] << WakuTuki_[i];
    order << TxbMabiki_ << CmbScl_ << TxbScl_[0] << TxbScl_[1] << LftMgn_ << BtmMgn_ << SkSindo_[0]
          << SkSindo_[1] << CmbMemori_[0] << CmbMemori_[1] << CmbMemori_[2];
    // Within each style row the order is line style, colour, width, mark, size and draw. TxtJikan_
    // and PicSampl_ are left out of the tab order.
    for (int r = 0; r < StyleRows; ++r)
        order << CmbSensyu_[r] << CmbColor_[r] << TxtFutosa_[r] << CmbMark_[r] << TxtOkisa_[r]
              << ChkSakuzu_[r];
    order << TxtKyotyo_[0] << TxtKyotyo_[1] << TxbKeijiFile_ << CmdKeiji_ << ChkSakuzu_[6]
          << TxtRainData_ << CmdRDF_ << ChkRainDrw_ << TxbChisou_ << CmdChisou_ << ChkChisou_
          << ZuBan1_ << ChkZuIchi_ << CmdChisEdt_ << CmdPSetting_ << CmdOK_ << CmdCansel_;
    // Each call links one entry to the next, so n entries take n - 1 calls, and Tab follows the
    // list from the first date number to the Cancel button.
    for (qsizetype k = 0; k + 1 < order.size(); ++k)
        setTabOrder(order[k], order[k + 1]);
}

// Dereferences keys_ without a check, so keys_ must already point to a FormKeyboard, and
// BuildControls must have filled the members, before this runs.
void FrmSettei::BuildKeyboard() {
    FormKeyboard& k = *keys_;
    // Covers the date numbers, the frame year and month pairs, scales, margins, depths and ticks,
    // in that order. The date lists CmbDrNo_ are not in this chain. The chain ends at
    // CmbSensyu_[0], which joins the left column to the first style row.
    QList<QWidget*> upper{TxtDrNo_[0],   TxtDrNo_[1],   TxtDrNo_[2],   WakuNen_[0],  WakuTuki_[0],
                          WakuNen_[1],   WakuTuki_[1],  TxbMabiki_,    CmbScl_,      TxbScl_[0],
                          TxbScl_[1],    LftMgn_,       BtmMgn_,       SkSindo_[0],  SkSindo_[1],
                          CmbMemori_[0], CmbMemori_[1], CmbMemori_[2], CmbSensyu_[0]};
    k.Chain(upper);
    // Each row's chain ends at the next row's line style list. Rows 4 and 5 pass through their
    // emphasis box first: for example, row 4 runs …ChkSakuzu_[4], TxtKyotyo_[0], CmbSensyu_[5].
    // Row 5 ends at ChkRainDrw_.
    for (int r = 0; r < StyleRows; ++r) {
        QList<QWidget*> chain{CmbSensyu_[r], CmbColor_[r], TxtFutosa_[r],
                              CmbMark_[r],   TxtOkisa_[r], ChkSakuzu_[r]};
        if (r < 4) chain << CmbSensyu_[r + 1];
        if (r == 4) chain << TxtKyotyo_[0] << CmbSensyu_[5];
        if (r == 5) chain << TxtKyotyo_[1] << ChkRainDrw_;
        k.Chain(chain);
    }
    // Down and Up run along the width and size columns.
    for (int r = 0; r < StyleRows; ++r) {
        // After the last row, the width column wraps to the top of the size column, TxtOkisa_[0].
        k.SetDown(TxtFutosa_[r], r + 1 < StyleRows ? TxtFutosa_[r + 1] : TxtOkisa_[0]);
        // The cast is needed because the two branches of ?: have different types, QLineEdit* and
        // QCheckBox*. The size column's last box leads down to ChkSakuzu_[0].
        k.SetDown(TxtOkisa_[r],
                  r + 1 < StyleRows ? static_cast<QWidget*>(TxtOkisa_[r + 1]) : ChkSakuzu_[0]);
        if (r > 0) {
            k.SetUp(TxtFutosa_[r], TxtFutosa_[r - 1]);
            k.SetUp(TxtOkisa_[r], TxtOkisa_[r - 1]);
        }
    }
    // These Up links mirror the two Down wraps, so Up from the top of a column returns to the
    // bottom of the column before it.
    k.SetUp(TxtOkisa_[0], TxtFutosa_[StyleRows - 1]);
    k.SetUp(ChkSakuzu_[0], TxtOkisa_[StyleRows - 1]);
    // The two file-area chains share TxtRainData_. The second one ends at TxtDrNo_[0], which
    // closes the loop back to the top of the window.
    k.Chain({TxbKeijiFile_, ChkSakuzu_[6], TxtRainData_});
    k.Chain({TxtRainData_, ChkRainDrw_, TxbChisou_, ChkChisou_, ZuBan1_, ChkZuIchi_, TxtDrNo_[0]});
    for (int i = 0; i < 2; ++i)
        k.SetRight(WakuNen_[i], WakuTuki_[i]);

    // findChildren returns every line edit under this window, but read-only ones are skipped,
    // which leaves out the direction boxes. ZuBan1_ is a QPlainTextEdit, so this pass does not
    // include it.
    for (QLineEdit* box : findChildren<QLineEdit*>())
        if (!box->isReadOnly()) k.SelectOnEntry(box);
    // Only editable lists are included. The style, colour and mark lists were created with
    // freeText false.
    for (QComboBox* list : findChildren<QComboBox*>())
        if (list->isEditable()) k.SelectOnEntry(list);
}
