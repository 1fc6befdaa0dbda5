// A gauge data set in a common state for the plot settings window tests, and
// small helpers to find controls by name and to answer modal windows.
#pragma once

#include "state/CommonState.h"
#include "common/Dates.h"
#include "state/GaugeCalc.h"
#include "state/GaugeFiles.h"
#include "state/NewGaugeData.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QInputMethodEvent>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <QtTest/QTest>
#include <functional>
#include <memory>

template <class W> W* Find(const QWidget& window, const QString& name) {
    W* found = window.findChild<W*>(name);
    EXPECT_TRUE(found) << name.toStdString();
    return found;
}

// Types text into the widget with the focus: plain keys for ASCII, and
// committed input-method text (as a Japanese input method gives it) for the rest.
inline void TypeInto(QWidget* field, const QString& text) {
    for (const QChar c : text) {
        if (c.unicode() < 128) {
            QTest::keyClicks(field, QString(c));
        } else {
            QInputMethodEvent commit;
            commit.setCommitString(QString(c));
            QApplication::sendEvent(field, &commit);
        }
    }
}

// Runs check on the next modal window that opens above `except` (which may be
// null), then closes it (with done(0) when it is a dialog). Gives up after
// about five seconds.
inline void AnswerModalOver(QWidget* except, std::function<void(QWidget*)> check) {
    auto* timer = new QTimer(qApp);
    auto ticks = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, ticks, check, except] {
        QWidget* modal = QApplication::activeModalWidget();
        if ((!modal || modal == except) && ++*ticks < 500) return;
        timer->stop();
        timer->deleteLater();
        if (!modal || modal == except) return;
        check(modal);
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->done(0);
        else
            modal->close();
    });
    timer->start(10);
}

// A pipe strain gauge (job 0) or inclinometer (job 1) data set with `dates`
// monthly measurements from April 2010 and three depths, direction A only.
class PlotSettingsTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    CommonState state;

    void SetUpGauge(int job, int dates = 10) {
        state.ProgramFolder = dir.path() + QLatin1Char('/');
        state.JobKind = Job(job);
        state.DrawKind = job;
        state.Styles.DirectionTexts[0] = state.Styles.DirectionTexts[std::size_t(2 + 2 * job)];
        state.Styles.DirectionTexts[1] = state.Styles.DirectionTexts[std::size_t(3 + 2 * job)];
        StartGaugeJob(state);
        GaugeSet& g = state.GaugeData;
        g.DepthCount = 3;
        for (int i = 1; i <= 3; ++i)
            g.Depth(i) = float(i) * 5;
        for (int j = 1; j <= dates; ++j) {
            const QDate d = QDate(2010, 4, 15).addMonths(j - 1);
            g.Date(j) = SerialFromDate(d);
            for (int i = 1; i <= 3; ++i)
                g.Reading(j, i, 0) = float(10 * j + i);
        }
        CountDates(state);
    }

    // Reads one of the sample files into the state as its job would.
    void LoadSample(const char* name) {
        const QString path = QStringLiteral(PELVARO_SOURCE_DIR "/samples/") + QLatin1String(name);
        const int job = path.endsWith(QStringLiteral(".TLE")) ? 1 : 0;
        SetUpGauge(job, 0);
        ASSERT_FALSE(ReadGaugeFile(state, path));
        state.CurrentGaugeFile = path;
        CountDates(state);
    }
};
