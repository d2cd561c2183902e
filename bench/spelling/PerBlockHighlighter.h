#ifndef RV_BENCH_SPELLING_PERBLOCKHIGHLIGHTER_H
#define RV_BENCH_SPELLING_PERBLOCKHIGHLIGHTER_H

#include <QSyntaxHighlighter>
#include <QTextCharFormat>

class QTextEdit;
class RVSpellChecker;

// The reference: a plain QSyntaxHighlighter that underlines a checker's
// misspellings with setFormat and leaves the pass over the document to the
// base class, which formats and lays out block by block.
class PerBlockHighlighter : public QSyntaxHighlighter
{
    Q_OBJECT

public:
    explicit PerBlockHighlighter(QTextEdit *textEdit);

    // No underlines until a checker is given.
    void setChecker(RVSpellChecker *checker);

protected:
    void highlightBlock(const QString &text) override;

private:
    RVSpellChecker *m_checker = nullptr;
    QTextCharFormat m_format;
};

#endif
