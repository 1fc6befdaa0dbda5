// Keys posted to a window the way the system hands them over while the program
// is busy: all of them queued before any is handled, each going to whatever
// has the focus when its turn comes.
#pragma once

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>
#include <QWindow>
#include <QtTest/QTest>

inline void PostKey(QWidget* window, int key, Qt::KeyboardModifiers mods = Qt::NoModifier,
                    const QString& text = QString()) {
    QWindow* target = window->window()->windowHandle();
    QCoreApplication::postEvent(target, new QKeyEvent(QEvent::KeyPress, key, mods, text));
    QCoreApplication::postEvent(target, new QKeyEvent(QEvent::KeyRelease, key, mods, text));
}

// Plain ASCII text as keys; '\n' is Enter, '\t' Tab and '\x1b' Esc.
inline void PostKeys(QWidget* window, const QString& text) {
    for (const QChar c : text) {
        if (c == u'\n')
            PostKey(window, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        else if (c == u'\t')
            PostKey(window, Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t"));
        else if (c == QChar(0x1b))
            PostKey(window, Qt::Key_Escape, Qt::NoModifier, QString(c));
        else
            PostKey(window, c.toUpper().unicode(), Qt::NoModifier, QString(c));
    }
}

// Lets every queued event and every timer due at once run.
inline void Drain() {
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::processEvents();
        QTest::qWait(10);
    }
}
