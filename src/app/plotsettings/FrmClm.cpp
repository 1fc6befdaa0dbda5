/*
 * Edits the stratum table and the stratum file name held in the common state, ten rows at a time,
 * with the two radio buttons choosing the page. Each row's depth box and editable name list write
 * straight into state_.Stratum at slot Rows * page_ + row on every keystroke, and each such edit
 * is reported through NoteStratumTableEdited. loading_ blocks those writes while the code itself
 * fills the boxes. A focus watcher keeps lastRow_, which insert and delete act on. Open, save-as
 * and overwrite go through AskPath and the stratum file routines, and closing writes the layer
 * name list read in the constructor.
 */
#include "plotsettings/FrmClm.h"

#include "state/CommonState.h"
#include "common/FormKeyboard.h"
#include "common/FormWidgets.h"
#include "common/Numbers.h"
#include "common/ShowFileError.h"
#include "common/StoredPath.h"
#include "plotsettings/LayerNameList.h"
#include "common/SettingsNumbers.h"
#include "plotsettings/StratumEditing.h"
#include "plotsettings/StratumFile.h"
#include "state/StratumSaving.h"

#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Builds per-row object names: Name("SouDep", 3) gives "SouDep[3]".
QString Name(const char* base, int i) {
    return QStringLiteral("%1[%2]").arg(QLatin1String(base)).arg(i);
}

// "(&1)" … "(1&0)", "(1&1)" … "(2&0)": the last digit is the access key.
QString RowLabel(int slot) {
    // n.chopped(1) drops the last digit and n.right(1) keeps it, so slot 12 gives n "13" and the
    // label "(1&3)", and slot 0 gives an empty prefix and "(&1)".
    const QString n = QString::number(slot + 1);
    return QStringLiteral("(") + n.chopped(1) + u'&' + n.right(1) + u')';
}

QString DepthText(float depth) {
    // A zero depth shows as an empty box, so unused slots stay blank; any other depth is formatted
    // with the mask "0.00".
    return depth == 0 ? QString() : FormatNumber(depth, u"0.00");
}

} // namespace

FrmClm::FrmClm(CommonState& state, QWidget* parent) : QDialog(parent), state_(state) {
    setObjectName(QStringLiteral("FrmClm"));
    setWindowTitle(QStringLiteral("地層区分"));
    setModal(true);
    keys_ = new FormKeyboard(this);
    // Controls are built first, because the layout and the keyboard wiring both use them.
    BuildControls();
    BuildLayout();
    BuildKeyboard();

    // The name list is read before anything is shown; a read failure is held, and the window still
    // opens with whatever names_ then holds.
    const MaybeFileError listError = LoadLayerNames(state_.ProgramFolder, names_);
    // loading_ keeps this first setText from writing the file name back into the state through the
    // box's textChanged handler.
    loading_ = true;
    ClmFName_->setText(state_.GaugePlot.StratumFile);
    loading_ = false;
    // The lists are filled before ShowPage, so the first page's names are then set as edit text
    // over the filled lists.
    FillNameLists();
    ShowPage(0);
    // The error box is queued with a zero-delay timer, so it appears once the dialog's event loop
    // is running rather than inside the constructor; the error is copied into the lambda.
    if (listError)
        QTimer::singleShot(0, this, [this, error = *listError] { ShowFileError(this, error); });
}

FrmClm::~FrmClm() {
    // The rows go before the window does; stop watching the focus first.
    disconnect(focusWatch_);
    delete keys_; // no field corrections while the fields go
}

void FrmClm::BuildControls() {
    ClmFName_ = new QLineEdit(this);
    ClmFName_->setObjectName(QStringLiteral("ClmFName"));
    ClmFName_->setMinimumWidth(360);
    for (int i = 0; i < Rows; ++i) {
        LblNo_[i] = new QLabel(this);
        LblNo_[i]->setObjectName(Name("LblNo", i));
        SouDep_[i] = new QLineEdit(this);
        SouDep_[i]->setObjectName(Name("SouDep", i));
        SouDep_[i]->setFixedWidth(80);
        SouDep_[i]->setAlignment(Qt::AlignRight);
        // The row label's access key moves the focus to that row's depth box.
        LblNo_[i]->setBuddy(SouDep_[i]);
        Kubun_[i] = new QComboBox(this);
        Kubun_[i]->setObjectName(Name("Kubun", i));
        Kubun_[i]->setEditable(true);
        // Typed names never enter the list by themselves; the lists are refilled from names_ by
        // FillNameLists.
        Kubun_[i]->setInsertPolicy(QComboBox::NoInsert);
        // A short new name must stay as typed, not be completed to a listed one.
        Kubun_[i]->setCompleter(nullptr);
        Kubun_[i]->setMaxVisibleItems(20);
        Kubun_[i]->setMinimumWidth(200);
    }
    OptFNOsel_[0] = new QRadioButton(QStringLiteral("1～10(&T)"), this);
    OptFNOsel_[1] = new QRadioButton(QStringLiteral("11～20(&B)"), this);
    for (int p = 0; p < 2; ++p)
        OptFNOsel_[p]->setObjectName(Name("OptFNOsel", p));
    OptFNOsel_[0]->setChecked(true);
    CmdInDl_[0] = NamedButton(this, Name("CmdInDl", 0), QStringLiteral("挿入(&I)"));
    CmdInDl_[1] = NamedButton(this, Name("CmdInDl", 1), QStringLiteral("削除(&D)"));
    CmdClear_ = NamedButton(this, QStringLiteral("CmdClear"), QStringLiteral("クリア(&C)"));
    CmdOpen_ = NamedButton(this, QStringLiteral("CmdOpen"), QStringLiteral("開く(&R)"));
    CmdNewSave_[0] = NamedButton(this, Name("CmdNewSave", 0), QStringLiteral("保存(&S)"));
    CmdNewSave_[1] = NamedButton(this, Name("CmdNewSave", 1), QStringLiteral("上書保存(&O)"));
    CmdCancel_ = NamedButton(this, QStringLiteral("CmdCancel"), QStringLiteral("閉じる(&Q)"));

    // The typed handlers run on every keystroke, and the left handlers run when FormKeyboard
    // reports that the field is being left.
    for (int i = 0; i < Rows; ++i) {
        connect(SouDep_[i], &QLineEdit::textChanged, this, [this, i] { DepthTyped(i); });
        connect(Kubun_[i], &QComboBox::editTextChanged, this, [this, i] { NameTyped(i); });
        keys_->OnLeave(SouDep_[i], [this, i] { DepthLeft(i); });
        keys_->OnLeave(Kubun_[i], [this, i] { NameLeft(i); });
    }
    // The file name box edits state_.GaugePlot.StratumFile directly, except while the code itself
    // sets the text.
    connect(ClmFName_, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (!loading_) state_.GaugePlot.StratumFile = text;
    });
    for (int p = 0; p < 2; ++p)
        connect(OptFNOsel_[p], &QRadioButton::toggled, this, [this, p](bool on) {
            // Only the button turning on switches the page, so the other button's toggled-off
            // signal does nothing, and loading_ stops ShowPage's own setChecked from switching
            // again.
            if (on && !loading_) ShowPage(p);
        });
    connect(CmdInDl_[0], &QPushButton::clicked, this, [this] { InsertLayer(); });
    connect(CmdInDl_[1], &QPushButton::clicked, this, [this] { DeleteLayer(); });
    connect(CmdClear_, &QPushButton::clicked, this, [this] { ClearTable(); });
    connect(CmdOpen_, &QPushButton::clicked, this, [this] { OpenFile(); });
    connect(CmdNewSave_[0], &QPushButton::clicked, this, [this] { SaveAs(); });
    connect(CmdNewSave_[1], &QPushButton::clicked, this, [this] { Overwrite(); });
    // Closing goes through reject and so through done, which writes the names.
    connect(CmdCancel_, &QPushButton::clicked, this, &QDialog::reject);
}

void FrmClm::BuildLayout() {
    auto* file = new QHBoxLayout;
    auto* fileCaption = new QLabel(QStringLiteral("地層区分ファイル"), this);
    fileCaption->setBuddy(ClmFName_);
    file->addWidget(fileCaption);
    file->addWidget(ClmFName_, 1);

    auto* grid = new QGridLayout;
    // The header access keys jump to the first row's depth and name fields.
    auto* depthHead = new QLabel(QStringLiteral("深度（ｍ）(&D)"), this);
    depthHead->setBuddy(SouDep_[0]);
    auto* nameHead = new QLabel(QStringLiteral("地　層　名(&K)"), this);
    nameHead->setBuddy(Kubun_[0]);
    grid->addWidget(depthHead, 0, 1);
    grid->addWidget(nameHead, 0, 2);
    for (int i = 0; i < Rows; ++i) {
        grid->addWidget(LblNo_[i], i + 1, 0);
        grid->addWidget(SouDep_[i], i + 1, 1);
        grid->addWidget(Kubun_[i], i + 1, 2);
    }
    grid->setColumnStretch(2, 1);

    auto* side = new QVBoxLayout;
    side->addWidget(OptFNOsel_[0]);
    side->addWidget(OptFNOsel_[1]);
    side->addSpacing(12);
    for (QPushButton* b : {CmdInDl_[0], CmdInDl_[1], CmdClear_})
        side->addWidget(b);
    side->addSpacing(12);
    for (QPushButton* b : {CmdOpen_, CmdNewSave_[0], CmdNewSave_[1]})
        side->addWidget(b);
    side->addStretch(1);
    side->addWidget(CmdCancel_);

    auto* body = new QHBoxLayout;
    body->addLayout(grid, 1);
    body->addSpacing(12);
    body->addLayout(side);

    auto* all = new QVBoxLayout(this);
    all->addLayout(file);
    all->addSpacing(6);
    all->addLayout(body);

    // Tab order runs across the rows: the file name, then the depth and name of each row in turn,
    // then the side controls from top to bottom.
    QList<QWidget*> order{ClmFName_};
    for (int i = 0; i < Rows; ++i)
        order << SouDep_[i] << Kubun_[i];
    order << OptFNOsel_[0] << OptFNOsel_[1] << CmdInDl_[0] << CmdInDl_[1] << CmdClear_ << CmdOpen_
          << CmdNewSave_[0] << CmdNewSave_[1] << CmdCancel_;
    // Each pair chains one control to the next; k + 1 < size stops at the last pair.
    for (qsizetype k = 0; k + 1 < order.size(); ++k)
        setTabOrder(order[k], order[k + 1]);
}

void FrmClm::BuildKeyboard() {
    FormKeyboard& k = *keys_;
    for (int i = 0; i < Rows; ++i) {
        // Rows wrap around: Enter on row 9's name and Down on row 9's depth go to row 0, and Up on
        // row 0's depth goes to row 9.
        const int next = (i + 1) % Rows;
        const int previous = (i + Rows - 1) % Rows;
        k.SetEnter(SouDep_[i], Kubun_[i]);
        k.SetEnter(Kubun_[i], SouDep_[next]);
        k.SetDown(SouDep_[i], SouDep_[next]);
        k.SetUp(SouDep_[i], SouDep_[previous]);
        k.SelectOnEntry(SouDep_[i]);
        k.SelectOnEntry(Kubun_[i]);
    }
    k.SetEnter(ClmFName_, SouDep_[0]);
    k.SetDown(ClmFName_, SouDep_[0]);
    k.SelectOnEntry(ClmFName_);
    // Watches focus across the whole application to keep lastRow_; the parentWidget test catches
    // the line edit inside an editable combo box. The connection is kept in focusWatch_ so the
    // destructor can cut it.
    focusWatch_ = connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        for (int i = 0; i < Rows; ++i)
            if (now && (now == SouDep_[i] || now == Kubun_[i] || now->parentWidget() == Kubun_[i]))
                lastRow_ = i;
    });
}

// Shows the ten slots of the given page, so page 1 shows slots 10 to 19 labelled "(1&1)" to
// "(2&0)". loading_ is held across the whole refill, so the setText calls neither write back
// through the typed handlers nor re-enter through the radio toggle.
void FrmClm::ShowPage(int page) {
    page_ = page;
    loading_ = true;
    OptFNOsel_[page]->setChecked(true);
    for (int i = 0; i < Rows; ++i) {
        const int slot = SlotOf(i);
        LblNo_[i]->setText(RowLabel(slot));
        SouDep_[i]->setText(DepthText(state_.Stratum.StratumDepth[std::size_t(slot)]));
        Kubun_[i]->setEditText(state_.Stratum.StratumName[std::size_t(slot)]);
    }
    loading_ = false;
    // Up from the file name goes to the page choice.
    keys_->SetUp(ClmFName_, OptFNOsel_[page]);
}

// Empty entries of names_ are left out. Each list keeps its typed text across the refill, and
// setCurrentIndex(-1) stops the first item from replacing that text; loading_ keeps these changes
// from reaching NameTyped.
void FrmClm::FillNameLists() {
    QStringList shown;
    for (const QString& name : names_)
        if (!name.isEmpty()) shown << name;
    loading_ = true;
    for (QComboBox* list : Kubun_) {
        const QString text = list->currentText();
        list->clear();
        list->addItems(shown);
        list->setCurrentIndex(-1);
        list->setEditText(text);
    }
    loading_ = false;
}

void FrmClm::DepthTyped(int row) {
    if (loading_) return;
    // The typed depth is stored through SingleOf on every keystroke; the box itself is not
    // rewritten until it is left.
    state_.Stratum.StratumDepth[std::size_t(SlotOf(row))] = SingleOf(ValueOf(SouDep_[row]->text()));
    NoteStratumTableEdited(state_);
}

// A non-empty box is rewritten from the stored value, so it shows what the table holds with two
// decimals; an empty box is left empty.
void FrmClm::DepthLeft(int row) {
    QLineEdit* box = SouDep_[row];
    if (box->text().isEmpty()) return;
    loading_ = true;
    box->setText(FormatNumber(state_.Stratum.StratumDepth[std::size_t(SlotOf(row))], u"0.00"));
    loading_ = false;
}

void FrmClm::NameTyped(int row) {
    if (loading_) return;
    state_.Stratum.StratumName[std::size_t(SlotOf(row))] = Kubun_[row]->currentText();
    NoteStratumTableEdited(state_);
}

void FrmClm::NameLeft(int row) {
    // Only when PromoteLayerName reports that names_ changed is every list refilled, so all rows
    // offer the same list.
    if (PromoteLayerName(names_, Kubun_[row]->currentText())) FillNameLists();
}

// Inserts at the slot of the row that last had the focus, redraws the page and puts the focus back
// on that row's depth box.
void FrmClm::InsertLayer() {
    InsertStratumLayer(state_.Stratum, SlotOf(lastRow_));
    NoteStratumTableEdited(state_);
    const int row = lastRow_;
    ShowPage(page_);
    SouDep_[row]->setFocus(Qt::OtherFocusReason);
}

// Deletes the slot of the row that last had the focus, redraws the page and returns the focus to
// the same row.
void FrmClm::DeleteLayer() {
    DeleteStratumLayer(state_.Stratum, SlotOf(lastRow_));
    NoteStratumTableEdited(state_);
    const int row = lastRow_;
    ShowPage(page_);
    SouDep_[row]->setFocus(Qt::OtherFocusReason);
}

// Empties the table and the stored file name, then redraws the current page and puts the focus on
// its first depth box.
void FrmClm::ClearTable() {
    state_.Stratum.Clear();
    NoteStratumTableEdited(state_);
    // The file name box keeps its text until it is edited.
    state_.GaugePlot.StratumFile.clear();
    ShowPage(page_);
    SouDep_[0]->setFocus(Qt::OtherFocusReason);
}

// With no current gauge file, the stored name is used as it stands.
QString FrmClm::StratumPath() const {
    const QString& named = state_.GaugePlot.StratumFile;
    // A name stored in the gauge file is taken from the gauge file's folder.
    return state_.CurrentGaugeFile.isEmpty() ? named
                                             : ResolveStoredPath(state_.CurrentGaugeFile, named);
}

// The stored name is set before the read. The box is then updated under loading_, so its text
// change does not store the name a second time, and any read error is shown only after page 0 has
// been redrawn from the table.
void FrmClm::OpenFile() {
    PathRequest request;
    request.Parent = this;
    request.Title = FileDialogTitle(false);
    request.Filters = {QStringLiteral("地層区分ファイル (*.CLM)"),
                       QStringLiteral("岩盤柱状BASEファイル (*.GAN)"),
                       QStringLiteral("すべてのファイル (*.*)")};
    request.Start = StratumPath();
    const QString path = AskPath(request);
    if (path.isEmpty()) return;
    state_.GaugePlot.StratumFile = path;
    // The table now belongs to the file chosen here; only it is written back.
    const MaybeFileError error = ReadStratumFile(state_, path);
    loading_ = true;
    ClmFName_->setText(path);
    loading_ = false;
    ShowPage(0);
    SouDep_[0]->setFocus(Qt::OtherFocusReason);
    if (error) ShowFileError(this, *error);
}

// The chosen path goes through StratumSavePath, and that result is what the box shows and what
// SaveStratumTableAs writes to; a cancelled dialog changes nothing.
void FrmClm::SaveAs() {
    PathRequest request;
    request.Parent = this;
    request.Title = FileDialogTitle(true);
    request.Filters = {QStringLiteral("地層区分ファイル (*.CLM)"),
                       QStringLiteral("すべてのファイル (*.*)")};
    request.Start = StratumPath();
    request.Save = true;
    const QString chosen = AskPath(request);
    if (chosen.isEmpty()) return;
    const QString path = StratumSavePath(chosen);
    loading_ = true;
    ClmFName_->setText(path);
    loading_ = false;
    // Sets the stratum file to the chosen one, which the table then belongs to.
    if (const MaybeFileError error = SaveStratumTableAs(state_, path)) ShowFileError(this, *error);
}

void FrmClm::Overwrite() {
    const QString path = StratumPath();
    // Only the .CLM file the table was read from or saved to is overwritten;
    // any other name (a rock-column file, a name typed or taken from a data
    // file) goes through the save dialog.
    if (IsNoStratumFile(path) || !QFileInfo(path).isFile() || !IsWritableStratumPath(path) ||
        QFileInfo(path).absoluteFilePath() != state_.StratumOrigin.File) {
        // When any check fails, SaveAs takes over, and its dialog starts at the same path.
        SaveAs();
        return;
    }
    if (const MaybeFileError error = SaveStratumTable(state_)) ShowFileError(this, *error);
}

// Every way of closing reaches done, so the name list is written once per close; a write failure
// is shown but does not keep the window open.
void FrmClm::done(int result) {
    if (const MaybeFileError error = SaveLayerNames(state_.ProgramFolder, names_))
        ShowFileError(this, *error);
    QDialog::done(result);
}
