// The header boxes of the entry window: names, unit, decimals, depths and
// reference levels, the fixed time, the Enter chain through them; the kind
// and its field rules.
#include "series/WLdata.h"

#include "state/CommonState.h"
#include "common/FormKeyboard.h"
#include "common/Numbers.h"
#include "series/SeriesGridText.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

const QColor Invalid(255, 192, 192);
// Background of header boxes that are locked while the kind is precipitation.
const QColor Grey(0xC0, 0xC0, 0xC0);
// Format pattern for FormatNumber giving two decimals.
const QString TwoDecimals = QStringLiteral("0.00");

// A typed number of a header box; nullopt when the text is none.
std::optional<float> HeaderNumber(const QString& text) {
    const ValueBoxInput input = ParseValueBox(text);
    if (input.kind == ValueBoxInput::Number) return input.value;
    // Empty text reads as zero, so clearing a box stores 0; any other text that is no number gives
    // nullopt.
    if (input.kind == ValueBoxInput::Empty) return 0.0f;
    return std::nullopt;
}

// Enter, Down and Up without Shift, Ctrl or Alt.
std::optional<FormKey> HeaderKeys(const QKeyEvent& key) {
    // Any of Shift, Ctrl or Alt means no header key; other modifiers, such as the keypad's, are
    // left for FormKeyboard to read.
    if (key.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier))
        return std::nullopt;
    return FormKeyboard::KeysWithAnyModifiers(key);
}

} // namespace

SeriesSet& WLdata::KindSet() {
    // Precipitation has its own set; every other kind shares LevelSet.
    return Kind() == SeriesRain ? state_.Series.RainSet : state_.Series.LevelSet;
}

void WLdata::ConnectHeaderBoxes() {
    // textEdited fires only on typing, so texts set by ShowHeaderNumbers or KindClicked are not
    // written back into the state.
    connect(TxbWName_[1], &QLineEdit::textEdited, this,
            [this](const QString& text) { KindSet().KindText = text; });
    connect(TxbWName_[0], &QLineEdit::textEdited, this, [this](const QString& text) {
        KindSet().PointName = text;
        // For kinds other than precipitation the point name is also copied into the first row
        // point name.
        if (Kind() != SeriesRain) state_.RowPointName[0] = text;
    });
    connect(TxbTani_, &QLineEdit::textEdited, this, [this](const QString& text) {
        // Unit and decimals are stored only for the other kind; ApplyFieldRules makes these boxes
        // read-only for the rest.
        if (Kind() == SeriesOther) state_.SeriesUnit[SeriesOther] = text;
    });
    connect(TxbSyosuu_, &QLineEdit::textEdited, this, [this](const QString& text) {
        bool ok = false;
        const int decimals = text.toInt(&ok);
        // The typed number is stored unclamped; HeaderFocusOut clamps it to 0–8.
        if (ok && Kind() == SeriesOther) state_.SeriesDecimals[SeriesOther] = decimals;
    });
    // Each box is paired with a pointer to its SeriesSet field, so one lambda serves all four.
    const std::array<std::pair<QLineEdit*, float SeriesSet::*>, 4> numbers = {{
        {TxbBVdep_, &SeriesSet::WellDepth},
        {TxbGLH_, &SeriesSet::RefHeight},
        {TxbPWL_[0], &SeriesSet::RefLevel1},
        {TxbPWL_[1], &SeriesSet::RefLevel2},
    }};
    for (const auto& [box, member] : numbers) {
        // Plain copies are needed because C++17 lambdas cannot capture structured bindings.
        QLineEdit* edit = box;
        float SeriesSet::*field = member;
        connect(edit, &QLineEdit::textEdited, this, [this, edit, field](const QString& text) {
            const auto number = HeaderNumber(text);
            if (number) KindSet().*field = *number;
            // Text that is no number keeps the last stored value and only marks the box.
            SetBoxColour(edit, number ? QColor(Qt::white) : Invalid);
        });
    }
    connect(TxbFixTime_, &QLineEdit::textEdited, this, [this](const QString& text) {
        bool ok = false;
        const int hour = text.toInt(&ok);
        // Only hours 0–23 are stored; empty text is not stored but stays white.
        const bool valid = ok && hour >= 0 && hour <= 23;
        if (valid) state_.Defaults.TSDFixedTime = hour;
        SetBoxColour(TxbFixTime_, valid || text.isEmpty() ? QColor(Qt::white) : Invalid);
    });
}

void WLdata::HeaderFocusIn(QLineEdit*) {
    CmdIns_->setEnabled(false);
    CmdDel_->setEnabled(false);
}

void WLdata::HeaderFocusOut(QLineEdit* box) {
    if (box == TxbBVdep_ || box == TxbGLH_ || box == TxbPWL_[0] || box == TxbPWL_[1]) {
        const SeriesSet& set = KindSet();
        const float value = box == TxbBVdep_    ? set.WellDepth
                            : box == TxbGLH_    ? set.RefHeight
                            : box == TxbPWL_[0] ? set.RefLevel1
                                                : set.RefLevel2;
        // A text that is no number gives way to the stored value.
        const bool refused = !HeaderNumber(box->text());
        // Depth and reference height are always rewritten with two decimals; a level is rewritten
        // only when refused, e.g. "abc" in the first level of a water level series becomes
        // ShortNumber of the stored RefLevel1.
        if (box == TxbBVdep_ || box == TxbGLH_ || (refused && Kind() == SeriesOther))
            box->setText(FormatNumber(value, TwoDecimals));
        else if (refused)
            box->setText(ShortNumber(value));
        SetBoxColour(box, box->isReadOnly() && Kind() == SeriesRain ? QColor(0xC0, 0xC0, 0xC0)
                                                                    : QColor(Qt::white));
    } else if (box == TxbFixTime_) {
        // The box shows the stored hour again, so text that was refused reverts to the last valid
        // hour.
        TxbFixTime_->setText(QString::number(state_.Defaults.TSDFixedTime));
        SetBoxColour(TxbFixTime_, Qt::white);
    } else if (box == TxbSyosuu_) {
        const int k = Kind();
        int& decimals = state_.SeriesDecimals[k];
        // The clamp keeps the index into NumberFormats within 0–8; RefreshGrid then redraws the
        // grid with the new format, which Settings reads.
        decimals = std::clamp(decimals, 0, 8);
        TxbSyosuu_->setText(QString::number(decimals));
        state_.SeriesFormat[k] = state_.Styles.NumberFormats[decimals];
        RefreshGrid();
    } else if (box == TxbTani_) {
        SetLabels(false);
    }
}

void WLdata::ChainHeaderBoxes() {
    // Enter and Down lead on, Up back; past the ends of the header the grid
    // takes the focus (its bottom value box from the kind's name above).
    auto* keys = new FormKeyboard(this, HeaderKeys);
    keys->Chain(QList<QWidget*>(headerChain_.begin(), headerChain_.end()));
    // Leaving the end of the chain goes to the top grid row's Year box.
    const auto toGrid = [this] { FocusBox(GridColumn::Year, 0); };
    keys->Set(FormKey::Enter, headerChain_.back(), toGrid);
    keys->Set(FormKey::Down, headerChain_.back(), toGrid);
    keys->Set(FormKey::Up, TxbWName_[1],
              [this] { FocusBox(GridColumn::Value, SeriesGrid::LastVisible); });
    // An empty action makes Up on the first header box do nothing.
    keys->Set(FormKey::Up, headerChain_.front(), [] {});
}

void WLdata::ShowHeaderNumbers(bool shortLevels) {
    const int k = Kind();
    const SeriesSet& set = KindSet();
    TxbTani_->setText(state_.SeriesUnit[k]);
    TxbSyosuu_->setText(QString::number(state_.SeriesDecimals[k]));
    // For precipitation unit and decimals are still shown, but the four numeric boxes are emptied.
    if (k == SeriesRain) {
        TxbBVdep_->clear();
        TxbGLH_->clear();
        TxbPWL_[0]->clear();
        TxbPWL_[1]->clear();
        return;
    }
    TxbBVdep_->setText(FormatNumber(set.WellDepth, TwoDecimals));
    TxbGLH_->setText(FormatNumber(set.RefHeight, TwoDecimals));
    for (int i = 0; i < 2; ++i) {
        const float level = i == 0 ? set.RefLevel1 : set.RefLevel2;
        TxbPWL_[i]->setText(shortLevels ? ShortNumber(level) : FormatNumber(level, TwoDecimals));
    }
}

void WLdata::ApplyFieldRules() {
    const int k = Kind();
    const bool rain = k == SeriesRain;
    SeriesSet& set = KindSet();
    const QColor white(Qt::white);
    auto lock = [this](QLineEdit* box, bool locked, const QColor& colour) {
        box->setReadOnly(locked);
        SetBoxColour(box, colour);
    };
    // Numeric boxes are locked only for precipitation, and then they turn grey.
    const QColor lockedColour = rain ? Grey : white;
    lock(TxbTani_, k != SeriesOther, rain ? Grey : white);
    lock(TxbSyosuu_, k != SeriesOther, rain ? Grey : white);
    for (QLineEdit* box : {TxbBVdep_, TxbGLH_, TxbPWL_[0], TxbPWL_[1]})
        lock(box, rain, lockedColour);
    if (rain) {
        TxbPWL_[0]->clear();
        TxbPWL_[1]->clear();
    } else {
        // Changing kind resets the levels: the other kind starts with 1.00 and 0.00, water level
        // with 0.00 and 0.00.
        set.RefLevel1 = k == SeriesOther ? 1.0f : 0.0f;
        set.RefLevel2 = 0;
        TxbPWL_[0]->setText(FormatNumber(set.RefLevel1, TwoDecimals));
        TxbPWL_[1]->setText(FormatNumber(set.RefLevel2, TwoDecimals));
    }
    // Every line flag becomes 0 for precipitation and 1 for the other kinds.
    grid_.SetAllLineFlags(rain ? 0 : 1);
    // Precipitation has no measurement times.
    for (QLineEdit* box : T0_) {
        box->setEnabled(!rain);
        SetBoxColour(box, rain ? Grey : white);
    }
}

void WLdata::ChooseKind(int kind) {
    // The clamp keeps the index inside OptWR_; choosing the current kind only checks its button,
    // since KindClicked then returns at once.
    kind = std::clamp(kind, 0, 2);
    OptWR_[kind]->setChecked(true);
    KindClicked(kind);
}

void WLdata::KindClicked(int kind) {
    // A repeated click on the current kind resets nothing.
    if (kind == state_.SeriesKind) return;
    state_.SeriesKind = kind;
    SetCaption(QStringLiteral("新規データ"));
    const QString name = KindName();
    TxbTani_->setText(state_.SeriesUnit[kind]);
    TxbSyosuu_->setText(QString::number(state_.SeriesDecimals[kind]));
    TxbWName_[1]->setText(name);
    KindSet().KindText = name;
    SetLabels(true);
    // The point name is shown from the new kind's set, which KindSet now selects because
    // SeriesKind has already changed.
    TxbWName_[0]->setText(KindSet().PointName);
    // Field rules and line flags are applied before RefreshGrid redraws the rows for the new kind.
    ApplyFieldRules();
    RefreshGrid();
}
