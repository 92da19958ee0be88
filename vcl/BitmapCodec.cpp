#include "BitmapCodec.h"

#include <climits>
#include <cstdlib>

#include "SysUtils.h"

namespace {

constexpr std::size_t kFileHeader = 14;
constexpr std::size_t kInfoHeader = 40;

std::int64_t ReadLittle(std::span<const std::uint8_t> Bytes, std::size_t At, int Size) {
  std::uint64_t Value = 0;
  for (int I = Size - 1; I >= 0; --I) {
    Value = Value << 8 | Bytes[At + I];
  }
  if (Size == 4) {
    return static_cast<std::int32_t>(Value);
  }
  return static_cast<std::int16_t>(Value);
}

void PutLittle(std::vector<std::uint8_t>& Out, std::uint32_t Value, int Size) {
  for (int I = 0; I < Size; ++I) {
    Out.push_back(static_cast<std::uint8_t>(Value >> (8 * I)));
  }
}

// What the headers say of the pixels.
struct TLayout {
  std::int64_t Width;
  std::int64_t Height;  // negative for a picture stored top row first
  std::int64_t BitCount;
  std::int64_t Compression;
};

TLayout ReadLayout(std::span<const std::uint8_t> Bytes) {
  if (ReadLittle(Bytes, kFileHeader, 4) == 12) {
    return {ReadLittle(Bytes, kFileHeader + 4, 2), ReadLittle(Bytes, kFileHeader + 6, 2),
            ReadLittle(Bytes, kFileHeader + 10, 2), 0};
  }
  return {ReadLittle(Bytes, kFileHeader + 4, 4), ReadLittle(Bytes, kFileHeader + 8, 4),
          ReadLittle(Bytes, kFileHeader + 14, 2), ReadLittle(Bytes, kFileHeader + 16, 4)};
}

}  // namespace

std::optional<std::string> BitmapHeaderFault(std::span<const std::uint8_t> Bytes) {
  if (Bytes.size() > INT_MAX) {
    return "the data is too large";
  }
  if (Bytes.size() < kFileHeader + 12 || Bytes[0] != 'B' || Bytes[1] != 'M') {
    return "no BMP header";
  }
  const std::int64_t InfoSize = ReadLittle(Bytes, kFileHeader, 4);
  if (InfoSize != 12 && (InfoSize < 40 || Bytes.size() < kFileHeader + kInfoHeader)) {
    return "an unknown BMP info header";
  }
  const TLayout Layout = ReadLayout(Bytes);
  if (Layout.Width <= 0 || Layout.Width > kMaxSide || Layout.Height == 0 ||
      std::llabs(Layout.Height) > kMaxSide) {
    return "a picture size of " + std::to_string(Layout.Width) + " x " +
           std::to_string(Layout.Height);
  }
  return std::nullopt;
}

TPixels DecodeBitmap(std::span<const std::uint8_t> Bytes) {
  if (auto Fault = BitmapHeaderFault(Bytes)) {
    throw EInvalidGraphic(*Fault);
  }
  const TLayout Layout = ReadLayout(Bytes);
  if ((Layout.BitCount != 24 && Layout.BitCount != 32) || Layout.Compression != 0) {
    throw EInvalidGraphic("an unsupported BMP format of " + std::to_string(Layout.BitCount) +
                          " bits per pixel, compression " + std::to_string(Layout.Compression));
  }
  const int Width = static_cast<int>(Layout.Width);
  const int Height = static_cast<int>(std::llabs(Layout.Height));
  const std::int64_t BytesPerPixel = Layout.BitCount / 8;
  const std::int64_t RowBytes = (Width * BytesPerPixel + 3) / 4 * 4;
  const std::int64_t Offset = ReadLittle(Bytes, 10, 4);
  if (Offset < static_cast<std::int64_t>(kFileHeader) + 12 ||
      Offset + RowBytes * Height > static_cast<std::int64_t>(Bytes.size())) {
    throw EInvalidGraphic("the pixel data lies outside the file");
  }
  TPixels Pixels(Width, Height);
  for (int Y = 0; Y < Height; ++Y) {
    const int Stored = Layout.Height > 0 ? Height - 1 - Y : Y;
    const std::uint8_t* From = Bytes.data() + Offset + RowBytes * Stored;
    TPixel* To = Pixels.Row(Y);
    for (int X = 0; X < Width; ++X, From += BytesPerPixel) {
      To[X] = TPixel{From[2]} << 16 | TPixel{From[1]} << 8 | From[0];
    }
  }
  return Pixels;
}

std::vector<std::uint8_t> EncodeBitmap(const TPixels& Pixels) {
  const std::uint32_t RowBytes = (static_cast<std::uint32_t>(Pixels.Width()) * 3 + 3) / 4 * 4;
  const std::uint32_t DataSize = RowBytes * static_cast<std::uint32_t>(Pixels.Height());
  const std::uint32_t Offset = kFileHeader + kInfoHeader;
  std::vector<std::uint8_t> Out = {'B', 'M'};
  Out.reserve(Offset + DataSize);
  PutLittle(Out, Offset + DataSize, 4);
  PutLittle(Out, 0, 4);
  PutLittle(Out, Offset, 4);
  PutLittle(Out, kInfoHeader, 4);
  PutLittle(Out, static_cast<std::uint32_t>(Pixels.Width()), 4);
  PutLittle(Out, static_cast<std::uint32_t>(Pixels.Height()), 4);
  PutLittle(Out, 1, 2);   // planes
  PutLittle(Out, 24, 2);  // bits per pixel
  PutLittle(Out, 0, 4);   // no compression
  PutLittle(Out, DataSize, 4);
  PutLittle(Out, 2835, 4);  // 72 dots per inch, in dots per metre
  PutLittle(Out, 2835, 4);
  PutLittle(Out, 0, 4);
  PutLittle(Out, 0, 4);
  for (int Y = Pixels.Height() - 1; Y >= 0; --Y) {
    const TPixel* Row = Pixels.Row(Y);
    for (int X = 0; X < Pixels.Width(); ++X) {
      PutLittle(Out, Row[X], 3);
    }
    Out.resize(Out.size() + (RowBytes - static_cast<std::uint32_t>(Pixels.Width()) * 3), 0);
  }
  return Out;
}
