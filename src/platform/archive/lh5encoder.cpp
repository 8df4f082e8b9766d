/*
 * Gathers literals and matches as codes, counting each one, and writes them out a block at a time.
 * The trees come from the counts of the whole block and precede its codes, so nothing can be
 * written until the block is full or finish() is called. finish() has to come last, since it sends
 * the remaining codes and pads the final byte.
 */
#include "platform/archive/lh5encoder.h"

#include <algorithm>
#include <bit>

namespace rivo::archive {

namespace {

constexpr int kCodeCountBits = 9;      // how many code lengths follow
constexpr int kDistanceCountBits = 4;  // how many distance-tree lengths follow
constexpr int kTreeCountBits = 5;      // how many length-tree lengths follow

// The distance class: the number of significant bits of (distance - 1).
int distanceClass(unsigned value) { return value == 0 ? 0 : std::bit_width(value); }

// Trailing zero lengths are not sent: {3, 0, 2, 0, 0} counts as 3 entries.
int usedLength(const std::vector<uint8_t>& lengths) {
    int n = static_cast<int>(lengths.size());
    while (n > 0 && lengths[n - 1] == 0) --n;
    return n;
}

}  // namespace

Lh5Encoder::Lh5Encoder(std::vector<uint8_t>& out) : m_bits(out) {
    m_codes.reserve(kBlockLimit);
    m_distances.reserve(kBlockLimit);
}

void Lh5Encoder::literal(uint8_t byte) { add(byte, 0); }

// Lengths 3..256 become codes 256..509, above the byte values, and distances are stored less one.
// Values outside the stated ranges would index past the count arrays.
void Lh5Encoder::match(int length, int distance) {
    add(static_cast<unsigned>(length - kMinMatch + 256), static_cast<unsigned>(distance - 1));
}

void Lh5Encoder::add(unsigned code, unsigned distance) {
    m_codes.push_back(static_cast<uint16_t>(code));
    ++m_codeCounts[code];
    // Only matches have a distance, so m_distances is shorter than m_codes and is paired up again
    // by order.
    if (code >= 256) {
        m_distances.push_back(static_cast<uint16_t>(distance));
        ++m_distanceCounts[distanceClass(distance)];
    }
    // The limit of 32768 codes also keeps the block size within its 16-bit field.
    if (m_codes.size() >= kBlockLimit) sendBlock();
}

void Lh5Encoder::finish() {
    if (!m_codes.empty()) sendBlock();
    m_bits.flush();
}

void Lh5Encoder::sendBlock() {
    HuffmanCode codes;
    const int onlyCode = codes.build(m_codeCounts, kCodes);
    m_bits.put(16, static_cast<unsigned>(m_codes.size()));
    if (onlyCode < 0) {
        uint32_t runCounts[kLengthCodes] = {};
        countLengthRuns(codes.lengths, usedLength(codes.lengths), runCounts);
        HuffmanCode lengthTree;
        const int onlyLength = lengthTree.build(runCounts, kLengthCodes);
        // When all the lengths sent are equal and no empty codes lie between, the length tree has
        // a single symbol: a count of 0 and its number replace the tree.
        if (onlyLength < 0) {
            writeTreeLengths(lengthTree, kLengthCodes, kTreeCountBits, 3);
        } else {
            m_bits.put(kTreeCountBits, 0);
            m_bits.put(kTreeCountBits, static_cast<unsigned>(onlyLength));
        }
        writeCodeLengths(codes, lengthTree);
    } else {
        // One distinct code in the block: both trees are sent as a count of 0 followed by a
        // symbol, and the codes themselves then take no bits.
        m_bits.put(kTreeCountBits, 0);
        m_bits.put(kTreeCountBits, 0);
        m_bits.put(kCodeCountBits, 0);
        m_bits.put(kCodeCountBits, static_cast<unsigned>(onlyCode));
    }
    HuffmanCode distances;
    const int onlyDistance = distances.build(m_distanceCounts, kDistanceCodes);
    if (onlyDistance < 0) {
        // With -1 the skip count is never written; only the length tree has one.
        writeTreeLengths(distances, kDistanceCodes, kDistanceCountBits, -1);
    } else {
        m_bits.put(kDistanceCountBits, 0);
        m_bits.put(kDistanceCountBits, static_cast<unsigned>(onlyDistance));
    }

    size_t d = 0;
    for (const auto code : m_codes) {
        m_bits.put(codes.lengths[code], codes.codes[code]);
        if (code >= 256) writeDistance(distances, m_distances[d++]);
    }
    m_codes.clear();
    m_distances.clear();
    std::fill(std::begin(m_codeCounts), std::end(m_codeCounts), 0);
    std::fill(std::begin(m_distanceCounts), std::end(m_distanceCounts), 0);
}

// The class implies the top bit, so only the bits below it follow. A stored distance of 99
// (1100011) is class 7 plus the six bits 100011; classes 0 and 1 need no extra bits.
void Lh5Encoder::writeDistance(const HuffmanCode& tree, unsigned distance) {
    const int cls = distanceClass(distance);
    m_bits.put(tree.lengths[cls], tree.codes[cls]);
    if (cls > 1) m_bits.put(cls - 1, distance & ((1u << (cls - 1)) - 1));
}

// Code lengths travel as symbols of the length tree: 0 one empty code, 1 a run of 3..18 empty
// codes (4 more bits), 2 a run of 20 or more (9 more bits), k + 2 a code of length k.
void Lh5Encoder::countLengthRuns(const std::vector<uint8_t>& lengths, int used, uint32_t* counts) {
    // These cases must match writeCodeLengths() exactly: a symbol written there but not counted
    // here would have no code and vanish from the stream.
    for (int i = 0; i < used;) {
        const int k = lengths[i++];
        if (k != 0) {
            ++counts[k + 2];
            continue;
        }
        int run = 1;
        while (i < used && lengths[i] == 0) ++i, ++run;
        if (run <= 2) {
            counts[0] += run;
        } else if (run <= 18) {
            ++counts[1];
        } else if (run == 19) {
            // Symbol 1 reaches only 18 and symbol 2 starts at 20, so 19 is split into 1 + 18.
            ++counts[0];
            ++counts[1];
        } else {
            ++counts[2];
        }
    }
}

void Lh5Encoder::writeCodeLengths(const HuffmanCode& codes, const HuffmanCode& lengthTree) {
    const int used = usedLength(codes.lengths);
    auto put = [&](int symbol) {
        m_bits.put(lengthTree.lengths[symbol], lengthTree.codes[symbol]);
    };
    m_bits.put(kCodeCountBits, static_cast<unsigned>(used));
    for (int i = 0; i < used;) {
        const int k = codes.lengths[i++];
        if (k != 0) {
            put(k + 2);
            continue;
        }
        int run = 1;
        while (i < used && codes.lengths[i] == 0) ++i, ++run;
        if (run <= 2) {
            for (int r = 0; r < run; ++r) put(0);
        } else if (run <= 18) {
            put(1);
            m_bits.put(4, static_cast<unsigned>(run - 3));
        } else if (run == 19) {
            put(0);
            put(1);
            m_bits.put(4, 15);
        } else {
            put(2);
            // A run is at most 509 long, since a used code follows it, so run - 20 fits the 9
            // bits.
            m_bits.put(kCodeCountBits, static_cast<unsigned>(run - 20));
        }
    }
}

// Lengths up to 6 take 3 bits; longer ones 7 → "1110", 8 → "11110" and so on. After the
// entry at `special` a 2-bit count skips the empty entries that follow (at most up to 6).
void Lh5Encoder::writeTreeLengths(const HuffmanCode& tree, int symbols, int countBits,
                                  int special) {
    std::vector<uint8_t> lengths(tree.lengths.begin(), tree.lengths.begin() + symbols);
    const int used = usedLength(lengths);
    m_bits.put(countBits, static_cast<unsigned>(used));
    for (int i = 0; i < used;) {
        const int k = lengths[i++];
        if (k <= 6)
            m_bits.put(3, static_cast<unsigned>(k));
        else
            m_bits.put(k - 3, (1u << (k - 3)) - 2);
        // i has already moved on, so a special of 3 means after entries 0 to 2. At most entries 3
        // to 5 are skipped, which fits 2 bits.
        if (i == special) {
            int skip = 0;
            while (i < std::min(6, used) && lengths[i] == 0) ++i, ++skip;
            m_bits.put(2, static_cast<unsigned>(skip));
        }
    }
}

}  // namespace rivo::archive
