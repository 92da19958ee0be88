#include "png.h"

#include <algorithm>
#include <array>

namespace picgen {
namespace {

// CRC-32 with the reflected polynomial 0xEDB88320, as PNG chunks carry it.
constexpr std::array<uint32_t, 256> MakeCrcTable() {
  std::array<uint32_t, 256> t{};
  for (uint32_t n = 0; n < 256; ++n) {
    uint32_t c = n;
    for (int k = 0; k < 8; ++k) {
      c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    }
    t[n] = c;
  }
  return t;
}
constexpr std::array<uint32_t, 256> kCrc = MakeCrcTable();

uint32_t Crc32(const uint8_t* data, size_t size) {
  uint32_t c = 0xFFFFFFFFu;
  for (size_t i = 0; i < size; ++i) {
    c = kCrc[(c ^ data[i]) & 0xFF] ^ (c >> 8);
  }
  return c ^ 0xFFFFFFFFu;
}

// The zlib stream's checksum of the uncompressed bytes.
uint32_t Adler32(const std::vector<uint8_t>& data) {
  uint32_t a = 1, b = 0;
  for (uint8_t v : data) {
    a = (a + v) % 65521;
    b = (b + a) % 65521;
  }
  return (b << 16) | a;
}

void PutU32(std::vector<uint8_t>& out, uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) {
    out.push_back(static_cast<uint8_t>(v >> shift));
  }
}

void PutChunk(std::vector<uint8_t>& out, const char (&type)[5], const std::vector<uint8_t>& data) {
  PutU32(out, static_cast<uint32_t>(data.size()));
  const size_t start = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data.begin(), data.end());
  PutU32(out, Crc32(out.data() + start, out.size() - start));
}

// Writes bits as deflate packs them: from each byte's least significant bit up.
class BitWriter {
 public:
  explicit BitWriter(std::vector<uint8_t>& out) : out_(out) {}
  void Put(uint32_t bits, int count) {
    pending_ |= bits << used_;
    used_ += count;
    for (; used_ >= 8; used_ -= 8, pending_ >>= 8) {
      out_.push_back(static_cast<uint8_t>(pending_));
    }
  }
  // A Huffman code goes out from its most significant bit.
  void PutCode(uint32_t code, int length) {
    uint32_t reversed = 0;
    for (int i = 0; i < length; ++i) {
      reversed |= ((code >> i) & 1) << (length - 1 - i);
    }
    Put(reversed, length);
  }
  void Finish() {
    if (used_ > 0) {
      out_.push_back(static_cast<uint8_t>(pending_));
    }
    pending_ = 0;
    used_ = 0;
  }

 private:
  std::vector<uint8_t>& out_;
  uint32_t pending_ = 0;
  int used_ = 0;
};

// A literal byte, the block's end (256) or a match length's code (257 to 285) in deflate's
// fixed Huffman code.
void PutSymbol(BitWriter& bits, int symbol) {
  if (symbol < 144) {
    bits.PutCode(static_cast<uint32_t>(0x30 + symbol), 8);
  } else if (symbol < 256) {
    bits.PutCode(static_cast<uint32_t>(0x190 + symbol - 144), 9);
  } else if (symbol < 280) {
    bits.PutCode(static_cast<uint32_t>(symbol - 256), 7);
  } else {
    bits.PutCode(static_cast<uint32_t>(0xC0 + symbol - 280), 8);
  }
}

// A match's length or distance as the code of the range it falls in, then its offset in that
// range in the range's extra bits.
template <size_t N>
void PutRanged(BitWriter& bits, size_t value, const std::array<uint16_t, N>& base,
               const std::array<uint8_t, N>& extra, int first_code, bool literal_code) {
  size_t code = N - 1;
  while (base[code] > value) {
    --code;
  }
  if (literal_code) {
    PutSymbol(bits, first_code + static_cast<int>(code));
  } else {
    bits.PutCode(static_cast<uint32_t>(first_code) + static_cast<uint32_t>(code), 5);
  }
  bits.Put(static_cast<uint32_t>(value - base[code]), extra[code]);
}

constexpr std::array<uint16_t, 29> kLengthBase = {3,  4,  5,  6,   7,   8,   9,   10,  11, 13,
                                                  15, 17, 19, 23,  27,  31,  35,  43,  51, 59,
                                                  67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr std::array<uint8_t, 29> kLengthExtra = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                                  2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
constexpr std::array<uint16_t, 30> kDistanceBase = {
    1,   2,   3,   4,   5,   7,    9,    13,   17,   25,   33,   49,   65,    97,    129,
    193, 257, 385, 513, 769, 1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
constexpr std::array<uint8_t, 30> kDistanceExtra = {0, 0, 0,  0,  1,  1,  2,  2,  3,  3,
                                                    4, 4, 5,  5,  6,  6,  7,  7,  8,  8,
                                                    9, 9, 10, 10, 11, 11, 12, 12, 13, 13};

// A zlib stream of one deflate block in the fixed Huffman code: each byte a literal or, where
// the bytes repeat within the last 32 KiB, the longest match that a walk of a bounded hash chain
// finds. The bytes depend on the pixels alone.
std::vector<uint8_t> CompressedZlib(const std::vector<uint8_t>& raw) {
  constexpr size_t kWindow = 32768, kMinMatch = 3, kMaxMatch = 258;
  constexpr int kHashBits = 15, kChainSteps = 64;
  const size_t n = raw.size();
  auto hash = [&raw](size_t p) {
    const uint32_t three =
        static_cast<uint32_t>(raw[p]) << 16 | static_cast<uint32_t>(raw[p + 1]) << 8 | raw[p + 2];
    return (three * 2654435761u) >> (32 - kHashBits);
  };
  // The latest position of each hash, and for each position the one before it with its hash.
  std::vector<int64_t> head(size_t{1} << kHashBits, -1), previous(n, -1);
  auto remember = [&](size_t p) {
    if (p + kMinMatch <= n) {
      const uint32_t h = hash(p);
      previous[p] = head[h];
      head[h] = static_cast<int64_t>(p);
    }
  };

  std::vector<uint8_t> out = {0x78, 0x01};  // deflate, 32 KiB window, no dictionary
  BitWriter bits(out);
  bits.Put(1, 1);  // the last block
  bits.Put(1, 2);  // in the fixed Huffman code
  size_t pos = 0;
  while (pos < n) {
    size_t best = 0, distance = 0;
    if (pos + kMinMatch <= n) {
      const size_t longest = std::min(kMaxMatch, n - pos);
      int64_t candidate = head[hash(pos)];
      for (int steps = kChainSteps; candidate >= 0 && steps > 0; --steps) {
        const size_t from = static_cast<size_t>(candidate);
        if (pos - from > kWindow) {
          break;
        }
        size_t length = 0;
        while (length < longest && raw[from + length] == raw[pos + length]) {
          ++length;
        }
        if (length > best) {
          best = length;
          distance = pos - from;
          if (length == longest) {
            break;
          }
        }
        candidate = previous[from];
      }
    }
    if (best >= kMinMatch) {
      PutRanged(bits, best, kLengthBase, kLengthExtra, 257, true);
      PutRanged(bits, distance, kDistanceBase, kDistanceExtra, 0, false);
      for (size_t end = pos + best; pos < end; ++pos) {
        remember(pos);
      }
    } else {
      PutSymbol(bits, raw[pos]);
      remember(pos);
      ++pos;
    }
  }
  PutSymbol(bits, 256);
  bits.Finish();
  PutU32(out, Adler32(raw));
  return out;
}

}  // namespace

std::vector<uint8_t> EncodePng(const Image& img, Rgb clear) {
  const int w = img.width(), h = img.height();
  std::vector<uint8_t> header;
  PutU32(header, static_cast<uint32_t>(w));
  PutU32(header, static_cast<uint32_t>(h));
  // 8 bits per channel, RGBA, deflate, adaptive filtering, no interlace.
  header.insert(header.end(), {8, 6, 0, 0, 0});

  std::vector<uint8_t> raw;
  raw.reserve(static_cast<size_t>(h) * (1 + static_cast<size_t>(w) * 4));
  for (int y = 0; y < h; ++y) {
    raw.push_back(0);  // filter type None
    for (int x = 0; x < w; ++x) {
      const Rgb c = img.Get(x, y);
      raw.insert(raw.end(), {c.r, c.g, c.b, static_cast<uint8_t>(c == clear ? 0 : 255)});
    }
  }

  std::vector<uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  PutChunk(out, "IHDR", header);
  PutChunk(out, "IDAT", CompressedZlib(raw));
  PutChunk(out, "IEND", {});
  return out;
}

bool WritePng(const Image& img, Rgb clear, const std::string& path) {
  return WriteBytes(EncodePng(img, clear), path);
}

}  // namespace picgen
