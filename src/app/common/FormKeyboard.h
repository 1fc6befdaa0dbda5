// Keyboard movement between the fields of a settings window: where Enter,
// Down, Up and Right lead from each field, the whole text selected when a
// field is entered, and the correction run when a field is left.
#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <functional>

class QWidget;

class FormKeyboard : public QObject {
public:
    explicit FormKeyboard(QObject* parent) : QObject(parent) {}

    // Enter leads from each field to the next of the list. Down and Up lead
    // to the next and previous field too, except from lists (their arrows
    // choose an entry) and multi-line boxes (their Enter and arrows stay
    // within the text).
    void Chain(const QList<QWidget*>& fields);
    void SetEnter(QWidget* from, QWidget* to) { Set(enter_, from, to); }
    void SetDown(QWidget* from, QWidget* to) { Set(down_, from, to); }
    void SetUp(QWidget* from, QWidget* to) { Set(up_, from, to); }
    void SetRight(QWidget* from, QWidget* to) { Set(right_, from, to); }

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
    using Targets = QHash<QObject*, QPointer<QWidget>>;
    void Set(Targets& map, QWidget* from, QWidget* to);
    void Watch(QWidget* field);

    Targets enter_, down_, up_, right_;
    QHash<QObject*, std::function<void()>> leave_;
    QList<QObject*> watched_;
};
