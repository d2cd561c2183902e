#ifndef RV_BENCH_SPELLING_PROSEGENERATOR_H
#define RV_BENCH_SPELLING_PROSEGENERATOR_H

#include <QRandomGenerator>
#include <QString>
#include <QStringList>

// Repeatable English-like prose: sentences of common words with commas and
// full stops, a few per cent of the words misspelled.
class ProseGenerator
{
public:
    explicit ProseGenerator(quint32 seed);

    // Paragraphs of 40 to 200 words, one per line, until the text holds at
    // least the given number of characters.
    QString document(int characters);
    // One paragraph without line breaks of at least the given length.
    QString paragraph(int characters);

private:
    QString word();
    QString misspelled(const QString &word);
    QString sentence();

    QRandomGenerator m_random;
    QStringList m_common;
    QStringList m_other;
};

#endif
