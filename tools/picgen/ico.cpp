#include "ico.h"

#include "png.h"

namespace picgen {
namespace {

void PutLe16(std::vector<uint8_t>& out, uint32_t v) {
  out.push_back(static_cast<uint8_t>(v));
  out.push_back(static_cast<uint8_t>(v >> 8));
}

void PutLe32(std::vector<uint8_t>& out, uint32_t v) {
  PutLe16(out, v & 0xFFFF);
  PutLe16(out, v >> 16);
}

// A bitmap image of an icon: its header (whose height counts the colours and the mask), the
// colours bottom-up as B, G, R, A, then the mask bottom-up, one bit a pixel, rows of whole
// 32-bit words, a set bit where the picture is left out.
std::vector<uint8_t> IconBitmap(const Image& img, Rgb clear) {
  const int w = img.width(), h = img.height();
  const size_t mask_stride = (static_cast<size_t>(w) + 31) / 32 * 4;
  std::vector<uint8_t> out;
  PutLe32(out, 40);
  PutLe32(out, static_cast<uint32_t>(w));
  PutLe32(out, static_cast<uint32_t>(h * 2));
  PutLe16(out, 1);   // planes
  PutLe16(out, 32);  // bits per pixel
  PutLe32(out, 0);   // uncompressed
  PutLe32(out, static_cast<uint32_t>(static_cast<size_t>(w) * h * 4 + mask_stride * h));
  for (int i = 0; i < 4; ++i)
    PutLe32(out, 0);  // resolution and palette, unused
  std::vector<uint8_t> mask(mask_stride * h, 0);
  for (int row = 0; row < h; ++row) {
    const int y = h - 1 - row;
    for (int x = 0; x < w; ++x) {
      const Rgb c = img.Get(x, y);
      if (c == clear) {
        out.insert(out.end(), {0, 0, 0, 0});
        mask[row * mask_stride + x / 8] |= static_cast<uint8_t>(0x80 >> x % 8);
      } else {
        out.insert(out.end(), {c.b, c.g, c.r, 255});
      }
    }
  }
  out.insert(out.end(), mask.begin(), mask.end());
  return out;
}

}  // namespace

std::vector<uint8_t> EncodeIco(const std::vector<Image>& images, Rgb clear) {
  std::vector<uint8_t> out;
  PutLe16(out, 0);  // reserved
  PutLe16(out, 1);  // an icon, not a cursor
  PutLe16(out, static_cast<uint32_t>(images.size()));
  std::vector<std::vector<uint8_t>> data;
  for (const Image& img : images)
    data.push_back(img.width() == 256 ? EncodePng(img, clear) : IconBitmap(img, clear));
  // The directory: one 16-byte entry per image, the images after it in the same order.
  uint32_t offset = static_cast<uint32_t>(6 + 16 * images.size());
  for (size_t i = 0; i < images.size(); ++i) {
    out.push_back(static_cast<uint8_t>(images[i].width() % 256));  // 0 stands for 256
    out.push_back(static_cast<uint8_t>(images[i].height() % 256));
    out.push_back(0);  // no palette
    out.push_back(0);
    PutLe16(out, 1);   // planes
    PutLe16(out, 32);  // bits per pixel
    PutLe32(out, static_cast<uint32_t>(data[i].size()));
    PutLe32(out, offset);
    offset += static_cast<uint32_t>(data[i].size());
  }
  for (const std::vector<uint8_t>& d : data)
    out.insert(out.end(), d.begin(), d.end());
  return out;
}

bool WriteIco(const std::vector<Image>& images, Rgb clear, const std::string& path) {
  return WriteBytes(EncodeIco(images, clear), path);
}

}  // namespace picgen
