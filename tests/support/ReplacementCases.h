#ifndef RV_SUPPORT_REPLACEMENTCASES_H
#define RV_SUPPORT_REPLACEMENTCASES_H

#include "common/RVEditorViewBase.h"
#include "common/RVTextPane.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

// The commands that put a whole text into a pane, as both programs' editor
// views carry them out: each is one step of its pane's undo history. Each
// program's editor view test runs these rows on its own view; the view's
// source language differs from its target language, and translate runs a
// translation through the service and waits for its result.
namespace ReplacementCases {

enum Command {
    TranslateAgain,
    ForwardedText,
    ImportSourceText,
    ReverseLanguages
};

struct View {
    RVEditorViewBase *view = nullptr;
    RVTextPane *source = nullptr;
    RVTextPane *translation = nullptr;
    std::function<void()> translate;
    std::function<void(const QString &)> translateText;
    std::function<void()> switchLanguages;
};

inline void addRows()
{
    QTest::addColumn<int>("command");
    QTest::newRow("a new translation over a corrected one") << int(TranslateAgain);
    QTest::newRow("a forwarded text over the typed source") << int(ForwardedText);
    QTest::newRow("an imported text over the typed source") << int(ImportSourceText);
    QTest::newRow("reversed languages in both panes") << int(ReverseLanguages);
}

// Types into the pane at its end.
inline void type(RVTextPane *pane, const QString &text)
{
    pane->moveCursor(QTextCursor::End);
    QTest::keyClicks(pane, text);
}

// Undo brings the text before the command back, redo the command's text;
// the pane stays modified.
inline void checkOneStep(RVTextPane *pane, const QString &before, const QString &after)
{
    QCOMPARE(pane->toPlainText(), after);
    QVERIFY(pane->canUndo());
    pane->undo();
    QCOMPARE(pane->toPlainText(), before);
    QVERIFY(pane->isModified());
    QVERIFY(pane->canRedo());
    pane->redo();
    QCOMPARE(pane->toPlainText(), after);
    QVERIFY(pane->isModified());
}

inline void run(const View &subject, int command)
{
    RVTextPane *source = subject.source;
    RVTextPane *translation = subject.translation;
    type(source, QStringLiteral("Hello world"));
    switch (command) {
    case TranslateAgain: {
        subject.translate();
        QTRY_VERIFY(!translation->toPlainText().isEmpty());
        const QString translated = translation->toPlainText();
        type(translation, QStringLiteral(" (corrected)"));
        const QString corrected = translation->toPlainText();
        subject.translate();
        QTRY_COMPARE(translation->toPlainText(), translated);
        checkOneStep(translation, corrected, translated);
        // The typing before the translation is still in the history.
        translation->undo();
        translation->undo();
        QCOMPARE(translation->toPlainText(), translated);
        break;
    }
    case ForwardedText:
        subject.translateText(QStringLiteral("Good morning"));
        checkOneStep(source, QStringLiteral("Hello world"), QStringLiteral("Good morning"));
        break;
    case ImportSourceText: {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("imported.txt"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("Imported text\nof two lines");
        file.close();
        QVERIFY(subject.view->importFile(path, RVEditorViewBase::SourceContent));
        checkOneStep(source, QStringLiteral("Hello world"), QStringLiteral("Imported text\nof two lines"));
        break;
    }
    case ReverseLanguages:
        type(translation, QStringLiteral("Hallo Welt"));
        subject.switchLanguages();
        checkOneStep(source, QStringLiteral("Hello world"), QStringLiteral("Hallo Welt"));
        checkOneStep(translation, QStringLiteral("Hallo Welt"), QStringLiteral("Hello world"));
        break;
    }
    QVERIFY(subject.view->isModified());
}

} // namespace ReplacementCases

#endif
