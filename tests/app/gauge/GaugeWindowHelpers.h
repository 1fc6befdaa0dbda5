// Helpers of the gauge window tests: a window on a fresh state, keys sent to
// whatever has the focus, and answers to the file dialogs and message boxes
// the window opens.
#pragma once

#include "state/CommonState.h"
#include "state/Startup.h"
#include "gauge/STRmain.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>
#include <QtTest/QTest>
#include <functional>
#include <memory>

// Runs check on the next modal window of type T once it is up; check must
// close it.
template <typename T = QWidget> void WhenModal(std::function<void(T*)> check) {
    auto* timer = new QTimer(qApp);
    auto ticks = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, ticks, check] {
        T* modal = qobject_cast<T*>(QApplication::activeModalWidget());
        if ((!modal || !modal->isVisible()) && ++*ticks < 6000) return; // a busy machine is slow
        timer->stop();
        timer->deleteLater();
        ASSERT_NE(modal, nullptr) << "no " << T::staticMetaObject.className();
        check(modal);
    });
    timer->start(10);
}

// The same for any modal window.
inline void WhenModal(std::function<void(QWidget*)> check) {
    WhenModal<QWidget>(std::move(check));
}

// Answers the next file dialog with a path.
inline void AnswerFileDialog(const QString& path) {
    WhenModal<QFileDialog>([path](QFileDialog* dialog) {
        // The whole path typed into the name field, as a user may do
        // (selectFile leaves the field alone while it has the focus).
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(name, nullptr);
        name->setText(path);
        QMetaObject::invokeMethod(dialog, "accept");
    });
}

// Answers the next message box with a button and keeps its text.
inline void AnswerBox(QMessageBox::StandardButton button, QString* text = nullptr,
                      QString* title = nullptr) {
    WhenModal<QMessageBox>([=](QMessageBox* box) {
        if (text) *text = box->text();
        if (title) *title = box->windowTitle();
        box->button(button)->click();
    });
}

// A gauge window of a job, shown and active, on its own state.
struct GaugeWindow {
    explicit GaugeWindow(int job = 0, int maxFiles = 500, int maxDepth = 200) {
        state = std::make_unique<CommonState>();
        state->MaxFiles = maxFiles;
        state->MaxDepth = maxDepth;
        ChooseJob(*state, job);
        window = std::make_unique<STRmain>(*state);
        window->show();
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
    ~GaugeWindow() {
        if (window->isVisible()) {
            // The close question, or the save question of changed data.
            WhenModal<QMessageBox>([](QMessageBox* box) {
                QAbstractButton* button = box->button(QMessageBox::Discard);
                (button ? button : box->button(QMessageBox::Ok))->click();
            });
            window->close();
        }
    }

    template <typename T = QWidget> T* Find(const QString& name) const {
        T* widget = window->findChild<T*>(name);
        EXPECT_NE(widget, nullptr) << name.toStdString();
        return widget;
    }
    QLineEdit* Edit(const QString& name) const { return Find<QLineEdit>(name); }
    QString Text(const QString& name) const { return Edit(name)->text(); }
    void Run(const char* action) const {
        Find<QAction>(QLatin1String(action))->trigger();
        Activate();
    }

    static QWidget* Focus() { return QApplication::focusWidget(); }
    QString FocusName() const { return Focus() ? Focus()->objectName() : QString(); }
    // Keys go where the focus is, as from the keyboard.
    static void Key(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QTest::keyClick(Focus(), key, mods);
    }
    // Plain characters as keys; Japanese text as the input method commits it.
    static void Type(const QString& text) {
        bool ascii = true;
        for (QChar c : text)
            ascii = ascii && c.unicode() < 0x80;
        if (ascii) {
            QTest::keyClicks(Focus(), text);
            return;
        }
        QInputMethodEvent commit;
        commit.setCommitString(text);
        QApplication::sendEvent(Focus(), &commit);
    }
    // Types a text and presses Enter.
    static void Enter(const QString& text) {
        Type(text);
        Key(Qt::Key_Return);
    }
    void FocusOn(const QString& name) const {
        QWidget* w = Find(name);
        w->setFocus(Qt::MouseFocusReason);
        QApplication::processEvents();
    }
    void Open(const QString& path) const {
        AnswerFileDialog(path);
        Run("mnuOpen");
    }
    // Back to the window after a dialog.
    void Activate() const {
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    std::unique_ptr<CommonState> state;
    std::unique_ptr<STRmain> window;
};
