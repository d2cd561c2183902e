#ifndef RV_SUPPORT_PROSEGENERATOR_H
#define RV_SUPPORT_PROSEGENERATOR_H

#include <QRandomGenerator>
#include <QString>
#include <QStringList>
#include <QVector>

// Repeatable English-like prose for tests and benchmarks: the installed
// English dictionary's words drawn with a Zipf-like frequency (the commonest
// function words first), a few per cent misspelled (letters swapped,
// dropped, doubled or mistaken), names, numbers, contractions, possessives,
// hyphenated pairs, quotes, parentheses and commas. The same seed gives the
// same text.
class ProseGenerator
{
public:
    // Words from the given Hunspell .dic file; the installed English
    // dictionary when empty. Without a readable file only the common words.
    explicit ProseGenerator(quint32 seed, const QString &dictionaryPath = QString());

    // Paragraphs of 40 to 200 words, one per line, until the text holds at
    // least the given number of characters.
    QString document(int characters);
    // One paragraph without line breaks of at least the given length.
    QString paragraph(int characters);
    // Sentences until the paragraph holds the given number of words.
    QString paragraphOfWords(int words);

    // How many distinct dictionary words the generator draws from.
    int vocabularySize() const;

private:
    void readDictionary(const QString &path);
    QString rankedWord();
    QString misspelled(const QString &word);
    QString name();
    QString number();
    QString piece();
    QString sentence(int words, int *used);

    QRandomGenerator m_random;
    QStringList m_words; // by rank, commonest first
    QVector<double> m_cumulative; // Zipf weights summed by rank
    QStringList m_possessable; // nouns the dictionary takes an 's on
    QStringList m_names;
    QChar m_apostrophe;
};

#endif
