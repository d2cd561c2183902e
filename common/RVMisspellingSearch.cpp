#include "common/RVMisspellingSearch.h"

#include "spelling/RVSpellChecker.h"

#include <QRegExp>
#include <QTextDocument>

namespace {

void selectWord(QTextCursor &cursor)
{
    cursor.movePosition(QTextCursor::StartOfWord);
    cursor.movePosition(QTextCursor::EndOfWord, QTextCursor::KeepAnchor);
}

// Qt's NextWord stops at the end of a block after its last word, where no
// word starts; that is passed over, so the search really begins after the
// word at the cursor.
bool moveToNextWord(QTextCursor &cursor)
{
    do {
        if (!cursor.movePosition(QTextCursor::NextWord))
            return false;
    } while (cursor.atBlockEnd());
    return true;
}

} // namespace

QTextCursor RVMisspellingSearch::next(const QTextCursor &from, RVSpellChecker *checker)
{
    if (!checker || !checker->isValid() || from.isNull())
        return QTextCursor();
    const QString text = from.document()->toPlainText();
    QTextCursor cursor = from;
    cursor.clearSelection();
    if (!moveToNextWord(cursor) && !cursor.movePosition(QTextCursor::Start))
        return QTextCursor();
    bool wrapped = false;
    for (;;) {
        selectWord(cursor);
        const QString word = cursor.selectedText();
        if (!word.isEmpty() && checker->spell(word) < 1
            && QRegExp(QStringLiteral("\\b") + word + QStringLiteral("\\b")).indexIn(text) != -1)
            return cursor;
        if (!moveToNextWord(cursor)) {
            if (wrapped || !cursor.movePosition(QTextCursor::Start))
                return QTextCursor();
            wrapped = true;
        }
    }
}
