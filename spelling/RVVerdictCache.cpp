#include "spelling/RVVerdictCache.h"

#include <QRandomGenerator>

#include <cstring>

namespace {

// Words of up to this many Latin-1 characters sit in their slot: most of
// the words of a text, and nearly all of its most frequent ones.
constexpr int InlineCharacters = 8;
// The table is at most half full, so that a look-up of a missing word
// meets an empty slot after a step or two.
constexpr quint32 InitialSlots = 256;
// The pool grows in chunks rather than by copying: a chunk of 64 KB stays
// below the size that malloc hands to mmap.
constexpr int MinimumChunkShift = 15;

enum SlotFlag : quint8 {
    Occupied = 0x1,
    Correct = 0x2,
    Pooled = 0x4,
};

// A bijective mixer: a multiplication by an odd constant and a shift folded
// back in. Words of one length then collide only by chance.
inline quint64 mix(quint64 value)
{
    value *= 0xbf58476d1ce4e5b9ULL;
    return value ^ (value >> 31);
}

int chunkShiftFor(int maxWordLength)
{
    // A chunk holds at least two of the longest words, so that the space a
    // chunk leaves unused at its end is less than half of it.
    int shift = MinimumChunkShift;
    while ((1 << shift) < 2 * maxWordLength)
        ++shift;
    return shift;
}

bool fitsInline(QStringView word)
{
    if (word.size() > InlineCharacters)
        return false;
    for (QChar c : word) {
        if (c.unicode() > 0xff)
            return false;
    }
    return true;
}

} // namespace

struct RVVerdictCache::Slot {
    quint32 hash = 0;
    quint16 length = 0;
    quint8 flags = 0;
    quint8 unused = 0;
    // The word in Latin-1, or the place of its characters in the pool.
    uchar characters[InlineCharacters] = {};
};

RVVerdictCache::RVVerdictCache(int maxWords, int maxCharacters, int maxWordLength)
    : m_maxWords(maxWords)
    , m_maxCharacters(maxCharacters)
    // A slot counts a word's characters in 16 bits.
    , m_maxWordLength(qBound(0, maxWordLength, 0xffff))
    , m_chunkShift(chunkShiftFor(m_maxWordLength))
    // Hashes that a text cannot predict, so that no text can make its words
    // pile up in one stretch of the table.
    , m_seed(QRandomGenerator::global()->generate64())
{
}

RVVerdictCache::~RVVerdictCache() = default;

int RVVerdictCache::size() const
{
    return m_size;
}

int RVVerdictCache::characters() const
{
    return m_characters;
}

quint32 RVVerdictCache::hash(QStringView word) const
{
    // Four characters at a time.
    const QChar *characters = word.data();
    qsizetype left = word.size();
    quint64 state = m_seed ^ (quint64(left) * 0x9e3779b97f4a7c15ULL);
    for (; left >= 4; left -= 4, characters += 4) {
        quint64 block;
        std::memcpy(&block, characters, sizeof block);
        state = mix(state ^ block);
    }
    if (left > 0) {
        quint64 block = 0;
        std::memcpy(&block, characters, std::size_t(left) * sizeof(QChar));
        state = mix(state ^ block);
    }
    state = mix(state);
    return quint32(state ^ (state >> 32));
}

const QChar *RVVerdictCache::pooled(quint32 offset) const
{
    return m_chunks[offset >> m_chunkShift].get() + (offset & ((1U << m_chunkShift) - 1));
}

bool RVVerdictCache::holds(const Slot &slot, QStringView word) const
{
    if (slot.length != word.size())
        return false;
    const QChar *characters = word.data();
    if (slot.flags & Pooled) {
        quint32 offset;
        std::memcpy(&offset, slot.characters, sizeof offset);
        return std::memcmp(pooled(offset), characters, std::size_t(slot.length) * sizeof(QChar)) == 0;
    }
    for (int i = 0; i < slot.length; ++i) {
        if (characters[i].unicode() != slot.characters[i])
            return false;
    }
    return true;
}

void RVVerdictCache::prefetch(quint32 hash) const
{
#if defined(__GNUC__)
    if (m_size > 0)
        __builtin_prefetch(&m_slots[hash & m_mask]);
#else
    Q_UNUSED(hash)
#endif
}

int RVVerdictCache::find(QStringView word, quint32 wordHash) const
{
    if (m_size == 0)
        return -1;
    for (quint32 i = wordHash & m_mask;; i = (i + 1) & m_mask) {
        const Slot &slot = m_slots[i];
        if (!(slot.flags & Occupied))
            return -1;
        if (slot.hash == wordHash && holds(slot, word))
            return (slot.flags & Correct) ? 1 : 0;
    }
}

quint32 RVVerdictCache::pool(QStringView word)
{
    const int chunkSize = 1 << m_chunkShift;
    if (m_chunks.empty() || m_chunkUsed + word.size() > chunkSize) {
        m_chunks.emplace_back(new QChar[std::size_t(chunkSize)]);
        m_chunkUsed = 0;
    }
    const quint32 offset = (quint32(m_chunks.size() - 1) << m_chunkShift) | quint32(m_chunkUsed);
    std::memcpy(m_chunks.back().get() + m_chunkUsed, word.data(), std::size_t(word.size()) * sizeof(QChar));
    m_chunkUsed += int(word.size());
    return offset;
}

void RVVerdictCache::grow()
{
    const quint32 capacity = m_slots.empty() ? InitialSlots : quint32(m_slots.size()) * 2;
    std::vector<Slot> slots(capacity);
    const quint32 mask = capacity - 1;
    for (const Slot &slot : m_slots) {
        if (!(slot.flags & Occupied))
            continue;
        quint32 i = slot.hash & mask;
        while (slots[i].flags & Occupied)
            i = (i + 1) & mask;
        slots[i] = slot;
    }
    m_slots.swap(slots);
    m_mask = mask;
}

void RVVerdictCache::insert(QStringView word, quint32 wordHash, bool correct)
{
    if (word.size() > m_maxWordLength)
        return;
    if (m_size >= m_maxWords || m_characters + word.size() > m_maxCharacters)
        clear();
    if (quint64(m_size + 1) * 2 > m_slots.size())
        grow();

    Slot slot;
    slot.hash = wordHash;
    slot.length = quint16(word.size());
    slot.flags = Occupied | (correct ? Correct : 0);
    if (fitsInline(word)) {
        for (int i = 0; i < slot.length; ++i)
            slot.characters[i] = uchar(word[i].unicode());
    } else {
        slot.flags |= Pooled;
        const quint32 offset = pool(word);
        std::memcpy(slot.characters, &offset, sizeof offset);
    }
    quint32 i = slot.hash & m_mask;
    while (m_slots[i].flags & Occupied)
        i = (i + 1) & m_mask;
    m_slots[i] = slot;
    ++m_size;
    m_characters += int(word.size());
}

void RVVerdictCache::clear()
{
    // The memory goes as well: a cleared cache may never fill again.
    std::vector<Slot>().swap(m_slots);
    m_mask = 0;
    m_chunks.clear();
    m_chunkUsed = 0;
    m_size = 0;
    m_characters = 0;
}
