#ifndef RV_SPELLING_RVSPELLCHECKHIGHLIGHTER_H
#define RV_SPELLING_RVSPELLCHECKHIGHLIGHTER_H

#include "spelling/RVTextRange.h"

#include <QList>
#include <QString>
#include <QSyntaxHighlighter>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QVector>

class QTextEdit;

// Underlines the misspelled words of a text edit's document while the user
// types, with the checker of the language it is told.
class RVSpellCheckHighlighter : public QSyntaxHighlighter
{
    Q_OBJECT

public:
    explicit RVSpellCheckHighlighter(QTextEdit *textEdit);
    ~RVSpellCheckHighlighter() override;

    bool isEnabled() const;

    // Formats the whole document, as QSyntaxHighlighter::rehighlight() does,
    // but lays it out once instead of once per block. The language and
    // on/off changes use it; so should a pane after learning or ignoring.
    void rehighlight();

public slots:
    void setEnabled(bool enable);
    void changeLanguage(const QString &isoCode);

protected:
    void highlightBlock(const QString &text) override;

private:
    // Characters [from, to) of blocks whose formats changed.
    struct Stretch {
        int from;
        int to;
    };

    static QTextCharFormat misspellingFormat();
    void formatChange(int from, int charsRemoved, int charsAdded);
    // Formats the blocks from first on that begin before endPosition, all
    // before any is laid out again, and marks those whose formats changed
    // dirty.
    void formatBlocks(const QTextBlock &first, int endPosition);
    void markDirty(const QVector<Stretch> &changed);

    bool m_enabled = true;
    QString m_language;
    // While the whole document is formatted, highlightBlock reports the
    // ranges of its block here instead of through setFormat.
    QList<RVTextRange> *m_collected = nullptr;
    // While the base class formats a block of text being composed, the
    // change it reports is its own.
    bool m_formatting = false;
};

#endif
