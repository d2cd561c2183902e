#ifndef RV_BENCH_SPELLING_PRESETHIGHLIGHTER_H
#define RV_BENCH_SPELLING_PRESETHIGHLIGHTER_H

#include "spelling/RVTextRange.h"

#include <QSyntaxHighlighter>
#include <QTextCharFormat>
#include <QVector>

class QTextEdit;

// Applies underline ranges worked out beforehand, one list per block: what
// formatting alone costs the widget.
class PresetHighlighter : public QSyntaxHighlighter
{
    Q_OBJECT

public:
    explicit PresetHighlighter(QTextEdit *textEdit);

    void setRanges(const QVector<QList<RVTextRange>> &rangesPerBlock);
    void setActive(bool active);

protected:
    void highlightBlock(const QString &text) override;

private:
    QVector<QList<RVTextRange>> m_ranges;
    QTextCharFormat m_format;
    bool m_active = false;
};

#endif
