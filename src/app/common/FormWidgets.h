// The widgets the windows build their forms from: named, so that the window's
// own code, its settings and its tests find them by name; buttons that Enter
// in a field never presses; captions whose access key moves to their field.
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
// A caption whose access key ("(&K)") moves the focus to `buddy`, which also
// takes the caption as its accessible name.
QLabel* BuddyCaption(QWidget* parent, const QString& text, QWidget* buddy = nullptr);
