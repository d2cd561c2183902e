#ifndef RV_SPELLING_RVSPELLCHECKHIGHLIGHTER_H
#define RV_SPELLING_RVSPELLCHECKHIGHLIGHTER_H

#include "spelling/RVTextRange.h"

#include <QList>
#include <QString>
#include <QSyntaxHighlighter>
#include <QTextCharFormat>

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
    static QTextCharFormat misspellingFormat();

    bool m_enabled = true;
    QString m_language;
    // While the whole document is formatted, highlightBlock reports the
    // ranges of its block here instead of through setFormat.
    QList<RVTextRange> *m_collected = nullptr;
};

#endif
