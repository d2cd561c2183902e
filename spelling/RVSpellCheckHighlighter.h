#ifndef RV_SPELLING_RVSPELLCHECKHIGHLIGHTER_H
#define RV_SPELLING_RVSPELLCHECKHIGHLIGHTER_H

#include <QString>
#include <QSyntaxHighlighter>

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

public slots:
    void setEnabled(bool enable);
    void changeLanguage(const QString &isoCode);

protected:
    void highlightBlock(const QString &text) override;

private:
    bool m_enabled = true;
    QString m_language;
};

#endif
