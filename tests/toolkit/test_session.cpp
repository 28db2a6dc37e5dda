// The end of the session during a start, with the programs' own message boxes: the box open
// then closes, no later box of the start is shown, and the end runs once the start is over.
#include "toolkit/modal.h"
#include "toolkit/session.h"

#include <QApplication>
#include <QDialog>
#include <QTimer>

#include <gtest/gtest.h>

#include <csignal>
#include <vector>

namespace {

TEST(SessionEnd, AnEndDuringTheStartClosesItsBoxAndShowsNoLaterOne)
{
    for (bool beforeTheFirstBox : {false, true}) {
        SCOPED_TRACE(beforeTheFirstBox ? "the end before the first box" : "the end while the first box is open");
        QObject context;
        int ends = 0;
        bool endedDuringTheStart = true;
        bool raised = false;
        const QWidget *firstBox = nullptr;
        std::vector<int> answers;
        QStringList shownAfterTheEnd;
        // Watches the boxes from inside their loops: the first one open takes the signal, and
        // any box open after it is noted and closed, so a fault shows as a failure, not a hang.
        QTimer watch;
        watch.setInterval(20);
        QObject::connect(&watch, &QTimer::timeout, [&] {
            QWidget *box = QApplication::activeModalWidget();
            if (!box)
                return;
            if (!raised) {
                raised = true;
                firstBox = box;
                ::raise(SIGTERM);
            } else if (box != firstBox && box->isVisible()) {
                shownAfterTheEnd << box->windowTitle();
                static_cast<QDialog *>(box)->reject();
            }
        });
        tk::startWatchingSessionEnd(
            &context,
            [&] {
                watch.start();
                if (beforeTheFirstBox) {
                    raised = true;
                    ::raise(SIGTERM);
                }
                answers.push_back(tk::MsgBox(QStringLiteral("第一个"), tk::vbYesNo, QStringLiteral("一")));
                answers.push_back(tk::MsgBox(QStringLiteral("第二个"), tk::vbOKCancel, QStringLiteral("二")));
                endedDuringTheStart = ends > 0;
            },
            [&] { ++ends; });
        watch.stop();
        EXPECT_TRUE(raised);
        EXPECT_EQ(answers, (std::vector<int>{tk::vbNo, tk::vbCancel}));
        EXPECT_EQ(shownAfterTheEnd, QStringList());
        EXPECT_FALSE(endedDuringTheStart);
        EXPECT_EQ(ends, 1);
        // The start is over: boxes show again.
        EXPECT_FALSE(tk::sessionEndWaiting());
    }
}

} // namespace
