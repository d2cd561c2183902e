#ifndef RV_SPELLING_RVSPELLCHECKER_H
#define RV_SPELLING_RVSPELLCHECKER_H

#include "spelling/RVTextRange.h"
#include "spelling/RVVerdictCache.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <string>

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
    // whose encoding Qt has no codec for under Hunspell's name or its own, or a
    // checker that has loaded already.
    bool load(const QString &lang, const QString &dictionaryDir, const QString &userDictionaryDir);
    bool isValid() const;

    // The engine's verdict: below 1 means misspelled. A checker without a
    // dictionary judges every word correct.
    int spell(const QString &word);
    QStringList suggestions(const QString &word);
    void ignoreWord(const QString &word);
    // A word holding a line break cannot be learned.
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

    int spellWord(QStringView word, quint32 hash);
    int engineSpell(QStringView word);
    QByteArray encode(QStringView word) const;
    void findMisspellings(const QString &text, Findings &findings);
    void findMisspelledTokens(const QString &text, Findings &findings);
    static void findWordOccurrences(const QString &text, Findings &findings);
    static void findWordlessOccurrences(const QString &text, Findings &findings);
    void forgetVerdicts();
    void saveUserDictionary();

    QString m_userDictionaryPath;
    Hunspell *m_engine = nullptr;
    QTextCodec *m_codec = nullptr;
    // The codec writes every ASCII character as its own byte, so an ASCII
    // word goes to the engine as it stands.
    bool m_asciiAsItIs = false;
    // The engine's copy of the word being spelled, kept for its capacity.
    std::string m_spelled;
    bool m_valid = false;
    QStringList m_learnedWords;
    // The engine's verdicts so far. Only adding a word changes a verdict.
    RVVerdictCache m_verdicts;
};

#endif
