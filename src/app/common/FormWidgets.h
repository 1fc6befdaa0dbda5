// The widgets the windows build their forms from: named, so that the window's
// own code, its settings and its tests find them by name; buttons that Enter
// in a field never presses; captions whose access key moves to their field;
// and how a text field takes keyboard entry.
#pragma once

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QString;
class QWidget;

// A text box; a width above 0 fixes its width in pixels.
QLineEdit* NamedLineEdit(QWidget* parent, const QString& name, int width = 0);
// A drop-down list showing 15 items at a time. An editable one takes typed text
// without adding it to the items. A width above 0 fixes its width in pixels.
QComboBox* NamedComboBox(QWidget* parent, const QString& name, bool editable, int width = 0);
// A push button that is pressed by click or access key only, never by Enter in
// a field of the window.
QPushButton* NamedButton(QWidget* parent, const QString& name, const QString& text);
// The title of a file dialog: "開く" for a file to read, "名前を付けて保存"
// for one to write, in every window alike.
QString FileDialogTitle(bool save);
// A caption whose access key ("(&K)") moves the focus to `buddy`, which also
// takes the caption as its accessible name.
QLabel* BuddyCaption(QWidget* parent, const QString& text, QWidget* buddy = nullptr);

// How a text field (a text box or an editable list) is entered: its whole
// text is selected, or the caret put at its start, in the moment the focus
// arrives from the keyboard or the program, so that typing replaces it; after
// a mouse click once the click is over, unless a key came first. Nothing is
// ever selected later, so keys typed ahead of a busy program land in order and
// none overwrites another. Coming back from another window or a list's popup
// is no entry: what was typed stays as it was. An Alt+letter that no access
// key took types nothing. Install it before the window's own event filter:
// that one sees the focus first (and may fill the field) and this one selects
// what it then holds.
enum class EntryText { SelectAll, CaretAtStart };
void SelectOnEntry(QWidget* field, EntryText entry = EntryText::SelectAll);
// Esc in the field does nothing and goes no further: a reflex Esc neither
// takes back what was typed nor reaches the window.
void IgnoreEscape(QWidget* field);
// The program moved the view under a field that keeps the focus: the field is
// entered afresh, as if the focus had just arrived.
void EnterAgain(QWidget* field);
