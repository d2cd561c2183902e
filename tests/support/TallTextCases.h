#ifndef RV_SUPPORT_TALLTEXTCASES_H
#define RV_SUPPORT_TALLTEXTCASES_H

// The table of tall texts that a pane of either program must lay out to its
// last block, or refuse, whatever brings them: a text of some shape, brought
// to a height around the limits of Qt's layout by a trigger. A layout that
// never ends must fail a row rather than hold up the run, so each row runs
// in a process of its own that the test ends after a timeout:
// RV_TALL_TEXT_MAIN(Pane, Test) makes a main that runs one case when asked
// to and the QtTest object otherwise.

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QFile>
#include <QMimeData>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <climits>
#include <cstdio>

namespace TallTextCases {

enum class Shape {
    WordList, // one short word a line
    Prose, // lines of a sentence
    LongWords, // 24-letter words of wide letters, a space between
    GiantParagraph, // one paragraph of short words
    TallPicture, // a picture taller than Qt's first page end
};

enum class Trigger {
    Open, // read from a text file
    SetText, // set as a document's text is
    Replace, // put in place of the text as one undo step, as a translation is
    Paste, // pasted into the middle of the text, or into an empty pane
    Undo, // a deletion in the middle, then undone
    Zoom, // zoom steps
    Font, // a new font size
    Resize, // a new pane width
};

struct Case {
    const char *name;
    Shape shape;
    int count; // lines, words or pictures of the text before the trigger
    int pointSize;
    Trigger trigger;
    int amount; // characters, steps, points or pixels of the trigger
    bool refused; // the text is too tall to show; nothing may change
    bool pastedAsRichText; // only a pane that takes rich text can be pasted into
};

// Qt's first page end, where its layout used to stop for ever.
constexpr qreal FirstPageEnd = INT_MAX / 256;
// Where Qt's positions overflow.
constexpr qreal PositionLimit = INT_MAX / 64;
constexpr int PaneWidth = 600;
constexpr int PaneHeight = 400;
// Far more than a case takes; the sanitizers' checks of the spelling make
// the longest cases some ten times slower.
#if defined(__SANITIZE_ADDRESS__)
constexpr int CaseTimeoutMs = 900000;
#else
constexpr int CaseTimeoutMs = 150000;
#endif

inline const QVector<Case> &cases()
{
    static const QVector<Case> table = {
        { "a file of 13 MB of 24-letter words is opened", Shape::LongWords, 530000, 11, Trigger::Open, 0, false,
          false },
        { "a file of a giant paragraph in 80 points is opened", Shape::GiantParagraph, 150000, 80, Trigger::Open, 0,
          false, false },
        { "13 MB of 24-letter words replace the text", Shape::LongWords, 530000, 11, Trigger::Replace, 0, false,
          false },
        { "a giant paragraph in 80 points replaces the text", Shape::GiantParagraph, 150000, 80, Trigger::Replace, 0,
          false, false },
        { "a 300,000-line word list is zoomed in six steps", Shape::WordList, 300000, 11, Trigger::Zoom, 6, false,
          false },
        { "a 100,000-line word list goes from 11 to 80 points", Shape::WordList, 100000, 11, Trigger::Font, 80, false,
          false },
        { "a 300,000-line word list goes from 11 to 20 points", Shape::WordList, 300000, 11, Trigger::Font, 20, false,
          false },
        { "a 500,000-line word list takes a font one point larger", Shape::WordList, 500000, 11, Trigger::Font, 12,
          false, false },
        { "a 500,000-line word list is made 10 pixels narrower", Shape::WordList, 500000, 11, Trigger::Resize,
          PaneWidth - 10, false, false },
        { "24,000 characters are pasted 70,000 pixels above the page end of a tall word list", Shape::WordList, 500000,
          11, Trigger::Paste, 24000, false, false },
        { "a deletion of 40,000 characters across the page end of a tall word list is undone", Shape::WordList, 500000,
          11, Trigger::Undo, 40000, false, false },
        { "100,000 lines of prose are narrowed to 150 pixels", Shape::Prose, 100000, 11, Trigger::Resize, 150, false,
          false },
        { "13 MB of 24-letter words are set as a document's text", Shape::LongWords, 530000, 11, Trigger::SetText, 0,
          false, false },
        { "a giant paragraph in 80 points is set as a document's text", Shape::GiantParagraph, 150000, 80,
          Trigger::SetText, 0, false, false },
        { "a giant paragraph in 80 points is pasted into an empty pane", Shape::GiantParagraph, 150000, 80,
          Trigger::Paste, 0, false, false },
        { "a giant paragraph goes from 40 to 80 points", Shape::GiantParagraph, 150000, 40, Trigger::Font, 80, false,
          false },
        { "a picture 9,000,000 pixels tall is pasted", Shape::TallPicture, 1, 11, Trigger::Paste, 0, false, true },
        { "a picture 9,000,000 pixels tall is zoomed in", Shape::TallPicture, 1, 11, Trigger::Zoom, 1, false, false },
        { "a picture 9,000,000 pixels tall is made narrower", Shape::TallPicture, 1, 11, Trigger::Resize,
          PaneWidth - 50, false, false },
        { "a deletion of a picture 9,000,000 pixels tall is undone", Shape::TallPicture, 1, 11, Trigger::Undo, 0, false,
          false },
        { "a word list just below what a pane can hold is opened", Shape::WordList, 1800000, 11, Trigger::Open, 0,
          false, false },
        { "a word list taller than a pane can hold is refused when opened", Shape::WordList, 1900000, 11, Trigger::Open,
          0, true, false },
        { "a giant paragraph taller than a pane can hold is refused when opened", Shape::GiantParagraph, 600000, 80,
          Trigger::Open, 0, true, false },
        { "a zoom step that would make a word list too tall is refused", Shape::WordList, 1800000, 11, Trigger::Zoom, 1,
          true, false },
        { "a font that would make a word list too tall is taken back", Shape::WordList, 1100000, 11, Trigger::Font, 20,
          true, false },
        { "a giant paragraph too tall to lay out is taken back when it replaces the text", Shape::GiantParagraph,
          600000, 80, Trigger::Replace, 0, true, false },
        { "a paste that would make a word list too tall is taken back", Shape::WordList, 1000000, 11, Trigger::Paste,
          4500000, true, false },
    };
    return table;
}

inline QString textOf(Shape shape, int count)
{
    QString text;
    switch (shape) {
    case Shape::WordList:
        text.reserve(count * 5);
        for (int i = 0; i < count; ++i)
            text += QStringLiteral("word\n");
        break;
    case Shape::Prose:
        for (int i = 0; i < count; ++i)
            text += QStringLiteral("The cat sat on the mat while the dog slept in the warm sun by the door.\n");
        break;
    case Shape::LongWords:
        text.reserve(count * 25);
        for (int i = 0; i < count; ++i)
            text += QStringLiteral("WWWWWWWWWWWWWWWWWWWWWWWW ");
        break;
    case Shape::GiantParagraph:
        text.reserve(count * 6);
        for (int i = 0; i < count; ++i)
            text += QStringLiteral("word  ");
        break;
    case Shape::TallPicture:
        break;
    }
    text.chop(1);
    return text;
}

inline QString pictureHtml()
{
    return QStringLiteral("<p>above</p><p><img width=\"40\" height=\"9000000\"></p><p>below</p>");
}

// Where a change far down a text starts: far enough above the page end that
// Qt took its pass for one on the first page, near enough for the lines of
// the change to reach past the end.
constexpr qreal PasteDistance = 70000;
constexpr qreal DeletionDistance = 100000;

inline int positionAbove(QTextDocument *document, qreal distance)
{
    const int position = document->documentLayout()->hitTest(QPointF(0, FirstPageEnd - distance), Qt::FuzzyHit);
    return document->findBlock(position).position();
}

inline void waitForLayout(QWidget *pane)
{
    // Qt's timer lays a new text out in passes; the test lets them run as
    // the event loop would, then asks for the rest.
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 300)
        QTest::qWait(20);
    Q_UNUSED(pane)
}

// Runs one case in this process and prints what became of the pane.
template<typename Pane> int runCase(int index)
{
    const Case &c = cases().at(index);
    QTemporaryDir dir;
    Pane pane;
    pane.resize(PaneWidth, PaneHeight);
    pane.setLanguage(QStringLiteral("en"));
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSize(c.pointSize);
    pane.setFont(font);
    pane.show();
    if (!QTest::qWaitForWindowExposed(&pane))
        return 2;
    QSignalSpy errors(&pane, qOverload<QString, QString>(&Pane::notifyErrorOccured));
    QTextDocument *document = pane.document();
    const QString text = c.shape == Shape::TallPicture ? QString() : textOf(c.shape, c.count);
    const auto setUp = [&] {
        if (c.shape == Shape::TallPicture)
            pane.setHtml(pictureHtml());
        else
            pane.setPlainText(text);
        waitForLayout(&pane);
        document->documentLayout()->documentSize();
    };

    QString before = QStringLiteral("kept text");
    qreal pointSizeBefore = pane.font().pointSizeF();
    switch (c.trigger) {
    case Trigger::Open: {
        pane.setPlainText(before);
        const QString path = dir.filePath(QStringLiteral("text.txt"));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) < 0)
            return 3;
        file.close();
        pane.readFile(path);
        break;
    }
    case Trigger::SetText:
        before = pane.toPlainText();
        pane.setPlainText(text);
        break;
    case Trigger::Replace:
        pane.setPlainText(before);
        pane.replaceText(text);
        break;
    case Trigger::Paste: {
        auto *mime = new QMimeData;
        if (c.shape == Shape::TallPicture) {
            mime->setHtml(pictureHtml());
        } else if (c.shape == Shape::GiantParagraph) {
            mime->setText(text);
        } else {
            setUp();
            QString pasted;
            while (pasted.size() < c.amount)
                pasted += QStringLiteral("word\n");
            mime->setText(pasted);
            QTextCursor cursor(document);
            cursor.setPosition(positionAbove(document, PasteDistance));
            pane.setTextCursor(cursor);
        }
        before = pane.toPlainText();
        QApplication::clipboard()->setMimeData(mime);
        pane.paste();
        break;
    }
    case Trigger::Undo: {
        setUp();
        QTextCursor cursor(document);
        if (c.shape == Shape::TallPicture) {
            cursor.select(QTextCursor::Document);
        } else {
            const int start = positionAbove(document, DeletionDistance);
            cursor.setPosition(start);
            cursor.setPosition(start + c.amount, QTextCursor::KeepAnchor);
        }
        cursor.removeSelectedText();
        waitForLayout(&pane);
        document->documentLayout()->documentSize();
        before = pane.toPlainText();
        pane.undo();
        break;
    }
    case Trigger::Zoom:
        setUp();
        before = pane.toPlainText();
        pointSizeBefore = pane.font().pointSizeF();
        for (int step = 0; step < c.amount; ++step) {
            pane.increaseZoom();
            waitForLayout(&pane);
        }
        break;
    case Trigger::Font: {
        setUp();
        before = pane.toPlainText();
        pointSizeBefore = pane.font().pointSizeF();
        QFont larger = pane.font();
        larger.setPointSize(c.amount);
        pane.setFont(larger);
        break;
    }
    case Trigger::Resize:
        setUp();
        before = pane.toPlainText();
        pane.resize(c.amount, PaneHeight);
        break;
    }
    waitForLayout(&pane);
    // Laid out to the end; the refusal, if any, comes once the layout has
    // seen the height.
    const QSizeF size = document->documentLayout()->documentSize();
    waitForLayout(&pane);
    const QSizeF finalSize = document->documentLayout()->documentSize();
    int withoutLines = 0;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        if (block.layout()->lineCount() == 0)
            ++withoutLines;
    }
    const QRectF last = document->documentLayout()->blockBoundingRect(document->lastBlock());
    const bool unchanged = pane.toPlainText() == before && pane.font().pointSizeF() == pointSizeBefore;
    std::printf("RESULT %.0f %.0f %.0f %d %d %d\n", size.height(), finalSize.height(), last.bottom(), withoutLines,
                int(errors.count()), int(unchanged));
    std::fflush(stdout);
    return 0;
}

// Runs the case of the row in a child process, within the timeout.
inline void verifyCase(int index, bool richText)
{
    const Case &c = cases().at(index);
    if (c.pastedAsRichText && !richText)
        QSKIP("The pane takes plain text only.");
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(),
                { QStringLiteral("--tall-text-case"), QString::number(index) });
    QVERIFY2(child.waitForStarted(), qPrintable(child.errorString()));
    if (!child.waitForFinished(CaseTimeoutMs)) {
        child.kill();
        child.waitForFinished();
        QFAIL(qPrintable(QStringLiteral("The layout did not end within %1 s.").arg(CaseTimeoutMs / 1000)));
    }
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), 0);
    const QList<QByteArray> lines = child.readAllStandardOutput().split('\n');
    QByteArray result;
    for (const QByteArray &line : lines) {
        if (line.startsWith("RESULT "))
            result = line;
    }
    const QList<QByteArray> values = result.split(' ');
    QCOMPARE(values.size(), 7);
    const qreal height = values.at(1).toDouble();
    const qreal finalHeight = values.at(2).toDouble();
    const qreal lastBottom = values.at(3).toDouble();
    const int withoutLines = values.at(4).toInt();
    const int errors = values.at(5).toInt();
    const bool unchanged = values.at(6).toInt() == 1;
    // Every block has its lines, the last one at the bottom of the text.
    QCOMPARE(withoutLines, 0);
    QVERIFY2(finalHeight >= 0 && finalHeight <= PositionLimit, qPrintable(QString::number(finalHeight)));
    QVERIFY(qAbs(lastBottom - finalHeight) < 100);
    if (c.refused) {
        QCOMPARE(errors, 1);
        QVERIFY(unchanged);
    } else {
        QCOMPARE(errors, 0);
        QVERIFY2(height > FirstPageEnd, qPrintable(QString::number(height)));
        // Laid out again past a page end, a line may land on the next page
        // or stay: the height moves by a few lines at most.
        QVERIFY2(qAbs(finalHeight - height) < 1000,
                 qPrintable(QStringLiteral("%1, then %2").arg(height).arg(finalHeight)));
    }
}

// RV_TALL_TEXT_PART="k/n" picks every n-th row from the k-th on, so that
// ctest can run the table in parts side by side.
inline void addRows()
{
    QTest::addColumn<int>("index");
    const QList<QByteArray> part = qgetenv("RV_TALL_TEXT_PART").split('/');
    const int parts = part.size() == 2 ? qMax(1, part.at(1).toInt()) : 1;
    const int first = part.size() == 2 ? part.at(0).toInt() : 0;
    for (int i = first; i < cases().size(); i += parts)
        QTest::newRow(cases().at(i).name) << i;
}

} // namespace TallTextCases

// A main that runs one case when called with --tall-text-case and the test
// otherwise.
#define RV_TALL_TEXT_MAIN(Application, Pane, TestObject)                                                               \
    int main(int argc, char **argv)                                                                                    \
    {                                                                                                                  \
        Application application(argc, argv);                                                                           \
        if (argc == 3 && qstrcmp(argv[1], "--tall-text-case") == 0)                                                    \
            return TallTextCases::runCase<Pane>(QByteArray(argv[2]).toInt());                                          \
        TestObject test;                                                                                               \
        return QTest::qExec(&test, argc, argv);                                                                        \
    }

#endif
