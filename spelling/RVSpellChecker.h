#ifndef RV_SPELLING_RVSPELLCHECKER_H
#define RV_SPELLING_RVSPELLCHECKER_H

#include "spelling/RVTextRange.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

class Hunspell;
class QTextCodec;

// One Hunspell engine for one language code, with the user's dictionary of
// learned words for that language. Created and owned by RVSpellCheckManager.
class RVSpellChecker : public QObject
{
    Q_OBJECT

public:
    explicit RVSpellChecker(QObject *parent = nullptr);
    ~RVSpellChecker() override;

    // Loads <dictionaryDir>/<lang>.aff|.dic and adds <userDictionaryDir>/<lang>.dic
    // when it exists. False for an empty code, a missing affix file, a dictionary
    // whose encoding Qt has no codec for, or a checker that has loaded already.
    bool load(const QString &lang, const QString &dictionaryDir, const QString &userDictionaryDir);
    bool isValid() const;

    // The engine's verdict: below 1 means misspelled. A checker without a
    // dictionary judges every word correct.
    int spell(const QString &word);
    QStringList suggestions(const QString &word);
    void ignoreWord(const QString &word);
    void learnWord(const QString &word);

    // Every misspelled occurrence in text. A token that occurs k times adds
    // each of its occurrences k times.
    QList<RVTextRange> misspelledWords(const QString &text);
    // The same ranges as misspelledWords, each once, in the order they first
    // appear there.
    QList<RVTextRange> distinctMisspelledWords(const QString &text);
    bool isCorrect(const QString &text);

private:
    struct Findings;

    int spellWord(QStringView word);
    int engineSpell(const QString &word);
    QByteArray encode(const QString &word) const;
    void findMisspellings(const QString &text, Findings &findings);
    void findMisspelledTokens(const QString &text, Findings &findings);
    static void findWordOccurrences(const QString &text, Findings &findings);
    static void findWordlessOccurrences(const QString &text, Findings &findings);
    void forgetVerdicts();
    void saveUserDictionary();

    QString m_userDictionaryPath;
    Hunspell *m_engine = nullptr;
    QTextCodec *m_codec = nullptr;
    bool m_valid = false;
    QStringList m_learnedWords;
    // The engine's verdicts so far; a text is checked block by block, and
    // most words recur. Only adding a word changes a verdict.
    QHash<QString, int> m_verdicts;
};

#endif
