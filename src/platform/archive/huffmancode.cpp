/*
 * Turns symbol counts into code lengths and then into codes. build() handles alphabets with fewer
 * than two used symbols itself; otherwise it repeats buildLengths() on ever flatter counts until
 * the longest code fits, and assignCodes() numbers the codes from the lengths alone.
 */
#include "platform/archive/huffmancode.h"

#include <algorithm>
#include <functional>
#include <queue>
#include <utility>

namespace rivo::archive {

int HuffmanCode::build(const uint32_t* counts, int symbols) {
    lengths.assign(symbols, 0);
    codes.assign(symbols, 0);
    int used = 0;
    int last = 0;
    for (int s = 0; s < symbols; ++s) {
        if (counts[s] == 0) continue;
        ++used;
        last = s;
    }
    // All lengths are still 0 here, so writing the symbol takes no bits.
    if (used < 2) return last;
    std::vector<uint32_t> work(counts, counts + symbols);
    // Halving the counts flattens the tree; a block never holds enough codes for more than a
    // few rounds.
    for (;;) {
        buildLengths(work);
        if (*std::max_element(lengths.begin(), lengths.end()) <= kMaxLength) break;
        // A used symbol keeps a count of at least 1, or it would drop out of the tree.
        for (auto& c : work)
            if (c > 0) c = std::max<uint32_t>(1, c >> 1);
    }
    assignCodes();
    return -1;
}

void HuffmanCode::buildLengths(std::vector<uint32_t> counts) {
    const int symbols = static_cast<int>(counts.size());
    // Leaves take the indexes below symbols and joined nodes those from symbols up; n leaves need
    // n - 1 joins, so twice the size suffices.
    std::vector<int> parent(2 * symbols, -1);
    using Node = std::pair<uint64_t, int>;
    std::priority_queue<Node, std::vector<Node>, std::greater<>> heap;
    for (int s = 0; s < symbols; ++s)
        if (counts[s] > 0) heap.emplace(counts[s], s);
    int next = symbols;
    while (heap.size() > 1) {
        const auto a = heap.top();
        heap.pop();
        const auto b = heap.top();
        heap.pop();
        parent[a.second] = next;
        parent[b.second] = next;
        heap.emplace(a.first + b.first, next++);
    }
    for (int s = 0; s < symbols; ++s) {
        if (counts[s] == 0) {
            lengths[s] = 0;
            continue;
        }
        int depth = 0;
        for (int n = s; parent[n] >= 0; n = parent[n]) ++depth;
        lengths[s] = static_cast<uint8_t>(std::min(depth, 255));
    }
}

void HuffmanCode::assignCodes() {
    unsigned count[kMaxLength + 2] = {};
    for (auto len : lengths) ++count[len];
    count[0] = 0;
    unsigned start[kMaxLength + 2] = {};
    // Lengths 1, 2, 2 give start[2] = (0 + 1) << 1 = 2, hence the codes 0, 10 and 11.
    for (int len = 1; len <= kMaxLength; ++len) start[len + 1] = (start[len] + count[len]) << 1;
    for (size_t s = 0; s < lengths.size(); ++s)
        if (lengths[s] > 0) codes[s] = static_cast<uint16_t>(start[lengths[s]]++);
}

}  // namespace rivo::archive
