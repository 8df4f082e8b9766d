#pragma once

#include <cstdint>
#include <vector>

#include "platform/archive/bitwriter.h"
#include "platform/archive/huffmancode.h"

namespace rivo::archive {

// The -lh5- code stream: literals and (length, distance) matches gathered into blocks, each
// block led by its own static Huffman trees for the literal-and-length codes and for the
// distances. Compressed bytes accumulate in the vector given, which the caller drains.
class Lh5Encoder {
public:
    static constexpr int kWindow = 8192;  // the farthest distance a match may reach back
    static constexpr int kMinMatch = 3;
    static constexpr int kMaxMatch = 256;

    explicit Lh5Encoder(std::vector<uint8_t>& out);

    void literal(uint8_t byte);
    // length kMinMatch..kMaxMatch, distance 1..kWindow
    void match(int length, int distance);
    // Writes the last block and pads the last byte.
    void finish();

private:
    static constexpr int kCodes = 256 + kMaxMatch - kMinMatch + 1;  // 510
    static constexpr int kDistanceCodes = 14;
    static constexpr int kLengthCodes = 19;
    static constexpr int kBlockLimit = 0x8000;

    void add(unsigned code, unsigned distance);
    void sendBlock();
    void writeCodeLengths(const HuffmanCode& codes, const HuffmanCode& lengthTree);
    void writeTreeLengths(const HuffmanCode& tree, int symbols, int countBits, int special);
    void writeDistance(const HuffmanCode& tree, unsigned distance);
    static void countLengthRuns(const std::vector<uint8_t>& lengths, int used, uint32_t* counts);

    BitWriter m_bits;
    std::vector<uint16_t> m_codes;
    std::vector<uint16_t> m_distances;
    uint32_t m_codeCounts[kCodes] = {};
    uint32_t m_distanceCounts[kDistanceCodes] = {};
};

}  // namespace rivo::archive
