/*
 * Builds and runs the multi-file print layout dialog: each row holds left and bottom positions in
 * mm, a figure path and a browse button, with command buttons below. The boxes mirror
 * state_.Sheet.Slots. ShowLayout copies the slots into the boxes, and TakeRows copies the boxes
 * back before saving or drawing. saved_ holds the shown texts as they were at the last open, clear
 * or save, so unsaved edits are asked about before the layout is cleared, replaced or closed.
 * Moves between cells go through a FormKeyboard, and position boxes are reformatted when they lose
 * focus.
 */
#include "printing/FrmMatomete.h"

#include "state/CommonState.h"
#include "state/SheetLayoutFiles.h"
#include "common/FormKeyboard.h"
#include "common/FormWidgets.h"
#include "common/Numbers.h"
#include "common/SaveQuestion.h"
#include "common/ShowFileError.h"
#include "drawing/FrmCrosVew.h"
#include "printing/LayoutFile.h"
#include "printing/PaperSetup.h"

#include <QCloseEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// ";;" separates the filters offered in the dialog.
const QString LayoutFilters = QStringLiteral("統合図化ファイル (*.ITG);;すべてのファイル (*.*)");
const QString FigureFilters =
    QStringLiteral("時系列図化ファイル (*.OGF);;歪計ファイル (*.STE);;孔内傾斜計ファイル (*.TLE);;"
                   "すべてのファイル (*.*)");

// Both ShowLayout and the focus-out reformatting use this, so a position looks the same whichever
// path set it.
QString PositionText(double value) {
    return FormatNumber(value, u"0");
}

// Enter with any modifiers, Up and Down without Shift, Right and Left with it.
std::optional<FormKey> CellKeys(const QKeyEvent& key) {
    // Any other key or combination returns nullopt and is left to the widget; for example, plain
    // Right still moves the caret inside a box.
    const bool shift = key.modifiers() & Qt::ShiftModifier;
    switch (key.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return FormKey::Enter;
    case Qt::Key_Down:
        return shift ? std::nullopt : std::optional(FormKey::Down);
    case Qt::Key_Up:
        return shift ? std::nullopt : std::optional(FormKey::Up);
    case Qt::Key_Right:
        return shift ? std::optional(FormKey::ShiftRight) : std::nullopt;
    case Qt::Key_Left:
        return shift ? std::optional(FormKey::ShiftLeft) : std::nullopt;
    default:
        return std::nullopt;
    }
}

} // namespace

FrmMatomete::FrmMatomete(CommonState& state, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint),
      state_(state) {
    setObjectName(QStringLiteral("FrmMatomete"));
    setWindowTitle(QStringLiteral("複数ファイルの印刷"));

    auto* grid = new QGridLayout;
    auto* place = new QLabel(QStringLiteral("作図位置(図左下端 mm)"), this);
    place->setAlignment(Qt::AlignCenter);
    auto* fromLeft = new QLabel(QStringLiteral("左から(&L)"), this);
    auto* fromBottom = new QLabel(QStringLiteral("下から(&B)"), this);
    auto* files = new QLabel(QStringLiteral("作図ファイル(&F)"), this);
    grid->addWidget(place, 0, 1, 1, 2);
    grid->addWidget(fromLeft, 1, 1, Qt::AlignCenter);
    grid->addWidget(fromBottom, 1, 2, Qt::AlignCenter);
    grid->addWidget(files, 1, 3);
    for (int i = 0; i < Rows; ++i) {
        const auto r = std::size_t(i);
        grid->addWidget(new QLabel(QString::number(i + 1), this), i + 2, 0);
        TxtX_[r] = new QLineEdit(this);
        TxtY_[r] = new QLineEdit(this);
        TxtFiles_[r] = new QLineEdit(this);
        // The caption's mnemonic is the row number, i + 1.
        CmdSansyo_[r] = new QPushButton(QStringLiteral("参照(&%1)").arg(i + 1), this);
        TxtX_[r]->setObjectName(QStringLiteral("TxtX[%1]").arg(i));
        TxtY_[r]->setObjectName(QStringLiteral("TxtY[%1]").arg(i));
        TxtFiles_[r]->setObjectName(QStringLiteral("TxtFiles[%1]").arg(i));
        CmdSansyo_[r]->setObjectName(QStringLiteral("CmdSansyo[%1]").arg(i));
        // Without auto-default, Enter in a box is not turned into a click on this button.
        CmdSansyo_[r]->setAutoDefault(false);
        for (QLineEdit* box : {TxtX_[r], TxtY_[r]}) {
            box->setFixedWidth(70);
            box->setAlignment(Qt::AlignRight);
        }
        TxtFiles_[r]->setMinimumWidth(420);
        for (QLineEdit* box : {TxtX_[r], TxtY_[r], TxtFiles_[r]})
            SelectOnEntry(box); // before the window's own rules
        // All four cells get the dialog's event filter, including the browse button, but
        // eventFilter acts only on columns 0 and 1.
        for (int c = 0; c < 4; ++c)
            Cell(i, c)->installEventFilter(this);
        grid->addWidget(TxtX_[r], i + 2, 1);
        grid->addWidget(TxtY_[r], i + 2, 2);
        grid->addWidget(TxtFiles_[r], i + 2, 3);
        grid->addWidget(CmdSansyo_[r], i + 2, 4);
        connect(CmdSansyo_[r], &QPushButton::clicked, this, [this, i] { BrowseClick(i); });
    }
    // Runs once every row exists, because the moves link cells across rows.
    ChainCells();
    fromLeft->setBuddy(TxtX_[0]);
    fromBottom->setBuddy(TxtY_[0]);
    files->setBuddy(TxtFiles_[0]);

    struct CommandButton {
        const char* name;
        QString caption;
        void (FrmMatomete::*click)();
    };
    const CommandButton commandButtons[] = {
        {"CmdClear", QStringLiteral("クリア(&C)"), &FrmMatomete::ClearClick},
        {"CmdOpen", QStringLiteral("開く(&O)"), &FrmMatomete::OpenClick},
        {"CmdSave", QStringLiteral("保存(&S)"), &FrmMatomete::SaveClick},
        {"CmdOK", QStringLiteral("描画(&V)"), &FrmMatomete::DrawClick},
        {"CmdYousi", QStringLiteral("用紙設定(&P)"), nullptr},
        {"CmdCancel", QStringLiteral("終了(&Q)"), nullptr},
    };
    auto* buttons = new QHBoxLayout;
    // previous starts at the last browse button, so the command buttons follow the whole grid in
    // tab order.
    QWidget* previous = CmdSansyo_[Rows - 1];
    // Tab order runs row by row through left, bottom, path and browse, then on to the next row's
    // left box.
    for (int c = 0; c < Rows; ++c) {
        const auto r = std::size_t(c);
        if (c > 0) QWidget::setTabOrder(CmdSansyo_[r - 1], TxtX_[r]);
        QWidget::setTabOrder(TxtX_[r], TxtY_[r]);
        QWidget::setTabOrder(TxtY_[r], TxtFiles_[r]);
        QWidget::setTabOrder(TxtFiles_[r], CmdSansyo_[r]);
    }
    for (const CommandButton& command : commandButtons) {
        auto* button = new QPushButton(command.caption, this);
        button->setObjectName(QLatin1String(command.name));
        button->setAutoDefault(false);
        buttons->addWidget(button);
        QWidget::setTabOrder(previous, button);
        previous = button;
        // 用紙設定 and 終了 have no member click and are connected by name below.
        if (command.click) connect(button, &QPushButton::clicked, this, command.click);
        if (QLatin1String(command.name) == QLatin1String("CmdYousi"))
            connect(button, &QPushButton::clicked, this, [this] { ShowPaperSetup(state_, this); });
        if (QLatin1String(command.name) == QLatin1String("CmdCancel"))
            connect(button, &QPushButton::clicked, this, &QDialog::close);
    }

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addSpacing(8);
    layout->addLayout(buttons);
    // The dialog takes the size of its layout and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Opening: empty rows, then the layout last drawn.
    openingError_ = ReadSheetMemory(state_);
    ShowLayout();
}

QWidget* FrmMatomete::Cell(int row, int column) const {
    // Rows wrap both ways. When Rows is 8, row -1 gives row 7 and row 8 gives row 0, which is what
    // lets ChainCells' moves go round the grid. Any column other than 0 to 2 gives the browse
    // button.
    const auto r = std::size_t((row % Rows + Rows) % Rows);
    switch (column) {
    case 0:
        return TxtX_[r];
    case 1:
        return TxtY_[r];
    case 2:
        return TxtFiles_[r];
    default:
        return CmdSansyo_[r];
    }
}

void FrmMatomete::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!openingError_) return;
    // A malformed STCVFILE.DAT is told once the window is up; the rows stay empty.
    QTimer::singleShot(0, this, [this, error = *openingError_] { ShowFileError(this, error); });
    openingError_.reset();
}

void FrmMatomete::ShowLayout() {
    for (int i = 0; i < Rows; ++i) {
        const SheetSlot& slot = state_.Sheet.Slots[std::size_t(i)];
        // A slot counts as used when it has a file or a nonzero position, so unused slots show
        // empty boxes instead of "0".
        const bool used = !slot.FigureFile.isEmpty() || slot.LeftMm != 0 || slot.BottomMm != 0;
        TxtX_[std::size_t(i)]->setText(used ? PositionText(slot.LeftMm) : QString());
        TxtY_[std::size_t(i)]->setText(used ? PositionText(slot.BottomMm) : QString());
        TxtFiles_[std::size_t(i)]->setText(slot.FigureFile);
    }
    // The texts just shown become the baseline for the change check.
    saved_ = Shown();
}

QStringList FrmMatomete::Shown() const {
    QStringList texts;
    // Only columns 0 to 2 are line edits, which makes this cast valid. The list runs row by row:
    // left, bottom, path.
    for (int i = 0; i < Rows; ++i)
        for (int c = 0; c < 3; ++c)
            texts << static_cast<QLineEdit*>(Cell(i, c))->text();
    return texts;
}

bool FrmMatomete::ChangesSavedOrDropped() {
    // Unchanged texts need no question. Otherwise the shared question is asked with Save as its
    // save action, and its answer is returned.
    if (Shown() == saved_) return true;
    return ::ChangesSavedOrDropped(this, windowTitle(), QStringLiteral("レイアウト"),
                                   [this] { return Save(); });
}

void FrmMatomete::closeEvent(QCloseEvent* event) {
    // Ignoring the event keeps the window open with its edits.
    if (!ChangesSavedOrDropped()) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

void FrmMatomete::TakeRows() {
    for (int i = 0; i < Rows; ++i) {
        SheetSlot& slot = state_.Sheet.Slots[std::size_t(i)];
        slot.LeftMm = float(ValueOf(TxtX_[std::size_t(i)]->text()));
        slot.BottomMm = float(ValueOf(TxtY_[std::size_t(i)]->text()));
        const QString file = TxtFiles_[std::size_t(i)]->text();
        // A name typed over is written as typed; one left alone keeps the
        // form it was read or chosen in.
        if (file != slot.FigureFile) slot.Form = SlotPathForm::AsIs;
        slot.FigureFile = file;
    }
}

bool FrmMatomete::eventFilter(QObject* watched, QEvent* event) {
    // When a position box (column 0 or 1) loses focus, its text is rewritten through PositionText.
    // The event still goes on to QDialog.
    if (event->type() == QEvent::FocusOut)
        for (int row = 0; row < Rows; ++row)
            for (int column = 0; column < 2; ++column)
                if (watched == Cell(row, column)) {
                    auto* box = static_cast<QLineEdit*>(Cell(row, column));
                    box->setText(PositionText(ValueOf(box->text())));
                }
    return QDialog::eventFilter(watched, event);
}

void FrmMatomete::ChainCells() {
    // Enter: left -> bottom -> path -> the next row's left box; Up and Down
    // along a column, Shift with Right and Left along the rows and their
    // browse buttons, round the grid at its ends.
    auto* keys = new FormKeyboard(this, CellKeys, Qt::OtherFocusReason);
    for (int row = 0; row < Rows; ++row)
        for (int column = 0; column < 3; ++column) {
            QWidget* cell = Cell(row, column);
            // Enter in the path column goes to the next row's left box, and Cell's wrap sends the
            // last row's path to the first row's left box.
            keys->Set(FormKey::Enter, cell,
                      Cell(column == 2 ? row + 1 : row, column == 2 ? 0 : column + 1));
            keys->Set(FormKey::Down, cell, Cell(row + 1, column));
            keys->Set(FormKey::Up, cell, Cell(row - 1, column));
            keys->Set(FormKey::ShiftRight, cell, Cell(row, column + 1));
            // Shift+Left from a left box goes to the previous row's browse button, and Shift+Right
            // from a path box goes to its browse button. No moves are set from the browse buttons
            // themselves.
            keys->Set(FormKey::ShiftLeft, cell,
                      column == 0 ? Cell(row - 1, 3) : Cell(row, column - 1));
        }
}

void FrmMatomete::ClearClick() {
    if (!ChangesSavedOrDropped()) return;
    // The shared layout is reset too, so a later draw or save starts from empty slots.
    state_.Sheet = SheetLayout{};
    for (int i = 0; i < Rows; ++i) {
        TxtX_[std::size_t(i)]->clear();
        TxtY_[std::size_t(i)]->clear();
        TxtFiles_[std::size_t(i)]->clear();
    }
    saved_ = Shown();
}

void FrmMatomete::OpenClick() {
    if (!ChangesSavedOrDropped()) return;
    const QString path =
        QFileDialog::getOpenFileName(this, FileDialogTitle(false), QString(), LayoutFilters);
    if (path.isEmpty()) return;
    OpenLayoutFile(path);
}

void FrmMatomete::OpenLayoutFile(const QString& path) {
    // The rows are shown even when reading fails, so the window shows whatever ReadLayoutFile left
    // in state_, and then the error is reported.
    const MaybeFileError error = ReadLayoutFile(state_, path);
    ShowLayout();
    if (error) ShowFileError(this, *error);
}

bool FrmMatomete::Save() {
    // The boxes are copied into state_ before the dialog opens, so they stay there even when
    // saving is cancelled.
    TakeRows();
    QString path =
        QFileDialog::getSaveFileName(this, FileDialogTitle(true), QString(), LayoutFilters);
    if (path.isEmpty()) return false;
    // A name without a suffix gets .ITG; for example, "plan" becomes "plan.ITG", while "plan.txt"
    // is kept.
    if (QFileInfo(path).suffix().isEmpty()) path += QStringLiteral(".ITG");
    if (const MaybeFileError error = WriteLayoutFile(state_.Sheet, path)) {
        ShowFileError(this, *error);
        return false;
    }
    // The baseline moves only after a successful write.
    saved_ = Shown();
    return true;
}

void FrmMatomete::DrawClick() {
    TakeRows();
    // A failure to keep the layout in memory is reported, but drawing still goes ahead.
    if (const MaybeFileError error = SaveSheetMemory(state_.Sheet, state_.ProgramFolder))
        ShowFileError(this, *error);
    // The sheet window runs modally over this dialog with the shared state.
    FrmCrosVew sheet(state_, this);
    sheet.exec();
}

void FrmMatomete::BrowseClick(int row) {
    const QString path =
        QFileDialog::getOpenFileName(this, FileDialogTitle(false), QString(), FigureFilters);
    if (path.isEmpty()) return;
    SheetSlot& slot = state_.Sheet.Slots[std::size_t(row)];
    // The slot is set at once with the RelativeUnder form. Because the box then matches
    // slot.FigureFile, TakeRows keeps that form.
    slot.FigureFile = path;
    // Written relative to the layout file where it lies in its folder.
    slot.Form = SlotPathForm::RelativeUnder;
    TxtFiles_[std::size_t(row)]->setText(path);
    TxtFiles_[std::size_t(row)]->setFocus();
}
