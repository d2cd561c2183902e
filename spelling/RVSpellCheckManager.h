#ifndef RV_SPELLING_RVSPELLCHECKMANAGER_H
#define RV_SPELLING_RVSPELLCHECKMANAGER_H

#include <QMap>
#include <QObject>
#include <QString>

class RVSpellChecker;

// The process's spell checkers, one per language code, each created and
// loaded on its first request and kept, valid or not, until the manager goes.
// Deleting the manager saves every user dictionary.
class RVSpellCheckManager : public QObject
{
    Q_OBJECT

public:
    RVSpellCheckManager();
    ~RVSpellCheckManager() override;

    static RVSpellCheckManager *instance();
    // Deletes the manager in place, if any and not the given one.
    static void setInstance(RVSpellCheckManager *manager);

    // Never null; invalid when the language has no dictionary.
    RVSpellChecker *checker(const QString &lang);

    // The program's dictionaries and the user's dictionaries.
    static QString dictionariesPath();
    static QString userDictionariesPath();

private:
    RVSpellChecker *createChecker(const QString &lang);
    void ensureUserDictionaryFolder();

    QMap<QString, RVSpellChecker *> *m_checkers;

    static RVSpellCheckManager *s_instance;
};

#endif
