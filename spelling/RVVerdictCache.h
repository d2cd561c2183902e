#ifndef RV_SPELLING_RVVERDICTCACHE_H
#define RV_SPELLING_RVVERDICTCACHE_H

#include <QChar>
#include <QStringView>
#include <QtGlobal>

#include <memory>
#include <vector>

// The engine's verdicts on the words met so far. A text is checked block by
// block and most words recur, so a look-up must cost little more than the
// scan that found the word: one flat table of slots, each with the word's
// hash and verdict and either the word itself (a short Latin-1 word) or its
// place in a pool of characters. A look-up reads one slot, and the pool only
// for a longer word; keeping a word allocates nothing most of the time.
class RVVerdictCache
{
public:
    // A word longer than maxWordLength is never kept. A word that would take
    // the cache past maxWords words or maxCharacters characters makes it
    // forget every verdict first.
    RVVerdictCache(int maxWords, int maxCharacters, int maxWordLength);
    ~RVVerdictCache();

    // 1 for a word kept as correct, 0 for one kept as misspelled, -1 for a
    // word without a verdict.
    int find(QStringView word) const { return find(word, hash(word)); }
    // For a word without a verdict.
    void insert(QStringView word, bool correct) { insert(word, hash(word), correct); }
    void clear();

    // The same with the word's hash, for a caller that has it already. A
    // caller that knows its next words asks for their slots ahead of the
    // look-ups, so that the memory fetches overlap.
    quint32 hash(QStringView word) const;
    void prefetch(quint32 hash) const;
    int find(QStringView word, quint32 hash) const;
    void insert(QStringView word, quint32 hash, bool correct);

    int size() const;
    int characters() const;

private:
    RVVerdictCache(const RVVerdictCache &) = delete;
    RVVerdictCache &operator=(const RVVerdictCache &) = delete;

    struct Slot;

    bool holds(const Slot &slot, QStringView word) const;
    const QChar *pooled(quint32 offset) const;
    quint32 pool(QStringView word);
    void grow();

    const int m_maxWords;
    const int m_maxCharacters;
    const int m_maxWordLength;
    const int m_chunkShift;
    const quint64 m_seed;
    std::vector<Slot> m_slots;
    quint32 m_mask = 0;
    std::vector<std::unique_ptr<QChar[]>> m_chunks;
    int m_chunkUsed = 0;
    int m_size = 0;
    int m_characters = 0;
};

#endif
