#include "gauge/STRmain.h"

#include "state/CommonState.h"
#include "common/FormWidgets.h"
#include "state/NewGaugeData.h"
#include "state/GaugeParts.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QVBoxLayout>
#include <vector>

STRmain::STRmain(CommonState& state, QWidget* parent)
    : QDialog(parent), state_(state), entry_(GaugeEntryPartsOf(state)) {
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
    readingHeader_->setText(state_.JobKind == Job::Inclinometer
                                ? QStringLiteral("           0ﾟ        180ﾟ    Check")
                                : QStringLiteral("    Normal    Reverse   Check"));

    // Keyboard entry of the text fields, before the window's own rules so that
    // these see the focus first (a depth cell may fill itself as it is entered).
    std::vector<QWidget*> typed = {Chosamei_,   bvno_,      BVdep_,    GLHigt_,   TxtWLdata_,
                                   TxbKousei1_, TxbHosei1_, TestDate_, TxbTTime_, TxtKiji_};
    for (int r = 0; r < Rows; ++r)
        typed.insert(typed.end(), {Bbdep_[r], R0_[r], R0_[Rows + r]});
    for (QWidget* field : typed) {
        SelectOnEntry(field);
        IgnoreEscape(field);
    }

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
    // An Enter direction chosen by mouse or from a button: typing goes on in
    // the last reading cell.
    for (QRadioButton* option : OptNHoukou_)
        connect(option, &QRadioButton::clicked, this,
                [this] { FocusOn(entry_.LastReadingCell()); });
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
    if (saved_.Changed(GaugeFileOf(state_))) {
        // Unsaved work: saved, thrown away on purpose, or the window stays.
        if (!ChangesSavedOrDropped()) {
            event->ignore();
            return;
        }
    } else {
        QMessageBox box(QMessageBox::Question, QStringLiteral("プログラムの終了"),
                        InstrumentName() + QStringLiteral("を終了します"),
                        QMessageBox::Ok | QMessageBox::Cancel, this);
        box.setObjectName(QStringLiteral("CloseQuestion"));
        if (box.exec() != QMessageBox::Ok) {
            event->ignore();
            return;
        }
    }
    closeConfirmed_ = true;
    QDialog::closeEvent(event); // ends the dialog through reject()
    closeConfirmed_ = false;
}

// Esc never closes the window: it is no dialog, and a reflex Esc then Enter
// must not end an evening's typing. Inside a field Esc does nothing either.
void STRmain::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

// The close box ends the dialog through here once the question was answered.
void STRmain::reject() {
    if (closeConfirmed_)
        QDialog::reject();
    else
        close();
}
