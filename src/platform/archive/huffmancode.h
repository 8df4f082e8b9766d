#pragma once

#include <cstdint>
#include <vector>

namespace rivo::archive {

// A canonical Huffman code of one alphabet with codes of at most 16 bits, the shape in which
// lh5 blocks describe their trees: shorter codes first, equal lengths in symbol order.
class HuffmanCode {
public:
    static constexpr int kMaxLength = 16;

    // Builds the code from the symbol counts. Fewer than two used symbols need no bits at all:
    // the block then names the one symbol (0 when none is used), which build() returns;
    // otherwise it returns -1.
    int build(const uint32_t* counts, int symbols);

    std::vector<uint8_t> lengths;
    std::vector<uint16_t> codes;

private:
    void buildLengths(std::vector<uint32_t> counts);
    void assignCodes();
};

}  // namespace rivo::archive
