// Driving the time-series plot settings window in tests: its controls by
// name, typing and leaving a field, and answering the modal windows it opens.
#pragma once

#include "plotsettings/FrmWLGSet.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest/QTest>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

template <class T> T* Control(const QWidget& window, const QString& name) {
    T* found = window.findChild<T*>(name);
    EXPECT_NE(found, nullptr) << name.toStdString();
    return found;
}

// Answers the next modal window: hands it to the check, which may accept or
// reject it itself; a window it leaves open is rejected. Gives up after about
// five seconds without a modal window; deleting the returned timer stops
// waiting at once.
inline QPointer<QTimer> AnswerNextModal(std::function<void(QWidget*)> check) {
    auto* timer = new QTimer(qApp);
    auto ticks = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, ticks, check] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal && ++*ticks < 500) return;
        timer->stop();
        timer->deleteLater();
        if (!modal) return;
        check(modal);
        if (!modal->isVisible()) return;
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
        else
            modal->close();
    });
    timer->start(10);
    return timer;
}

// Types the full path into the dialog's file name box and presses its OK, as
// a user may. The file the dialog proposed is deselected first, as typing with
// the focus in the box does (selectFile leaves the box alone while it has the
// focus, and a selected file would win over the typed name).
inline void TypeFileName(QFileDialog* dialog, const QString& path) {
    for (QAbstractItemView* view : dialog->findChildren<QAbstractItemView*>())
        if (view->selectionModel()) view->selectionModel()->clearSelection();
    auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(name, nullptr);
    name->setText(path);
    static_cast<QDialog*>(dialog)->accept(); // QFileDialog::accept reads the typed name
    EXPECT_FALSE(dialog->isVisible()) << "the dialog did not take " << path.toStdString();
}

// Chooses path in the next file dialog (no question about replacing a file);
// an empty path cancels it. The dialog's filters go to *filters when asked.
inline QPointer<QTimer> ChooseInNextFileDialog(const QString& path, QStringList* filters = nullptr,
                                               bool* asked = nullptr) {
    return AnswerNextModal([path, filters, asked](QWidget* w) {
        auto* dialog = qobject_cast<QFileDialog*>(w);
        ASSERT_NE(dialog, nullptr)
            << "expected a file dialog, got " << w->metaObject()->className();
        if (asked) *asked = true;
        if (filters) *filters = dialog->nameFilters();
        if (path.isEmpty()) return;
        dialog->setOption(QFileDialog::DontConfirmOverwrite);
        TypeFileName(dialog, path);
    });
}

// Types text into the widget as key presses (text outside ASCII in one press,
// as an input method hands it over).
inline void TypeText(QWidget* target, const QString& text) {
    bool ascii = true;
    for (QChar c : text)
        ascii = ascii && c.unicode() < 0x80;
    if (ascii) {
        QTest::keyClicks(target, text);
        return;
    }
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, text);
    QApplication::sendEvent(target, &press);
}

// Gives the field the focus, replaces its text by typing, and leaves it with
// Tab so that the window's correction runs.
inline void TypeAndLeave(QWidget* field, const QString& text) {
    // A closed modal window does not give the activation back on every platform.
    if (!field->window()->isActiveWindow()) {
        QApplication::setActiveWindow(field->window());
        EXPECT_TRUE(QTest::qWaitForWindowActive(field->window()));
    }
    field->setFocus();
    QWidget* target = field;
    if (auto* list = qobject_cast<QComboBox*>(field); list && list->lineEdit())
        target = list->lineEdit();
    if (auto* edit = qobject_cast<QLineEdit*>(target)) edit->clear();
    TypeText(target, text);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
}

// The time-series samples (plot files and the series and rain files they
// name) copied into dir, so that a test that saves can never touch the
// originals. Returns dir's path.
inline QString CopySamples(const QTemporaryDir& dir) {
    const QDir samples(QStringLiteral(PELVARO_SOURCE_DIR "/samples"));
    for (const QString& name : samples.entryList({QStringLiteral("*.OGF"), QStringLiteral("*.WLE"),
                                                  QStringLiteral("*.RDF"), QStringLiteral("*.TDE")},
                                                 QDir::Files))
        EXPECT_TRUE(QFile::copy(samples.filePath(name), dir.filePath(name))) << name.toStdString();
    return dir.path();
}

// The window shown and active, as a user has it.
inline void ShowActive(QWidget& window) {
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
}
