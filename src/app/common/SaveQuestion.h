// The question asked before unsaved changes would go (closing a window, New,
// Open): save them, throw them away, or stay.
#pragma once

class QString;
class QWidget;

enum class SaveAnswer { Save, Discard, Cancel };

// "保存" / "破棄" / "キャンセル" under `title`; 保存, which loses nothing, is the
// default and Esc answers キャンセル. `what` names the data ("水位のデータ").
SaveAnswer AskToSaveChanges(QWidget* parent, const QString& title, const QString& what);
