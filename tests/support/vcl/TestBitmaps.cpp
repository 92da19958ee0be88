/*
 * Writes the bytes of an uncompressed 24-bit BMP and loads them through TBitmap, so the test
 * pictures pass through the bitmap's own reader.
 */
#include "TestBitmaps.h"

#include <stdexcept>

namespace {

// Writes the low byte first: 0x1234 with Size 2 becomes 0x34, 0x12.
void PutLittle(std::vector<std::uint8_t>& Out, std::uint32_t Value, int Size) {
  for (int I = 0; I < Size; ++I) {
    Out.push_back(static_cast<std::uint8_t>(Value >> (8 * I)));
  }
}

}  // namespace

std::vector<std::uint8_t> MakeBmp(int Width, int Height, const std::vector<TColor>& Pixels) {
  // The count must match exactly, because the pixel loop indexes by Width and Height alone.
  if (Pixels.size() != static_cast<std::size_t>(Width) * Height) {
    throw std::invalid_argument("MakeBmp: pixel count does not match the size");
  }
  // BMP rows are padded to a multiple of four bytes: a width of 5 needs 15 bytes and takes 16.
  int Stride = (Width * 3 + 3) / 4 * 4;
  std::uint32_t DataSize = static_cast<std::uint32_t>(Stride * Height);
  std::vector<std::uint8_t> Out = {'B', 'M'};
  // The pixel data follows 54 bytes of headers, 14 for the file and 40 for the picture.
  PutLittle(Out, 54 + DataSize, 4);
  PutLittle(Out, 0, 4);
  PutLittle(Out, 54, 4);
  PutLittle(Out, 40, 4);
  PutLittle(Out, Width, 4);
  PutLittle(Out, Height, 4);
  PutLittle(Out, 1, 2);
  PutLittle(Out, 24, 2);
  PutLittle(Out, 0, 4);
  PutLittle(Out, DataSize, 4);
  PutLittle(Out, 2835, 4);
  PutLittle(Out, 2835, 4);
  PutLittle(Out, 0, 4);
  PutLittle(Out, 0, 4);
  // A positive height in the header means that rows are stored from the bottom up, so the last row
  // goes first.
  for (int Row = Height - 1; Row >= 0; --Row) {
    for (int X = 0; X < Width; ++X) {
      TColor C = Pixels[Row * Width + X];
      Out.push_back(static_cast<std::uint8_t>(C >> 16));  // blue
      Out.push_back(static_cast<std::uint8_t>(C >> 8));   // green
      Out.push_back(static_cast<std::uint8_t>(C));        // red
    }
    for (int Pad = Width * 3; Pad < Stride; ++Pad) {
      Out.push_back(0);
    }
  }
  return Out;
}

std::unique_ptr<TBitmap> MakeBitmap(int Width, int Height, const std::vector<TColor>& Pixels) {
  auto Bitmap = std::make_unique<TBitmap>();
  Bitmap->LoadFromBytes(MakeBmp(Width, Height, Pixels), "test picture");
  return Bitmap;
}

std::unique_ptr<TBitmap> SolidBitmap(int Width, int Height, TColor Color) {
  return MakeBitmap(Width, Height,
                    std::vector<TColor>(static_cast<std::size_t>(Width) * Height, Color));
}
