// The entry window on a state of its own, with helpers that press real keys
// on the focused box, answer the next message box and choose file paths.
#pragma once

#include "state/CommonState.h"
#include "state/Startup.h"
#include "series/WLdata.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QRadioButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

// Waits for the next message box and hands it to answer; the watch it
// returns is deleted once the box was answered or none came.
inline QPointer<QTimer> AnswerNextBoxWith(std::function<void(QMessageBox&)> answer) {
    auto* timer = new QTimer(qApp);
    auto ticks = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, timer, [=] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box && ++*ticks < 500) return;
        timer->stop();
        timer->deleteLater();
        if (box) answer(*box);
    });
    timer->start(5);
    return timer;
}

// Answers the next message box with the given button and keeps its text.
inline void AnswerNextBox(QMessageBox::StandardButton answer, QString* text = nullptr,
                          QString* title = nullptr) {
    AnswerNextBoxWith([=](QMessageBox& box) {
        if (text) *text = box.text();
        if (title) *title = box.windowTitle();
        if (QAbstractButton* button = box.button(answer))
            button->click();
        else
            box.done(0);
    });
}

// Answers the next message box by the button with this text; keeps its text.
inline QPointer<QTimer> AnswerByButton(const QString& caption, QString* text = nullptr) {
    return AnswerNextBoxWith([=](QMessageBox& box) {
        if (text) *text = box.text();
        for (QAbstractButton* button : box.buttons())
            if (button->text() == caption) {
                button->click();
                return;
            }
        ADD_FAILURE() << "no button " << caption.toStdString() << " in "
                      << box.windowTitle().toStdString() << ": " << box.text().toStdString();
        box.done(0);
    });
}

class WLdataWindow : public ::testing::Test {
protected:
    QTemporaryDir dir;
    std::unique_ptr<CommonState> state;
    std::unique_ptr<WLdata> window;

    void Open(int kind, int maxWLdata = 5000) {
        window.reset();
        state = std::make_unique<CommonState>();
        state->MaxWLdata = maxWLdata;
        state->ProgramFolder = dir.path() + u'/';
        SizeSeriesBuffers(*state);
        state->SeriesKind = kind;
        window = std::make_unique<WLdata>(*state);
        window->show();
        QApplication::setActiveWindow(window.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    // After a message box the window takes the focus back when it is active again.
    // (The offscreen platform has no window manager to hand it back.)
    void Settle() {
        QApplication::setActiveWindow(window.get());
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    QString Path(const QString& name) const { return dir.filePath(name); }
    template <class T = QLineEdit> T* Find(const QString& name) const {
        T* widget = window->findChild<T*>(name);
        EXPECT_NE(widget, nullptr) << name.toStdString();
        return widget;
    }
    QLineEdit* R0(int index) const { return Find(QStringLiteral("R0[%1]").arg(index)); }
    QLineEdit* T0(int row) const { return Find(QStringLiteral("T0[%1]").arg(row)); }
    QAction* Action(const char* name) const { return Find<QAction>(QString::fromUtf8(name)); }
    QWidget* Focused() const { return QApplication::focusWidget(); }
    QString FocusedName() const { return Focused() ? Focused()->objectName() : QString(); }

    // ASCII as key presses; other text as an input method commits it.
    void Type(const QString& text) {
        for (QChar c : text) {
            if (c.unicode() < 0x80) {
                QTest::keyClicks(Focused(), QString(c));
            } else {
                QInputMethodEvent commit;
                commit.setCommitString(QString(c));
                QApplication::sendEvent(Focused(), &commit);
            }
        }
    }
    void Key(int key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QTest::keyClick(Focused(), static_cast<Qt::Key>(key), mods);
    }
    void Enter() { Key(Qt::Key_Return); }
    // Replaces the focused box's text as a user would: select all, type.
    void Retype(const QString& text) {
        Key(Qt::Key_A, Qt::ControlModifier);
        if (text.isEmpty())
            Key(Qt::Key_Delete);
        else
            Type(text);
    }
    void Click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton); }
    void ChoosePath(const QString& path) {
        window->SetPathDialog([path](const QString&, const QStringList&, bool) { return path; });
    }
};
