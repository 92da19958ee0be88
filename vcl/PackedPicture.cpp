#include "PackedPicture.h"

#include <algorithm>
#include <memory>

#include "SysUtils.h"

namespace {

// "PIX1", the width and the height as 16-bit little-endian numbers, then the coded pixels.
constexpr std::uint8_t kMagic[4] = {'P', 'I', 'X', '1'};
constexpr std::size_t kHeader = 8;

// No coded bit costs less than about 0.011 bits (its probability is capped at 4065/4096), so
// a byte of data holds at most about 730 pixels; more is a lie told before decoding.
constexpr std::int64_t kMostPixelsPerByte = 1024;

constexpr int kProbabilityBits = 12;
constexpr std::uint16_t kEven = 1 << (kProbabilityBits - 1);
constexpr int kAdaptation = 5;  // a probability moves 1/32 of the way at each bit
constexpr std::uint32_t kTop = 1u << 24;

using TProbability = std::uint16_t;

// The encoder's half of a binary range coder: carries propagate through the run of 0xFF bytes
// held back until the next byte tells whether they overflow.
class TBitWriter {
 public:
  // Codes Bit with the probability that it is 0, learning from it; returns the bit.
  bool Bit(TProbability& Zero, bool Bit) {
    const std::uint32_t Bound = (FRange >> kProbabilityBits) * Zero;
    if (!Bit) {
      FRange = Bound;
      Zero += ((1u << kProbabilityBits) - Zero) >> kAdaptation;
    } else {
      FLow += Bound;
      FRange -= Bound;
      Zero -= Zero >> kAdaptation;
    }
    while (FRange < kTop) {
      FRange <<= 8;
      ShiftLow();
    }
    return Bit;
  }

  std::vector<std::uint8_t> Finish(std::vector<std::uint8_t> Header) {
    for (int I = 0; I < 5; ++I) {
      ShiftLow();
    }
    Header.insert(Header.end(), FOut.begin(), FOut.end());
    return Header;
  }

 private:
  void ShiftLow() {
    if (static_cast<std::uint32_t>(FLow) < 0xFF000000u || (FLow >> 32) != 0) {
      const auto Carry = static_cast<std::uint8_t>(FLow >> 32);
      std::uint8_t Held = FCache;
      do {
        FOut.push_back(static_cast<std::uint8_t>(Held + Carry));
        Held = 0xFF;
      } while (--FPending != 0);
      FCache = static_cast<std::uint8_t>(FLow >> 24);
    }
    ++FPending;
    FLow = (FLow & 0x00FFFFFFu) << 8;
  }

  std::uint64_t FLow = 0;
  std::uint32_t FRange = 0xFFFFFFFFu;
  std::uint8_t FCache = 0;
  std::uint64_t FPending = 1;
  std::vector<std::uint8_t> FOut;
};

// The decoder's half: reads exactly what the writer wrote, and refuses to read past it.
class TBitReader {
 public:
  explicit TBitReader(std::span<const std::uint8_t> Data) : FData(Data) {
    for (int I = 0; I < 5; ++I) {
      FCode = FCode << 8 | Next();
    }
  }

  bool Bit(TProbability& Zero, bool) {
    const std::uint32_t Bound = (FRange >> kProbabilityBits) * Zero;
    bool Bit;
    if (FCode < Bound) {
      FRange = Bound;
      Zero += ((1u << kProbabilityBits) - Zero) >> kAdaptation;
      Bit = false;
    } else {
      FCode -= Bound;
      FRange -= Bound;
      Zero -= Zero >> kAdaptation;
      Bit = true;
    }
    while (FRange < kTop) {
      FRange <<= 8;
      FCode = FCode << 8 | Next();
    }
    return Bit;
  }

  bool AtEnd() const { return FAt == FData.size(); }

 private:
  std::uint8_t Next() {
    if (FAt == FData.size()) {
      throw EInvalidGraphic("the data ends early");
    }
    return FData[FAt++];
  }

  std::span<const std::uint8_t> FData;
  std::size_t FAt = 0;
  std::uint32_t FCode = 0;
  std::uint32_t FRange = 0xFFFFFFFFu;
};

// What the coder has learnt: the probabilities of each choice in each context.
struct TModel {
  TModel() {
    std::fill_n(&Same[0][0], sizeof Same / sizeof Same[0][0], kEven);
    std::fill_n(&Green[0], sizeof Green / sizeof Green[0], kEven);
    std::fill_n(&Blue[0][0], sizeof Blue / sizeof Blue[0][0], kEven);
    std::fill_n(&Red[0][0], sizeof Red / sizeof Red[0][0], kEven);
  }

  // Whether the pixel is its left, upper and upper right neighbour, by how its neighbours
  // stand to one another.
  TProbability Same[3][16];
  // The change of each channel from the left neighbour, bit by bit: green, then blue knowing
  // roughly how green changed, then red knowing roughly how both did.
  TProbability Green[256];
  TProbability Blue[5][256];
  TProbability Red[25][256];
};

// A byte coded bit by bit, the most significant first, each bit's probability chosen by those
// before it.
template <class TCoder>
int CodeByte(TCoder& Coder, TProbability* Tree, int Byte) {
  int Node = 1;
  for (int Shift = 7; Shift >= 0; --Shift) {
    Node = Node << 1 | static_cast<int>(Coder.Bit(Tree[Node], (Byte >> Shift & 1) != 0));
  }
  return Node & 0xFF;
}

// -2..2 for small changes of a channel, the sign alone for larger ones: 0..4.
int Rough(int Change) {
  return std::clamp(static_cast<int>(static_cast<std::int8_t>(Change)), -2, 2) + 2;
}

int Channel(TPixel Pixel, int Shift) {
  return static_cast<int>(Pixel >> Shift & 0xFF);
}

// Codes the pixels in reading order, one model for both directions: the writer is given each
// pixel, the reader works it out, and both then stand where the other does.
template <class TCoder>
void CodePixels(TCoder& Coder, TPixels& Pixels) {
  auto Model = std::make_unique<TModel>();
  const int Width = Pixels.Width();
  for (int Y = 0; Y < Pixels.Height(); ++Y) {
    TPixel* Row = Pixels.Row(Y);
    const TPixel* Up = Y > 0 ? Pixels.Row(Y - 1) : nullptr;
    for (int X = 0; X < Width; ++X) {
      const TPixel Pixel = Row[X] & kColourBits;
      const TPixel Left = X > 0 ? Row[X - 1] : (Up != nullptr ? Up[X] : 0);
      const TPixel Above = Up != nullptr ? Up[X] : Left;
      const TPixel AboveLeft = Up != nullptr && X > 0 ? Up[X - 1] : Above;
      const TPixel AboveRight = Up != nullptr && X + 1 < Width ? Up[X + 1] : Above;
      const TPixel FarLeft = X > 1 ? Row[X - 2] : Left;
      const int Context = (Above == AboveLeft ? 1 : 0) | (Left == AboveLeft ? 2 : 0) |
                          (Above == AboveRight ? 4 : 0) | (FarLeft == Left ? 8 : 0);
      if (!Coder.Bit(Model->Same[0][Context], Pixel != Left)) {
        Row[X] = Left;
        continue;
      }
      if (Above != Left && !Coder.Bit(Model->Same[1][Context], Pixel != Above)) {
        Row[X] = Above;
        continue;
      }
      if (AboveRight != Left && AboveRight != Above &&
          !Coder.Bit(Model->Same[2][Context], Pixel != AboveRight)) {
        Row[X] = AboveRight;
        continue;
      }
      const int Green =
          CodeByte(Coder, Model->Green, (Channel(Pixel, 8) - Channel(Left, 8)) & 0xFF);
      const int Blue =
          CodeByte(Coder, Model->Blue[Rough(Green)], (Channel(Pixel, 0) - Channel(Left, 0)) & 0xFF);
      const int Red = CodeByte(Coder, Model->Red[Rough(Green) * 5 + Rough(Blue)],
                               (Channel(Pixel, 16) - Channel(Left, 16)) & 0xFF);
      Row[X] = static_cast<TPixel>((Channel(Left, 16) + Red) & 0xFF) << 16 |
               static_cast<TPixel>((Channel(Left, 8) + Green) & 0xFF) << 8 |
               static_cast<TPixel>((Channel(Left, 0) + Blue) & 0xFF);
    }
  }
}

int ReadSide(std::span<const std::uint8_t> Bytes, std::size_t At) {
  return Bytes[At] | Bytes[At + 1] << 8;
}

}  // namespace

bool IsPackedPicture(std::span<const std::uint8_t> Bytes) {
  return Bytes.size() >= sizeof kMagic && std::equal(kMagic, kMagic + sizeof kMagic, Bytes.begin());
}

std::optional<std::string> PackedPictureFault(std::span<const std::uint8_t> Bytes) {
  if (Bytes.size() < kHeader || !IsPackedPicture(Bytes)) {
    return "no packed picture header";
  }
  const int Width = ReadSide(Bytes, 4);
  const int Height = ReadSide(Bytes, 6);
  if (Width <= 0 || Height <= 0 || Width > kMaxSide || Height > kMaxSide) {
    return "a picture size of " + std::to_string(Width) + " x " + std::to_string(Height);
  }
  const auto Data = static_cast<std::int64_t>(Bytes.size() - kHeader);
  if (std::int64_t{Width} * Height > (Data + 16) * kMostPixelsPerByte) {
    return "a picture of " + std::to_string(Width) + " x " + std::to_string(Height) +
           " pixels in " + std::to_string(Data) + " bytes";
  }
  return std::nullopt;
}

TPixels UnpackPicture(std::span<const std::uint8_t> Bytes) {
  if (auto Fault = PackedPictureFault(Bytes)) {
    throw EInvalidGraphic(*Fault);
  }
  TPixels Pixels(ReadSide(Bytes, 4), ReadSide(Bytes, 6));
  TBitReader Reader(Bytes.subspan(kHeader));
  CodePixels(Reader, Pixels);
  if (!Reader.AtEnd()) {
    throw EInvalidGraphic("data follows the picture");
  }
  return Pixels;
}

std::vector<std::uint8_t> PackPicture(const TPixels& Pixels) {
  if (Pixels.Empty()) {
    throw EInvalidGraphic("an empty picture cannot be packed");
  }
  std::vector<std::uint8_t> Header(kMagic, kMagic + sizeof kMagic);
  for (const int Side : {Pixels.Width(), Pixels.Height()}) {
    Header.push_back(static_cast<std::uint8_t>(Side));
    Header.push_back(static_cast<std::uint8_t>(Side >> 8));
  }
  // The coder works on a copy, which it leaves as the reader will make it.
  TPixels Copy = Pixels;
  TBitWriter Writer;
  CodePixels(Writer, Copy);
  return Writer.Finish(std::move(Header));
}
