// Writes PNGs that take the encoder's compression to its limits, each beside its pixels as raw
// RGBA (NAME.rgba), for png_inflates.py to check that zlib's own inflater gives them back.
// Usage: png_samples DIR
#include <cstdio>
#include <string>

#include "png.h"

namespace {

using picgen::Image;
using picgen::Rgb;

constexpr Rgb kClear = {255, 0, 255};

// Deterministic noise, so that the samples are the same on every run.
class Noise {
 public:
  Rgb Next() {
    state_ = state_ * 1103515245u + 12345u;
    const uint32_t v = state_ >> 8;
    return {static_cast<uint8_t>(v), static_cast<uint8_t>(v >> 8), static_cast<uint8_t>(v >> 16)};
  }

 private:
  uint32_t state_ = 1;
};

bool Write(const Image& img, const std::string& path) {
  std::vector<uint8_t> rgba;
  for (int y = 0; y < img.height(); ++y) {
    for (int x = 0; x < img.width(); ++x) {
      const Rgb c = img.Get(x, y);
      rgba.insert(rgba.end(), {c.r, c.g, c.b, static_cast<uint8_t>(c == kClear ? 0 : 255)});
    }
  }
  return picgen::WritePng(img, kClear, path + ".png") && picgen::WriteBytes(rgba, path + ".rgba");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "Usage: png_samples DIR\n");
    return 2;
  }
  const std::string dir = argv[1];
  bool written = Write(Image(1, 1, kClear), dir + "/single");

  // Nothing repeats: every byte a literal, of both lengths of the fixed code.
  Noise noise;
  Image literals(97, 61);
  for (int y = 0; y < literals.height(); ++y) {
    for (int x = 0; x < literals.width(); ++x) {
      literals.Set(x, y, noise.Next());
    }
  }
  written = Write(literals, dir + "/literals") && written;

  // One colour with a transparent stripe: runs far longer than the longest match.
  Image runs(300, 200, {10, 200, 30});
  for (int y = 50; y < 60; ++y) {
    for (int x = 0; x < runs.width(); ++x) {
      runs.Set(x, y, kClear);
    }
  }
  written = Write(runs, dir + "/runs") && written;

  // Rows of noise repeated: the matches reach back 32,765 bytes, one row, near the window's end.
  Image far(8191, 3);
  for (int x = 0; x < far.width(); ++x) {
    const Rgb c = noise.Next();
    for (int y = 0; y < far.height(); ++y) {
      far.Set(x, y, c);
    }
  }
  written = Write(far, dir + "/far") && written;
  return written ? 0 : 1;
}
