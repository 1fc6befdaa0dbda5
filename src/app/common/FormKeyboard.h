// Keyboard movement between the fields of a window: where Enter, Down, Up,
// Right and Shift with Right or Left lead from each field (another field, or
// an action of the window), fields that are left only when their text is
// right, the whole text selected when a field is entered, and the correction
// run when a field is left. Each window says how it reads its keys.
#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <array>
#include <functional>
#include <optional>

class QKeyEvent;
class QPlainTextEdit;
class QWidget;

// The keys that lead from one field to another.
enum class FormKey { Enter, Down, Up, Right, ShiftRight, ShiftLeft };

class FormKeyboard : public QObject {
public:
    // Which key of the chains a key press is, or none.
    using KeyReading = std::optional<FormKey> (*)(const QKeyEvent& key);
    // Enter, Down, Up and Right with no modifier but the keypad's.
    static std::optional<FormKey> PlainKeys(const QKeyEvent& key);
    // Enter, Down and Up whatever modifiers are held.
    static std::optional<FormKey> KeysWithAnyModifiers(const QKeyEvent& key);
    // The plain keys, and Right and Left with Shift alone (and the keypad's).
    static std::optional<FormKey> PlainKeysAndShiftedSides(const QKeyEvent& key);

    // The fields reached get the focus with the given reason.
    explicit FormKeyboard(QObject* parent, KeyReading reading = PlainKeys,
                          Qt::FocusReason reason = Qt::TabFocusReason)
        : QObject(parent), reading_(reading), reason_(reason) {}

    // Enter leads from each field to the next of the list. Down and Up lead
    // to the next and previous field too, except from lists (their arrows
    // choose an entry) and multi-line boxes (their Enter and arrows stay
    // within the text).
    void Chain(const QList<QWidget*>& fields);
    void Set(FormKey key, QWidget* from, QWidget* to);
    // The key runs the action instead of moving the focus to a field.
    void Set(FormKey key, QWidget* from, std::function<void()> action);
    void SetEnter(QWidget* from, QWidget* to) { Set(FormKey::Enter, from, to); }
    void SetDown(QWidget* from, QWidget* to) { Set(FormKey::Down, from, to); }
    void SetUp(QWidget* from, QWidget* to) { Set(FormKey::Up, from, to); }
    void SetRight(QWidget* from, QWidget* to) { Set(FormKey::Right, from, to); }

    // The keys that leave the field (Enter, Down, Up, Tab and Backtab, with
    // any modifiers) do nothing while mayLeave says no; it runs at each one.
    void HoldUntil(QWidget* field, std::function<bool()> mayLeave);

    // A multi-line box whose Enter leads on like a one-line field's: Enter
    // with Ctrl or Shift breaks the line, and Down and Up lead on only from
    // the last or the first line (elsewhere they move within the text).
    void LeadOnFromEdgeLines(QPlainTextEdit* box);

    // Runs the handler whenever the field gets the focus, with the reason;
    // when it returns true the focus event goes no further (the handler has
    // sent the focus on).
    void OnEntry(QWidget* field, std::function<bool(Qt::FocusReason)> handler);

    // Entering the field (a text box or an editable list) selects its text
    // (see the free SelectOnEntry).
    void SelectOnEntry(QWidget* field);
    // Runs the handler whenever the field loses the focus. The window deletes
    // its keyboard first when it goes, so that no handler runs on a window
    // half torn down.
    void OnLeave(QWidget* field, std::function<void()> handler);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Target {
        QPointer<QWidget> field;
        std::function<void()> action;
    };
    using Targets = QHash<QObject*, Target>;
    static constexpr int KeyCount = 6;
    void Watch(QWidget* field);
    bool Lead(QObject* from, FormKey key);
    // In a box of LeadOnFromEdgeLines: Enter with Ctrl or Shift makes a line
    // break (true when it did), and Down or Up away from the edge lines moves
    // within the text.
    bool BreakLine(QObject* watched, const QKeyEvent& key, std::optional<FormKey> formKey) const;
    bool MovesWithinBox(QObject* watched, std::optional<FormKey> formKey) const;

    KeyReading reading_;
    Qt::FocusReason reason_;
    std::array<Targets, KeyCount> targets_;
    QHash<QObject*, std::function<bool()>> holds_;
    QHash<QObject*, std::function<void()>> leave_;
    QHash<QObject*, std::function<bool(Qt::FocusReason)>> entry_;
    QList<QObject*> multiLine_;
    QList<QObject*> watched_;
};
