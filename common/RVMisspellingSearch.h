#ifndef RV_COMMON_RVMISSPELLINGSEARCH_H
#define RV_COMMON_RVMISSPELLINGSEARCH_H

#include <QTextCursor>

class RVSpellChecker;

// The text panes' search for the next misspelled word, which the spelling
// dialog drives: words as the text cursor delimits them, from the word after
// the cursor to the end of the text, then once from the start. A word that
// the checker rejects counts only when it also stands as a whole word in the
// text (it is a pattern as it stands, so one that is not valid never does).
class RVMisspellingSearch
{
public:
    // The next misspelled word after from's position, selected; a null cursor
    // when there is none or the checker is not valid.
    static QTextCursor next(const QTextCursor &from, RVSpellChecker *checker);
};

#endif
