#ifndef RV_CLASSIC_RVSPELLCHECKTEXTEDIT_H
#define RV_CLASSIC_RVSPELLCHECKTEXTEDIT_H

#include "common/RVSpellCheckPane.h"

#include <QTextCursor>
#include <QTextEdit>

class QAction;
class RVSpellCheckHighlighter;

// A text edit with spelling: the as-you-type underlines in its language, the
// search for the next misspelling that the spelling dialog drives, and a
// context menu of its own: suggestions with Ignore and Learn over a
// misspelled word, else Cut, Copy and Paste. Rich text is accepted.
class RVSpellCheckTextEdit : public QTextEdit, public RVSpellCheckPane
{
    Q_OBJECT

public:
    explicit RVSpellCheckTextEdit(QWidget *parent = nullptr);
    RVSpellCheckTextEdit(const QString &text, QWidget *parent = nullptr);
    ~RVSpellCheckTextEdit() override;

    // The checker of the pane's language; never null, invalid without a
    // dictionary.
    RVSpellChecker *spellChecker() const override;
    void learnWord(const QString &word) override;
    void ignoreWord(const QString &word) override;
    // Puts the word in place of the misspelling found last, which then holds
    // the text cursor. Nothing happens before a misspelling was found.
    void replaceFound(const QString &word) override;
    // Selects the next misspelled word, from the word after the cursor to
    // the end and then once from the start.
    bool findNextMisspelledWord() override;

    QString language() const;
    bool isSpellCheckEnabled() const;

signals:
    void notifyMisspelledWordFound(const QString &word);

public slots:
    void setLanguage(const QString &isoCode);
    void setSpellCheckEnabled(bool enable);

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;

private slots:
    void performContextMenuAction(QAction *action);

private:
    void init();

    RVSpellCheckHighlighter *m_highlighter;
    QString m_language;
    QTextCursor m_foundCursor;
    QTextCursor m_contextCursor;
    QString m_contextWord;
    QAction *m_cutAction;
    QAction *m_copyAction;
    QAction *m_pasteAction;
    QAction *m_ignoreAction;
    QAction *m_learnAction;
};

#endif
