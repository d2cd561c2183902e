/*
 * Pastes a text file into a pane, times it and prints the figures on one line. The dictionary, the
 * exposed window and the clipboard are ready before the clock starts, so the times cover only the
 * paste and the layout after it. run() returns 0 once the line is printed; a failed preparation or
 * a wrong final length returns another code and prints nothing.
 */
#include "PasteMeasurement.h"

#include "PaneChecks.h"
#include "PauseWatch.h"

#include "spelling/RVSpellCheckManager.h"
#include "spelling/RVSpellChecker.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QElapsedTimer>
#include <QFile>
#include <QTextEdit>
#include <QtTest>

#include <cstdio>

namespace {

const QSize PaneWindowSize(800, 600);
// Past this many blocks the underlines are checked on a sample only.
constexpr int FullCheckBlocks = 50000;

bool waitCursorShown()
{
    const QCursor *cursor = QGuiApplication::overrideCursor();
    return cursor && cursor->shape() == Qt::WaitCursor;
}

} // namespace

QString PasteMeasurement::readText(const QString &path)
{
    QFile file(path);
    // An unreadable file gives the same result as an empty one, and run() ends with 4 for both.
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

int PasteMeasurement::run(QTextEdit *pane, const QString &textPath, const QString &language)
{
    const QString text = readText(textPath);
    if (text.isEmpty())
        return 4;
    RVSpellChecker *checker = nullptr;
    if (!language.isEmpty()) {
        // The dictionary is loaded before: a pane in a running window has it.
        checker = RVSpellCheckManager::instance()->checker(language);
        if (!checker->isValid())
            return 3;
    }
    pane->resize(PaneWindowSize);
    pane->show();
    if (!QTest::qWaitForWindowExposed(pane))
        return 2;
    pane->setFocus();
    QTest::qWait(200);
    QApplication::clipboard()->setText(text);
    QTest::qWait(50);

    // Whether the wait cursor is up when the pasted text reaches the document.
    bool waitCursor = false;
    QObject::connect(pane->document(), &QTextDocument::contentsChange, pane,
                     [&waitCursor] { waitCursor = waitCursor || waitCursorShown(); });

    QElapsedTimer timer;
    timer.start();
    pane->paste();
    // Nanoseconds divided by 1e6 are milliseconds. This figure covers paste() alone; elapsed also
    // includes the layout that continues in the event loop.
    const double returned = timer.nsecsElapsed() / 1e6;
    PauseWatch pauses;
    waitUntilLaidOut(pane->document());
    const double elapsed = timer.nsecsElapsed() / 1e6;
    const qint64 pause = pauses.longest();

    int wrong = 0;
    int marks = 0;
    if (checker) {
        const int blocks = pane->document()->blockCount();
        // Up to 50000 blocks each one is checked. Beyond that the step grows: 120000 blocks give
        // 120000 / 50000 + 1 = 3, so 40000 are checked.
        wrong = wrongBlocks(pane->document(), *checker, blocks > FullCheckBlocks ? blocks / FullCheckBlocks + 1 : 1,
                            &marks);
    }
    // A document counts one closing paragraph separator beyond its text, so "abc" gives 4. The
    // pane therefore has to start out empty.
    if (pane->document()->characterCount() != text.size() + 1)
        return 5;
    std::printf("%.3f %.3f %lld %d %d %d %d %.0f\n", returned, elapsed, static_cast<long long>(pause), int(waitCursor),
                blocksWithoutLines(pane->document()), wrong, marks,
                pane->document()->documentLayout()->documentSize().height());
    std::fflush(stdout);
    return 0;
}
