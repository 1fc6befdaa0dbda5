// Answers the next modal window a test opens with the given action (which
// must close it), for dialogs that a plain close would cancel (file dialogs).
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <memory>

inline void AnswerNextModal(std::function<void(QWidget*)> answer) {
    auto* timer = new QTimer(qApp);
    auto ticks = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, ticks, answer] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal && ++*ticks < 500) return; // gives up after about five seconds
        timer->stop();
        timer->deleteLater();
        if (modal) answer(modal);
    });
    timer->start(10);
}

// Types path into the next file dialog and accepts it. Should the dialog
// answer with a message box (replace?), the box is answered and the path
// given again, so the dialog never stays open.
inline void AnswerNextFileDialog(const QString& path) {
    auto* timer = new QTimer(qApp);
    auto ticks = std::make_shared<int>(0);
    auto given = std::make_shared<int>(-1000); // the tick the path was last given
    auto seen = std::make_shared<QPointer<QFileDialog>>();
    auto found = std::make_shared<bool>(false); // stays set once the dialog has gone
    QObject::connect(timer, &QTimer::timeout, timer, [=] {
        auto finish = [timer] {
            timer->stop();
            timer->deleteLater();
        };
        ++*ticks;
        QWidget* modal = QApplication::activeModalWidget();
        if (!*found) {
            if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
                *seen = dialog;
                *found = true;
            } else if (modal) { // not a file dialog: close it as before
                modal->close();
                return finish();
            } else {
                if (*ticks > 500) finish(); // none came in about five seconds
                return;
            }
        }
        QFileDialog* dialog = seen->data();
        if (!dialog || !dialog->isVisible() || *ticks > 3000) return finish();
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            if (QAbstractButton* yes = box->button(QMessageBox::Yes))
                yes->click();
            else
                box->done(0);
            return;
        }
        if (modal == dialog && *ticks - *given >= 50) { // again every half second
            *given = *ticks;
            // The whole path typed into the name box: selectFile() leaves the
            // box alone while it has the focus.
            if (auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
                name->setText(path);
            else
                dialog->selectFile(path);
            QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
        }
    });
    timer->start(10);
}
