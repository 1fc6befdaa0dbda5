// The question asked before unsaved changes would go (closing a window, New,
// Open): save them, throw them away, or stay.
#pragma once

#include <functional>

class QString;
class QWidget;

enum class SaveAnswer { Save, Discard, Cancel };

// "保存" / "破棄" / "キャンセル" under `title`; 保存, which loses nothing, is the
// default and Esc answers キャンセル. `what` names the data ("水位のデータ").
SaveAnswer AskToSaveChanges(QWidget* parent, const QString& title, const QString& what);

// Asks the question and acts on it: true when the caller may go on (the
// changes were saved by `save`, or thrown away), false to stay.
bool ChangesSavedOrDropped(QWidget* parent, const QString& title, const QString& what,
                           const std::function<bool()>& save);
