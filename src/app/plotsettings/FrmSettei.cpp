#include "plotsettings/FrmSettei.h"

#include "common/CommonState.h"
#include "common/Numbers.h"
#include "plotsettings/FormKeyboard.h"
#include "plotsettings/FrmClm.h"
#include "plotsettings/GaugeSettingsRules.h"
#include "plotsettings/RowStyleSample.h"
#include "plotsettings/SettingsNumbers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString Title = QStringLiteral("作図書式設定");

QString Name(const char* base, int i) {
    return QStringLiteral("%1[%2]").arg(QLatin1String(base)).arg(i);
}

template <class W> W* Named(W* widget, const QString& name) {
    widget->setObjectName(name);
    return widget;
}

QLineEdit* NewBox(QWidget* parent, const QString& name, int width) {
    auto* box = Named(new QLineEdit(parent), name);
    box->setFixedWidth(width);
    return box;
}

QComboBox* NewList(QWidget* parent, const QString& name, const QStringList& items, bool freeText,
                   int width) {
    auto* list = Named(new QComboBox(parent), name);
    list->addItems(items);
    list->setEditable(freeText);
    if (freeText) list->setInsertPolicy(QComboBox::NoInsert);
    list->setMaxVisibleItems(15);
    list->setFixedWidth(width);
    return list;
}

QLabel* Caption(QWidget* parent, const QString& text, QWidget* buddy = nullptr) {
    auto* label = new QLabel(text, parent);
    if (buddy) label->setBuddy(buddy);
    return label;
}

QPushButton* NewButton(QWidget* parent, const QString& name, const QString& text) {
    auto* button = Named(new QPushButton(text, parent), name);
    button->setAutoDefault(false);
    return button;
}

// Formats the leading number of a box's text with a mask.
void Reformat(QLineEdit* box, QStringView mask) {
    box->setText(FormatNumber(ValueOf(box->text()), mask));
}

const QString NotAvailableYet = QStringLiteral("この機能はまだ使えません（準備中）");

} // namespace

FrmSettei::FrmSettei(CommonState& state, QWidget* parent)
    : QDialog(parent), state_(state), opened_(OpenGaugeSettings(state)) {
    setObjectName(QStringLiteral("FrmSettei"));
    setWindowTitle(Title);
    setModal(true);
    keys_ = new FormKeyboard(this);
    BuildControls();
    BuildLayout();
    BuildKeyboard();
    ShowFields(opened_.Fields);
    ConnectFields();
}

FrmSettei::~FrmSettei() {
    delete keys_; // no field corrections while the fields go
}

void FrmSettei::BuildControls() {
    const StyleTables& styles = state_.Styles;
    const GaugeSet& gauge = state_.GaugeData;
    QStringList dates;
    for (int j = 1; j <= gauge.DateCount; ++j)
        dates << DateTextOfNumber(gauge, j);
    for (int i = 0; i < 3; ++i) {
        TxtDrNo_[i] = NewBox(this, Name("TxtDrNo", i), 44);
        CmbDrNo_[i] = NewList(this, Name("CmbDrNo", i), dates, true, 120);
    }
    for (int i = 0; i < 2; ++i) {
        WakuNen_[i] = NewBox(this, Name("WakuNen", i), 52);
        WakuTuki_[i] = NewBox(this, Name("WakuTuki", i), 36);
    }
    TxbMabiki_ = NewBox(this, QStringLiteral("TxbMabiki"), 44);
    CmbScl_ = NewList(this, QStringLiteral("CmbScl"),
                      {"1/50", "1/100", "1/200", "1/300", "1/400", "1/500", "1/1000"}, true, 90);
    for (int i = 0; i < 2; ++i)
        TxbScl_[i] = NewBox(this, Name("TxbScl", i), 64);
    LftMgn_ = NewBox(this, QStringLiteral("LftMgn"), 44);
    BtmMgn_ = NewBox(this, QStringLiteral("BtmMgn"), 44);
    for (int i = 0; i < 2; ++i)
        SkSindo_[i] = NewBox(this, Name("SkSindo", i), 64);
    for (int i = 0; i < 3; ++i)
        CmbMemori_[i] =
            NewList(this, Name("CmbMemori", i), {"1", "2", "5", "10", "20", "50", "100"}, true, 64);

    const QStringList lineStyles{styles.LineStyleNames[0], styles.LineStyleNames[1],
                                 styles.LineStyleNames[2]};
    const QStringList colors(styles.ColorNames.begin(), styles.ColorNames.end());
    QFont markFont(QStringLiteral("ＭＳ ゴシック"));
    for (int r = 0; r < StyleRows; ++r) {
        TxtJikan_[r] = NewBox(this, Name("TxtJikan", r), 80);
        TxtJikan_[r]->setReadOnly(true);
        TxtJikan_[r]->setFocusPolicy(Qt::NoFocus);
        TxtJikan_[r]->setText(styles.DirectionTexts[std::size_t(r % 2)]);
        PicSampl_[r] = Named(new RowStyleSample(styles, this), Name("PicSampl", r));
        CmbSensyu_[r] = NewList(this, Name("CmbSensyu", r), lineStyles, false, 84);
        CmbColor_[r] = NewList(this, Name("CmbColor", r), colors, false, 130);
        TxtFutosa_[r] = NewBox(this, Name("TxtFutosa", r), 36);
        CmbMark_[r] = NewList(this, Name("CmbMark", r), styles.Marks, false, 56);
        markFont.setPointSizeF(CmbMark_[r]->font().pointSizeF());
        CmbMark_[r]->setFont(markFont);
        TxtOkisa_[r] = NewBox(this, Name("TxtOkisa", r), 44);
        ChkSakuzu_[r] = Named(new QCheckBox(this), Name("ChkSakuzu", r));
    }
    for (int i = 0; i < 2; ++i)
        TxtKyotyo_[i] = Named(new QLineEdit(this), Name("TxtKyotyo", i));

    TxbKeijiFile_ = Named(new QLineEdit(this), QStringLiteral("TxbKeijiFile"));
    CmdKeiji_ = NewButton(this, QStringLiteral("CmdKeiji"), QStringLiteral("参照"));
    ChkSakuzu_[6] = Named(new QCheckBox(QStringLiteral("作図する"), this), Name("ChkSakuzu", 6));
    TxtRainData_ = Named(new QLineEdit(this), QStringLiteral("TxtRainData"));
    CmdRDF_ = NewButton(this, QStringLiteral("CmdRDF"), QStringLiteral("参照"));
    ChkRainDrw_ =
        Named(new QCheckBox(QStringLiteral("作図する"), this), QStringLiteral("ChkRainDrw"));
    TxbChisou_ = Named(new QLineEdit(this), QStringLiteral("TxbChisou"));
    CmdChisou_ = NewButton(this, QStringLiteral("CmdChisou"), QStringLiteral("参照"));
    ChkChisou_ =
        Named(new QCheckBox(QStringLiteral("作図する"), this), QStringLiteral("ChkChisou"));
    ZuBan1_ = Named(new QPlainTextEdit(this), QStringLiteral("ZuBan1"));
    ZuBan1_->setTabChangesFocus(true);
    ZuBan1_->setFixedHeight(ZuBan1_->fontMetrics().lineSpacing() * 3 + 12);
    ChkZuIchi_ = Named(new QCheckBox(QStringLiteral("文字の位置：図の上"), this),
                       QStringLiteral("ChkZuIchi"));

    CmdChisEdt_ = NewButton(this, QStringLiteral("CmdChisEdt"), QStringLiteral("地層区分(&Y)"));
    CmdPSetting_ = NewButton(this, QStringLiteral("CmdPSetting"), QStringLiteral("用紙設定(&F)"));
    // The printer window is not part of the program yet.
    CmdPSetting_->setEnabled(false);
    CmdPSetting_->setToolTip(NotAvailableYet);
    CmdOK_ = NewButton(this, QStringLiteral("CmdOK"), QStringLiteral("ＯＫ(&O)"));
    CmdCansel_ = NewButton(this, QStringLiteral("CmdCansel"), QStringLiteral("キャンセル(&Q)"));
}

void FrmSettei::BuildLayout() {
    // Left: dates, frame, scales, margins, depth range and ticks.
    auto* dates = new QGridLayout;
    dates->addWidget(Caption(this, QStringLiteral("No.")), 0, 1);
    dates->addWidget(Caption(this, QStringLiteral("年  月  日")), 0, 2);
    const QString dateRows[] = {QStringLiteral("基準日 (&I)"), QStringLiteral("作図　始(&J)"),
                                QStringLiteral("作図　終(&K)")};
    for (int i = 0; i < 3; ++i) {
        dates->addWidget(Caption(this, dateRows[i], TxtDrNo_[i]), i + 1, 0);
        dates->addWidget(TxtDrNo_[i], i + 1, 1);
        dates->addWidget(CmbDrNo_[i], i + 1, 2);
    }

    auto* frame = new QGridLayout;
    const QString frameRows[] = {QStringLiteral("作図枠　始(&A)"),
                                 QStringLiteral("作図枠　終(&Z)")};
    for (int i = 0; i < 2; ++i) {
        frame->addWidget(Caption(this, frameRows[i], WakuNen_[i]), i, 0);
        frame->addWidget(WakuNen_[i], i, 1);
        frame->addWidget(Caption(this, QStringLiteral("年")), i, 2);
        frame->addWidget(WakuTuki_[i], i, 3);
        frame->addWidget(Caption(this, QStringLiteral("月")), i, 4);
    }
    frame->setColumnStretch(5, 1);

    auto* scales = new QGridLayout;
    int row = 0;
    scales->addWidget(Caption(this, QStringLiteral("選択作図"), TxbMabiki_), row, 0);
    scales->addWidget(TxbMabiki_, row, 1);
    scales->addWidget(Caption(this, QStringLiteral("回毎")), row, 2);
    ++row;
    scales->addWidget(Caption(this, QStringLiteral("縮 尺      深度(&S)"), CmbScl_), row, 0);
    scales->addWidget(CmbScl_, row, 1, 1, 2);
    ++row;
    changeCaption_ = Caption(this, QString(), TxbScl_[0]);
    changeCaption_->setText(state_.JobKind == 1 ? QStringLiteral("変位量 10 mm =(&H)")
                                                : QStringLiteral("変化量 1000μ=(&H)"));
    scales->addWidget(changeCaption_, row, 0);
    scales->addWidget(TxbScl_[0], row, 1);
    scales->addWidget(Caption(this, QStringLiteral("mm")), row, 2);
    ++row;
    scales->addWidget(Caption(this, QStringLiteral("日付  １日 =(&T)"), TxbScl_[1]), row, 0);
    scales->addWidget(TxbScl_[1], row, 1);
    scales->addWidget(Caption(this, QStringLiteral("mm")), row, 2);
    ++row;
    scales->addWidget(Caption(this, QStringLiteral("余  白          左(&L)"), LftMgn_), row, 0);
    scales->addWidget(LftMgn_, row, 1);
    scales->addWidget(Caption(this, QStringLiteral("mm")), row, 2);
    scales->addWidget(Caption(this, QStringLiteral("下(&B)"), BtmMgn_), row, 3);
    scales->addWidget(BtmMgn_, row, 4);
    scales->addWidget(Caption(this, QStringLiteral("mm")), row, 5);
    ++row;
    scales->addWidget(Caption(this, QStringLiteral("作図範囲   上端(&U)"), SkSindo_[0]), row, 0);
    scales->addWidget(SkSindo_[0], row, 1);
    scales->addWidget(Caption(this, QStringLiteral("ｍ")), row, 2);
    scales->addWidget(Caption(this, QStringLiteral("下端(&V)"), SkSindo_[1]), row, 3);
    scales->addWidget(SkSindo_[1], row, 4);
    scales->addWidget(Caption(this, QStringLiteral("ｍ")), row, 5);
    scales->setColumnStretch(6, 1);

    auto* ticksBox = new QGroupBox(QStringLiteral("深度目盛間隔"), this);
    auto* ticks = new QGridLayout(ticksBox);
    const QString tickRows[] = {QStringLiteral("主目盛線(&M)"), QStringLiteral("補助目盛線(&N)"),
                                QStringLiteral("目盛値(&P)")};
    for (int i = 0; i < 3; ++i) {
        ticks->addWidget(Caption(this, tickRows[i], CmbMemori_[i]), i, 0);
        ticks->addWidget(CmbMemori_[i], i, 1);
        ticks->addWidget(Caption(this, QStringLiteral("ｍ毎")), i, 2);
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
    for (int c = 0; c < 6; ++c)
        grid->addWidget(Caption(this, heads[c]), 0, 2 + c);
    const QString sections[] = {QStringLiteral("累積柱状図(&E)"), QStringLiteral("経日変化図(&G)"),
                                QStringLiteral("経日変化図の強調深度(&W)")};
    int line = 1;
    for (int s = 0; s < 3; ++s) {
        grid->addWidget(Caption(this, sections[s], CmbSensyu_[2 * s]), line++, 0, 1, 4);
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
            if (s == 2) {
                auto* emphasis = new QHBoxLayout;
                emphasis->addSpacing(24);
                emphasis->addWidget(
                    Caption(this, QStringLiteral("強調深度(No)"), TxtKyotyo_[r - 4]));
                emphasis->addWidget(TxtKyotyo_[r - 4], 1);
                grid->addLayout(emphasis, line++, 0, 1, 8);
            }
        }
    }
    auto* hint =
        Caption(this, QStringLiteral("深度番号(No.)で指定。( カンマで区切っていくつでも)"));
    grid->addWidget(hint, line, 0, 1, 8);

    // Below: the attached files and the figure name.
    auto* files = new QGridLayout;
    struct FileRow {
        QString caption;
        QLineEdit* box;
        QPushButton* browse;
        QCheckBox* draw;
    };
    const FileRow fileRows[] = {
        {QStringLiteral("水位、経時グラフの設定ファイル(&X)"), TxbKeijiFile_, CmdKeiji_,
         ChkSakuzu_[6]},
        {QStringLiteral("降水量ファイル(&R)"), TxtRainData_, CmdRDF_, ChkRainDrw_},
        {QStringLiteral("地層区分ファイル(&C)"), TxbChisou_, CmdChisou_, ChkChisou_},
    };
    for (int k = 0; k < 3; ++k) {
        files->addWidget(Caption(this, fileRows[k].caption, fileRows[k].box), k, 0);
        files->addWidget(fileRows[k].box, k, 1);
        files->addWidget(fileRows[k].browse, k, 2);
        files->addWidget(fileRows[k].draw, k, 3);
    }
    files->addWidget(Caption(this, QStringLiteral("図名(&D)"), ZuBan1_), 3, 0, Qt::AlignTop);
    files->addWidget(ZuBan1_, 3, 1);
    files->addWidget(ChkZuIchi_, 3, 2, 1, 2, Qt::AlignTop);
    files->setColumnStretch(1, 1);

    auto* right = new QVBoxLayout;
    right->addWidget(stylesBox);
    right->addStretch(1);

    auto* top = new QHBoxLayout;
    top->addLayout(left);
    top->addSpacing(12);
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
    for (int r = 0; r < StyleRows; ++r)
        order << CmbSensyu_[r] << CmbColor_[r] << TxtFutosa_[r] << CmbMark_[r] << TxtOkisa_[r]
              << ChkSakuzu_[r];
    order << TxtKyotyo_[0] << TxtKyotyo_[1] << TxbKeijiFile_ << CmdKeiji_ << ChkSakuzu_[6]
          << TxtRainData_ << CmdRDF_ << ChkRainDrw_ << TxbChisou_ << CmdChisou_ << ChkChisou_
          << ZuBan1_ << ChkZuIchi_ << CmdChisEdt_ << CmdPSetting_ << CmdOK_ << CmdCansel_;
    for (qsizetype k = 0; k + 1 < order.size(); ++k)
        setTabOrder(order[k], order[k + 1]);
}

void FrmSettei::BuildKeyboard() {
    FormKeyboard& k = *keys_;
    QList<QWidget*> upper{TxtDrNo_[0],   TxtDrNo_[1],   TxtDrNo_[2],   WakuNen_[0],  WakuTuki_[0],
                          WakuNen_[1],   WakuTuki_[1],  TxbMabiki_,    CmbScl_,      TxbScl_[0],
                          TxbScl_[1],    LftMgn_,       BtmMgn_,       SkSindo_[0],  SkSindo_[1],
                          CmbMemori_[0], CmbMemori_[1], CmbMemori_[2], CmbSensyu_[0]};
    k.Chain(upper);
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
        k.SetDown(TxtFutosa_[r], r + 1 < StyleRows ? TxtFutosa_[r + 1] : TxtOkisa_[0]);
        k.SetDown(TxtOkisa_[r],
                  r + 1 < StyleRows ? static_cast<QWidget*>(TxtOkisa_[r + 1]) : ChkSakuzu_[0]);
        if (r > 0) {
            k.SetUp(TxtFutosa_[r], TxtFutosa_[r - 1]);
            k.SetUp(TxtOkisa_[r], TxtOkisa_[r - 1]);
        }
    }
    k.SetUp(TxtOkisa_[0], TxtFutosa_[StyleRows - 1]);
    k.SetUp(ChkSakuzu_[0], TxtOkisa_[StyleRows - 1]);
    k.Chain({TxbKeijiFile_, ChkSakuzu_[6], TxtRainData_});
    k.Chain({TxtRainData_, ChkRainDrw_, TxbChisou_, ChkChisou_, ZuBan1_, ChkZuIchi_, TxtDrNo_[0]});
    for (int i = 0; i < 2; ++i)
        k.SetRight(WakuNen_[i], WakuTuki_[i]);

    for (QLineEdit* box : findChildren<QLineEdit*>())
        if (!box->isReadOnly()) k.SelectOnEntry(box);
    for (QComboBox* list : findChildren<QComboBox*>())
        if (list->isEditable()) k.SelectOnEntry(list);
}

void FrmSettei::ConnectFields() {
    for (int i = 0; i < 3; ++i) {
        keys_->OnLeave(TxtDrNo_[i], [this, i] { DateNumberLeft(i); });
        keys_->OnLeave(CmbDrNo_[i], [this, i] { DateListLeft(i, -1); });
        connect(CmbDrNo_[i], &QComboBox::activated, this,
                [this, i](int index) { DateListLeft(i, index); });
    }
    for (int i = 0; i < 2; ++i) {
        QLineEdit* year = WakuNen_[i];
        QLineEdit* month = WakuTuki_[i];
        keys_->OnLeave(year, [year] {
            year->setText(QString::number(CorrectFrameYear(ValueOf(year->text()))));
        });
        keys_->OnLeave(month, [month] {
            month->setText(QString::number(CorrectFrameMonth(ValueOf(month->text()))));
        });
    }
    connect(TxbMabiki_, &QLineEdit::textChanged, this, [this] { IntervalChanged(); });
    keys_->OnLeave(BtmMgn_, [this] { BottomMarginLeft(); });
    connect(ChkZuIchi_, &QCheckBox::clicked, this, [this](bool on) { NameAboveClicked(on); });
    keys_->OnLeave(LftMgn_, [this] { Reformat(LftMgn_, u"0"); });
    keys_->OnLeave(TxbScl_[0], [this] { Reformat(TxbScl_[0], u"0.0"); });
    keys_->OnLeave(TxbScl_[1], [this] { Reformat(TxbScl_[1], u"0.00"); });
    for (QLineEdit* depth : SkSindo_)
        keys_->OnLeave(depth, [depth] { Reformat(depth, u"0.00"); });

    for (int r = 0; r < StyleRows; ++r) {
        QLineEdit* width = TxtFutosa_[r];
        QLineEdit* size = TxtOkisa_[r];
        keys_->OnLeave(width, [width] { Reformat(width, u"0"); });
        keys_->OnLeave(size, [size] { Reformat(size, u"0.0"); });
        for (QComboBox* list : {CmbSensyu_[r], CmbColor_[r], CmbMark_[r]})
            connect(list, &QComboBox::currentIndexChanged, this, [this, r] { UpdateSample(r); });
        for (QLineEdit* box : {width, size})
            connect(box, &QLineEdit::textChanged, this, [this, r] { UpdateSample(r); });
    }

    connect(CmdKeiji_, &QPushButton::clicked, this,
            [this] { Browse(TxbKeijiFile_, QStringLiteral("時系列図化ファイル (*.OGF)")); });
    connect(CmdRDF_, &QPushButton::clicked, this,
            [this] { Browse(TxtRainData_, QStringLiteral("降水量ファイル (*.RDF)")); });
    connect(CmdChisou_, &QPushButton::clicked, this,
            [this] { Browse(TxbChisou_, QStringLiteral("地層区分ファイル (*.CLM)")); });
    connect(CmdChisEdt_, &QPushButton::clicked, this, [this] { OpenStratumEditor(); });
    connect(CmdOK_, &QPushButton::clicked, this, [this] { Confirm(); });
    connect(CmdCansel_, &QPushButton::clicked, this, &QDialog::reject);
}

void FrmSettei::ShowFields(const GaugeSettingsFields& f) {
    loading_ = true;
    for (int i = 0; i < 3; ++i) {
        acceptedNumber_[i] = WholeNumberOfText(f.DateNumber[i]);
        TxtDrNo_[i]->setText(f.DateNumber[i]);
        shownDate_[i] = f.DateText[i];
        CmbDrNo_[i]->setCurrentIndex(CmbDrNo_[i]->findText(f.DateText[i]));
        CmbDrNo_[i]->setEditText(f.DateText[i]);
    }
    for (int i = 0; i < 2; ++i) {
        WakuNen_[i]->setText(f.FrameYear[i]);
        WakuTuki_[i]->setText(f.FrameMonth[i]);
    }
    TxbMabiki_->setText(f.EveryNth);
    CmbScl_->setEditText(f.DepthScale);
    TxbScl_[0]->setText(f.ChangeScale);
    TxbScl_[1]->setText(f.MmPerDay);
    LftMgn_->setText(f.LeftMargin);
    BtmMgn_->setText(f.BottomMargin);
    for (int i = 0; i < 2; ++i)
        SkSindo_[i]->setText(f.Depth[i]);
    for (int i = 0; i < 3; ++i)
        CmbMemori_[i]->setEditText(f.Ticks[i]);
    for (int r = 0; r < StyleRows; ++r) {
        const GaugeRowFields& row = f.Rows[r];
        CmbSensyu_[r]->setCurrentIndex(row.LineStyle);
        CmbColor_[r]->setCurrentIndex(row.ColorIndex);
        TxtFutosa_[r]->setText(row.Width);
        CmbMark_[r]->setCurrentIndex(CmbMark_[r]->findText(row.Mark));
        TxtOkisa_[r]->setText(row.MarkSize);
        ChkSakuzu_[r]->setChecked(row.Draw);
        UpdateSample(r);
    }
    for (int i = 0; i < 2; ++i)
        TxtKyotyo_[i]->setText(f.Emphasis[i]);
    TxbKeijiFile_->setText(f.SeriesFile);
    ChkSakuzu_[6]->setChecked(f.SeriesDraw);
    TxtRainData_->setText(f.RainFile);
    ChkRainDrw_->setChecked(f.RainDraw);
    TxbChisou_->setText(f.StratumFile);
    ChkChisou_->setChecked(f.StratumDraw);
    ZuBan1_->setPlainText(f.FigureName);
    ChkZuIchi_->setChecked(f.FigureNameAbove);
    loading_ = false;
}

GaugeSettingsFields FrmSettei::ReadFields() const {
    GaugeSettingsFields f;
    for (int i = 0; i < 3; ++i) {
        f.DateNumber[i] = TxtDrNo_[i]->text();
        f.DateText[i] = CmbDrNo_[i]->currentText();
        f.Ticks[i] = CmbMemori_[i]->currentText();
    }
    for (int i = 0; i < 2; ++i) {
        f.FrameYear[i] = WakuNen_[i]->text();
        f.FrameMonth[i] = WakuTuki_[i]->text();
        f.Depth[i] = SkSindo_[i]->text();
        f.Emphasis[i] = TxtKyotyo_[i]->text();
    }
    f.EveryNth = TxbMabiki_->text();
    f.DepthScale = CmbScl_->currentText();
    f.ChangeScale = TxbScl_[0]->text();
    f.MmPerDay = TxbScl_[1]->text();
    f.LeftMargin = LftMgn_->text();
    f.BottomMargin = BtmMgn_->text();
    for (int r = 0; r < StyleRows; ++r) {
        GaugeRowFields& row = f.Rows[r];
        row.LineStyle = CmbSensyu_[r]->currentIndex();
        row.ColorIndex = CmbColor_[r]->currentIndex();
        row.Width = TxtFutosa_[r]->text();
        row.Mark = CmbMark_[r]->currentIndex() >= 0 ? CmbMark_[r]->currentText() : QString();
        row.MarkSize = TxtOkisa_[r]->text();
        row.Draw = ChkSakuzu_[r]->isChecked();
    }
    f.SeriesFile = TxbKeijiFile_->text();
    f.SeriesDraw = ChkSakuzu_[6]->isChecked();
    f.RainFile = TxtRainData_->text();
    f.RainDraw = ChkRainDrw_->isChecked();
    f.StratumFile = TxbChisou_->text();
    f.StratumDraw = ChkChisou_->isChecked();
    f.FigureName = ZuBan1_->toPlainText();
    f.FigureNameAbove = ChkZuIchi_->isChecked();
    return f;
}

RowStyle FrmSettei::RowStyleShown(int r) const {
    RowStyle s = opened_.Rows[std::size_t(r)];
    if (CmbSensyu_[r]->currentIndex() >= 0) s.LineStyle = CmbSensyu_[r]->currentIndex();
    if (CmbColor_[r]->currentIndex() >= 0) s.ColorIndex = CmbColor_[r]->currentIndex();
    if (CmbMark_[r]->currentIndex() >= 0) s.Mark = CmbMark_[r]->currentText();
    s.Width = WholeNumberOfText(TxtFutosa_[r]->text());
    s.MarkSize = SingleOf(ValueOf(TxtOkisa_[r]->text()));
    return s;
}

void FrmSettei::UpdateSample(int row) {
    PicSampl_[row]->SetStyle(RowStyleShown(row));
}

void FrmSettei::ShowDateNumber(int i, int number) {
    acceptedNumber_[i] = number;
    TxtDrNo_[i]->setText(QString::number(number));
    const QString date = DateTextOfNumber(state_.GaugeData, number);
    shownDate_[i] = date;
    CmbDrNo_[i]->setCurrentIndex(CmbDrNo_[i]->findText(date));
    CmbDrNo_[i]->setEditText(date);
}

void FrmSettei::DateNumberLeft(int i) {
    const QString text = TxtDrNo_[i]->text().trimmed();
    const std::optional<double> typed = ParseNumber(text);
    const int number = typed ? WholeNumberOf(*typed) : -1;
    // A number without a measurement is refused: the box goes back to the last one.
    if (number < 0 || number > state_.GaugeData.DateCount)
        ShowDateNumber(i, acceptedNumber_[i]);
    else
        ShowDateNumber(i, number);
}

void FrmSettei::DateListLeft(int i, int chosenIndex) {
    QComboBox* list = CmbDrNo_[i];
    const QString text = list->currentText();
    if (chosenIndex < 0 && text == shownDate_[i]) return; // left as the window showed it
    std::optional<int> number;
    if (chosenIndex >= 0 && list->itemText(chosenIndex) == text)
        number = chosenIndex + 1;
    else
        number = DateNumberOfText(state_.GaugeData, text);
    if (!number) {
        ShowDateNumber(i, acceptedNumber_[i]);
        return;
    }
    // A date chosen in a list takes effect at once, OK or not.
    state_.GaugePlot.DateNo[std::size_t(i)] = *number;
    ShowDateNumber(i, *number);
}

void FrmSettei::IntervalChanged() {
    if (loading_) return;
    const std::optional<int> n = AcceptedEveryNth(TxbMabiki_->text(), state_.GaugeData.DateCount);
    // The interval takes effect at once, OK or not.
    state_.GaugePlot.EveryNth = n.value_or(1);
    if (!n && TxbMabiki_->text() != QStringLiteral("1")) {
        TxbMabiki_->setText(QStringLiteral("1"));
        TxbMabiki_->selectAll(); // the next key typed replaces it
    }
}

void FrmSettei::BottomMarginLeft() {
    const BottomMarginCorrection c = CorrectBottomMargin(ValueOf(BtmMgn_->text()));
    BtmMgn_->setText(QString::number(c.Margin));
    if (c.NameAbove) ChkZuIchi_->setChecked(true);
}

void FrmSettei::NameAboveClicked(bool checked) {
    // Below the figure the name needs its room in the bottom margin.
    if (!checked && WholeNumberOfText(BtmMgn_->text()) < NameBelowMargin)
        BtmMgn_->setText(QString::number(NameBelowMargin));
}

void FrmSettei::Browse(QLineEdit* box, const QString& filter) {
    PathRequest request;
    request.Parent = this;
    request.Title = QStringLiteral("ファイルを開く");
    request.Filters = {filter, QStringLiteral("すべてのファイル (*.*)")};
    request.Start = box->text();
    const QString path = AskPath(request);
    if (path.isEmpty()) return;
    box->setText(path);
    box->setFocus(Qt::OtherFocusReason);
}

void FrmSettei::OpenStratumEditor() {
    const QString before = state_.GaugePlot.StratumFile;
    FrmClm editor(state_, this);
    editor.AskPath = AskPath;
    editor.exec();
    // A file opened, saved or cleared in the editor is the one this window names
    // from now on; OK would otherwise name the former file again, and the next
    // save of the gauge data would write the edited table into that file.
    if (state_.GaugePlot.StratumFile != before) TxbChisou_->setText(state_.GaugePlot.StratumFile);
}

void FrmSettei::Confirm() {
    // The field being edited is corrected as if it had been left.
    if (QWidget* focused = focusWidget()) focused->clearFocus();
    const GaugeSettingsFields fields = ReadFields();
    if (const auto fault = CheckGaugeSettings(fields, state_.JobKind)) {
        QMessageBox box(QMessageBox::Information, Title, fault->Message, QMessageBox::Ok, this);
        box.setObjectName(QStringLiteral("SettingsFaultBox"));
        box.exec();
        QWidget* field = CmbMemori_[std::size_t(fault->Index)];
        if (fault->Which == GaugeSettingsFault::Field::DepthScale) field = CmbScl_;
        if (fault->Which == GaugeSettingsFault::Field::ChangeScale) field = TxbScl_[0];
        field->setFocus(Qt::OtherFocusReason);
        return;
    }
    StoreGaugeSettings(opened_, fields, state_);
    accept();
}
