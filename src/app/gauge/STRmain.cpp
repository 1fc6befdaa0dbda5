#include "gauge/STRmain.h"

#include "common/CommonState.h"
#include "gauge/NewGaugeData.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QVBoxLayout>

STRmain::STRmain(CommonState& state, QWidget* parent)
    : QDialog(parent), state_(state), entry_(state) {
    setObjectName(QStringLiteral("STRmain"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    BuildMenusAndToolbar(layout);
    auto* body = new QWidget(this);
    auto* bodyLayout = new QVBoxLayout(body);
    bodyLayout->setContentsMargins(10, 8, 10, 10);
    bodyLayout->setSpacing(10);
    bodyLayout->addWidget(BuildHeader());
    bodyLayout->addWidget(BuildGrid());
    bodyLayout->addStretch(1);
    layout->addWidget(body);
    SetTabOrder();

    // Captions of the job: direction names and the reading header.
    Option1_->setText(state_.Styles.DirectionTexts[0]);
    Option2_->setText(state_.Styles.DirectionTexts[1]);
    readingHeader_->setText(state_.JobKind == 1
                                ? QStringLiteral("           0ﾟ        180ﾟ    Check")
                                : QStringLiteral("    Normal    Reverse   Check"));

    // The fields of the keyboard chains and the field book cells they stand for.
    auto mark = [this](QWidget* widget, EntryField field, int row = 0) {
        widget->setProperty("entryField", int(field));
        widget->setProperty("entryRow", row);
        widget->installEventFilter(this);
    };
    mark(Chosamei_, EntryField::SurveyName);
    mark(bvno_, EntryField::BoreholeNo);
    mark(BVdep_, EntryField::DrilledLength);
    mark(GLHigt_, EntryField::GroundHeight);
    mark(TxtWLdata_, EntryField::WaterLevelFile);
    mark(TxbKousei1_, EntryField::Calibration);
    mark(TxbHosei1_, EntryField::Correction);
    mark(TxtKiji_, EntryField::Memo);
    mark(TestDate_, EntryField::Date);
    mark(TxbTTime_, EntryField::Time);
    mark(Option1_, EntryField::OptionA);
    mark(Option2_, EntryField::OptionB);
    for (int r = 0; r < Rows; ++r) {
        mark(Bbdep_[r], EntryField::Depth, r);
        mark(R0_[r], EntryField::First, r);
        mark(R0_[Rows + r], EntryField::Second, r);
        mark(R0_[2 * Rows + r], EntryField::Check, r);
    }

    // Typed texts.
    connect(Chosamei_, &QLineEdit::textEdited, this,
            [this](const QString& text) { state_.GaugeData.SurveyName = text; });
    connect(bvno_, &QLineEdit::textEdited, this,
            [this](const QString& text) { state_.GaugeData.BoreholeNo = text; });
    connect(TxtWLdata_, &QLineEdit::textEdited, this,
            [this](const QString& text) { state_.WaterLevelFile = text; });
    for (QLineEdit* edit : {BVdep_, GLHigt_, TxbKousei1_, TxbHosei1_})
        connect(edit, &QLineEdit::textEdited, this, [this, edit] {
            if (auto field = FieldOf(edit)) Typed(*field, edit);
        });
    for (int r = 0; r < Rows; ++r)
        for (QLineEdit* edit : {Bbdep_[r], R0_[r], R0_[Rows + r]})
            connect(edit, &QLineEdit::textEdited, this, [this, edit] {
                if (auto field = FieldOf(edit)) Typed(*field, edit);
            });
    connect(CmdWLF_, &QPushButton::clicked, this, &STRmain::BrowseWaterLevelFile);

    // Direction and column choices.
    for (int d = 0; d < 2; ++d)
        connect(d == 0 ? Option1_ : Option2_, &QRadioButton::clicked, this, [this, d] {
            CommitPendingEdits();
            entry_.SetDirection(d);
            ShowDirection();
            Refresh();
            TestDate_->setFocus(Qt::OtherFocusReason);
        });
    for (int c = 0; c < Columns; ++c) {
        connect(OptSelect_[c], &QRadioButton::clicked, this, [this, c] {
            CommitPendingEdits();
            entry_.SelectColumn(c);
            Refresh();
            const GaugeGridView view = entry_.Refresh();
            TestDate_->setText(view.DateText);
            TxbTTime_->setText(view.TimeText);
            if (view.DateText.isEmpty())
                TestDate_->setFocus(Qt::OtherFocusReason);
            else
                FocusOn(entry_.LastReadingCell());
        });
        connect(ChkDrawFlg_[c], &QCheckBox::clicked, this,
                [this, c](bool on) { entry_.SetDrawFlag(c, on); });
    }
    connect(VScroll1_, &QScrollBar::valueChanged, this, [this](int value) {
        if (refreshing_) return;
        CommitPendingEdits();
        entry_.VScrollChanged(value);
        Refresh();
    });
    connect(HScroll1_, &QScrollBar::valueChanged, this, [this](int value) {
        if (refreshing_) return;
        CommitPendingEdits();
        entry_.HScrollChanged(value);
        Refresh();
        const GaugeGridView view = entry_.Refresh();
        TestDate_->setText(view.DateText);
        TxbTTime_->setText(view.TimeText);
    });

    // Row and column buttons.
    connect(CmdIns_, &QPushButton::clicked, this, [this] {
        const EditResult result = entry_.InsertRow();
        AfterEdit(result, entry_.FocusAfterRowEdit());
    });
    connect(CmdDel_, &QPushButton::clicked, this, [this] {
        const EditResult result = entry_.DeleteRow();
        AfterEdit(result, entry_.FocusAfterRowEdit());
    });
    connect(CmdDIns_[0], &QPushButton::clicked, this, [this] { InsertColumn(false); });
    connect(CmdDIns_[1], &QPushButton::clicked, this, [this] { InsertColumn(true); });
    connect(CmdDDel_, &QPushButton::clicked, this, &STRmain::DeleteColumn);
    for (int i = 0; i < 2; ++i)
        connect(CmdDrSW_[i], &QPushButton::clicked, this, [this, i] {
            entry_.SetAllDrawFlags(i == 1);
            Refresh();
        });

    // Loading: the row styles of the gauge figure, then new data.
    ResetGaugeRowStyles(state_);
    NewData();
}

void STRmain::closeEvent(QCloseEvent* event) {
    CommitPendingEdits();
    QMessageBox box(QMessageBox::Question, QStringLiteral("プログラムの終了"),
                    InstrumentName() + QStringLiteral("を終了します"),
                    QMessageBox::Ok | QMessageBox::Cancel, this);
    box.setObjectName(QStringLiteral("CloseQuestion"));
    if (box.exec() != QMessageBox::Ok) {
        event->ignore();
        return;
    }
    closeConfirmed_ = true;
    QDialog::closeEvent(event); // ends the dialog through reject()
    closeConfirmed_ = false;
}

// Esc asks like the close box does.
void STRmain::reject() {
    if (closeConfirmed_)
        QDialog::reject();
    else
        close();
}
