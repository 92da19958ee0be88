// Makes a Windows icon file from a 24-bit BMP picture, the way the class library shows the
// picture as a window's icon: the colour of its bottom-left pixel is left out.
// Usage: icon PICTURE.bmp ICON.ico
#include <cstdint>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

namespace {

std::uint32_t Read32(const std::string& Bytes, std::size_t At) {
  return static_cast<std::uint8_t>(Bytes[At]) | static_cast<std::uint8_t>(Bytes[At + 1]) << 8 |
         static_cast<std::uint8_t>(Bytes[At + 2]) << 16 |
         static_cast<std::uint32_t>(static_cast<std::uint8_t>(Bytes[At + 3])) << 24;
}

void Put16(std::string& Out, std::uint32_t Value) {
  Out += static_cast<char>(Value & 0xFF);
  Out += static_cast<char>(Value >> 8 & 0xFF);
}

void Put32(std::string& Out, std::uint32_t Value) {
  Put16(Out, Value & 0xFFFF);
  Put16(Out, Value >> 16);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: icon PICTURE.bmp ICON.ico\n";
    return 2;
  }
  std::ifstream In(argv[1], std::ios::binary);
  const std::string Bmp((std::istreambuf_iterator<char>(In)), std::istreambuf_iterator<char>());
  if (Bmp.size() < 54 || Bmp.compare(0, 2, "BM") != 0 || Read32(Bmp, 14) < 40) {
    std::cerr << "icon: " << argv[1] << " is not a BMP picture\n";
    return 1;
  }
  const std::uint32_t Offset = Read32(Bmp, 10);
  const auto Width = static_cast<std::int32_t>(Read32(Bmp, 18));
  const auto Height = static_cast<std::int32_t>(Read32(Bmp, 22));
  const std::uint32_t Bits = Read32(Bmp, 28) & 0xFFFF;
  const std::uint32_t Compression = Read32(Bmp, 30);
  const std::size_t Stride = (static_cast<std::size_t>(Width) * 3 + 3) / 4 * 4;
  if (Bits != 24 || Compression != 0 || Width <= 0 || Width > 256 || Height <= 0 || Height > 256 ||
      Offset + Stride * Height > Bmp.size()) {
    std::cerr << "icon: " << argv[1] << " is not a bottom-up 24-bit picture of at most 256x256\n";
    return 1;
  }
  // Rows are bottom-up in both files, so the first pixel read is the bottom-left one.
  auto PixelAt = [&](std::int32_t X, std::int32_t Row) {
    const std::size_t At = Offset + Row * Stride + X * 3;
    return Read32(Bmp, At) & 0xFFFFFF;
  };
  const std::uint32_t Key = PixelAt(0, 0);

  // The image: a 32-bit picture with alpha, then the mask of left-out pixels, both bottom-up;
  // the header's height counts both.
  const std::size_t MaskStride = (static_cast<std::size_t>(Width) + 31) / 32 * 4;
  std::string Image;
  Put32(Image, 40);
  Put32(Image, Width);
  Put32(Image, Height * 2);
  Put16(Image, 1);
  Put16(Image, 32);
  Put32(Image, 0);
  Put32(Image, static_cast<std::uint32_t>(Width * Height * 4 + MaskStride * Height));
  for (int I = 0; I < 4; ++I) {
    Put32(Image, 0);
  }
  std::string Mask(MaskStride * Height, '\0');
  for (std::int32_t Row = 0; Row < Height; ++Row) {
    for (std::int32_t X = 0; X < Width; ++X) {
      const std::uint32_t Pixel = PixelAt(X, Row);
      if (Pixel == Key) {
        Put32(Image, 0);
        Mask[Row * MaskStride + X / 8] =
            static_cast<char>(Mask[Row * MaskStride + X / 8] | 0x80 >> X % 8);
      } else {
        Put32(Image, Pixel | 0xFF000000u);
      }
    }
  }
  Image += Mask;

  std::string Icon;
  Put16(Icon, 0);  // reserved
  Put16(Icon, 1);  // an icon, not a cursor
  Put16(Icon, 1);  // one image
  Icon += static_cast<char>(Width == 256 ? 0 : Width);
  Icon += static_cast<char>(Height == 256 ? 0 : Height);
  Icon += '\0';  // no palette
  Icon += '\0';
  Put16(Icon, 1);   // planes
  Put16(Icon, 32);  // bits per pixel
  Put32(Icon, static_cast<std::uint32_t>(Image.size()));
  Put32(Icon, 6 + 16);
  Icon += Image;

  std::ofstream Out(argv[2], std::ios::binary);
  Out << Icon;
  if (!Out) {
    std::cerr << "icon: cannot write " << argv[2] << '\n';
    return 1;
  }
  return 0;
}
