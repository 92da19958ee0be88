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

// How a channel changed from the pixel on the left: whether at all, which way, the place of
// its highest bit and the bits below it.
struct TChangeModel {
  TProbability Zero = kEven;
  TProbability Negative = kEven;
  TProbability Length[7] = {kEven, kEven, kEven, kEven, kEven, kEven, kEven};
  TProbability Bits[8][7];

  TChangeModel() { std::fill_n(&Bits[0][0], sizeof Bits / sizeof Bits[0][0], kEven); }
};

// A run of the left pixel's colour is coded in chunks whose length grows with each whole one
// and shrinks with each run that ends inside one: 2 to the power of these.
constexpr int kChunkBits[32] = {0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,  2,  3,  3,  3,  3,
                                4, 4, 5, 5, 6, 6, 7, 7, 8, 9, 10, 11, 12, 13, 14, 15};

// The classes of how much the colour changes around a pixel (ActivityAround below).
constexpr int kActivities = 6;

// What the coder has learnt: the probabilities of each choice in each context.
struct TModel {
  TModel() {
    std::fill_n(&Same[0][0], sizeof Same / sizeof Same[0][0], kEven);
    std::fill_n(&Chunk[0], sizeof Chunk / sizeof Chunk[0], kEven);
    std::fill_n(&Rest[0], sizeof Rest / sizeof Rest[0], kEven);
  }

  // Whether the pixel is its left, upper and upper right neighbour, by how its neighbours
  // stand to one another and how much they differ.
  TProbability Same[3][16 * kActivities];
  // Whether a run goes on for a whole chunk, by the chunk's class; the bits of the part of the
  // last chunk that the run fills, by place.
  TProbability Chunk[32];
  TProbability Rest[15];
  int ChunkClass = 0;
  // How the pixel changed from its left neighbour, by how much the colour changes around:
  // green's change, then how blue's differs from it knowing roughly how green changed, then
  // red's knowing roughly both.
  TChangeModel Green[kActivities];
  TChangeModel Blue[kActivities][5];
  TChangeModel Red[kActivities][25];
};

// Change is -128..127; returns it (the reader: what it reads).
template <class TCoder>
int CodeChange(TCoder& Coder, TChangeModel& Model, int Change) {
  if (!Coder.Bit(Model.Zero, Change != 0)) {
    return 0;
  }
  const bool Negative = Coder.Bit(Model.Negative, Change < 0);
  const int Size = Change < 0 ? -Change : Change;  // 1..128
  int Length = 0;                                  // the place of Size's highest bit
  while (Length < 7 && Coder.Bit(Model.Length[Length], (Size >> (Length + 1)) != 0)) {
    ++Length;
  }
  int Value = 1;
  for (int Place = Length - 1; Place >= 0; --Place) {
    Value = Value << 1 |
            static_cast<int>(Coder.Bit(Model.Bits[Length][Place], (Size >> Place & 1) != 0));
  }
  return Negative ? -Value : Value;
}

// -2..2 for small changes of a channel, the sign alone for larger ones: 0..4.
int Rough(int Change) {
  return std::clamp(Change, -2, 2) + 2;
}

int Channel(TPixel Pixel, int Shift) {
  return static_cast<int>(Pixel >> Shift & 0xFF);
}

// A change of a channel, or a difference of two, taken modulo 256 as -128..127.
int Wrapped(int Change) {
  return static_cast<std::int8_t>(Change);
}

int ChangeOf(TPixel Pixel, TPixel From, int Shift) {
  return Wrapped(Channel(Pixel, Shift) - Channel(From, Shift));
}

TPixel Changed(TPixel From, int Shift, int Change) {
  return static_cast<TPixel>((Channel(From, Shift) + Change) & 0xFF) << Shift;
}

// The pixels next to the one coded, all coded already.
struct TNeighbours {
  TPixel Left;
  TPixel Above;
  TPixel AboveLeft;
  TPixel AboveRight;
  TPixel FarLeft;

  // Nothing changes around the pixel: the left pixel's colour is likely to go on.
  bool Flat() const { return Left == Above && Above == AboveLeft && Above == AboveRight; }
};

TNeighbours Around(const TPixel* Row, const TPixel* Up, int X, int Width) {
  TNeighbours Near{};
  Near.Left = X > 0 ? Row[X - 1] : (Up != nullptr ? Up[X] : 0);
  Near.Above = Up != nullptr ? Up[X] : Near.Left;
  Near.AboveLeft = Up != nullptr && X > 0 ? Up[X - 1] : Near.Above;
  Near.AboveRight = Up != nullptr && X + 1 < Width ? Up[X + 1] : Near.Above;
  Near.FarLeft = X > 1 ? Row[X - 2] : Near.Left;
  return Near;
}

// The pixels from X on that have the colour Left, up to the end of the row; fills them and
// returns where the run ends: the row's end, or a pixel of another colour.
template <class TCoder>
int CodeRun(TCoder& Coder, TModel& Model, TPixel* Row, int X, int Width, TPixel Left) {
  int Length = 0;
  while (X + Length < Width && (Row[X + Length] & kColourBits) == Left) {
    ++Length;
  }
  for (;;) {
    const int Chunk = 1 << kChunkBits[Model.ChunkClass];
    const int Remaining = Width - X;
    // A whole chunk follows, or the rest of a row shorter than a chunk.
    if (Coder.Bit(Model.Chunk[Model.ChunkClass],
                  Length >= Chunk || (Length == Remaining && Length > 0))) {
      const int Taken = std::min(Chunk, Remaining);
      std::fill_n(Row + X, Taken, Left);
      X += Taken;
      Length -= Taken;
      Model.ChunkClass = std::min(Model.ChunkClass + 1, 31);
      if (X == Width) {
        return X;
      }
      continue;
    }
    int Rest = 0;
    for (int Place = kChunkBits[Model.ChunkClass] - 1; Place >= 0; --Place) {
      Rest = Rest << 1 | static_cast<int>(Coder.Bit(Model.Rest[Place], (Length >> Place & 1) != 0));
    }
    if (Rest >= Remaining) {
      throw EInvalidGraphic("a run goes past the end of its row");
    }
    std::fill_n(Row + X, Rest, Left);
    Model.ChunkClass = std::max(Model.ChunkClass - 1, 0);
    return X + Rest;
  }
}

// How much the colour changes around the pixel, in a few classes from none at all to edges: the
// choices are learnt apart for each, as smooth shading and grass blades next to it differ. Green
// alone tells nearly as well as all three channels, at a third of the work.
int ActivityAround(const TNeighbours& Near) {
  auto Distance = [](TPixel A, TPixel B) { return std::abs(Channel(A, 8) - Channel(B, 8)); };
  const int Sum = Distance(Near.Left, Near.AboveLeft) + Distance(Near.Above, Near.AboveLeft) +
                  Distance(Near.AboveRight, Near.Above) + Distance(Near.Left, Near.FarLeft);
  return Sum == 0 ? 0 : Sum < 2 ? 1 : Sum < 4 ? 2 : Sum < 8 ? 3 : Sum < 20 ? 4 : 5;
}

// Codes one pixel from its neighbours; Differs when it is known not to be the left one.
template <class TCoder>
TPixel CodePixel(TCoder& Coder, TModel& Model, const TNeighbours& Near, TPixel Pixel,
                 bool Differs) {
  const int Activity = ActivityAround(Near);
  const int Context =
      (Near.Above == Near.AboveLeft ? 1 : 0) | (Near.Left == Near.AboveLeft ? 2 : 0) |
      (Near.Above == Near.AboveRight ? 4 : 0) | (Near.FarLeft == Near.Left ? 8 : 0) | Activity << 4;
  if (!Differs && !Coder.Bit(Model.Same[0][Context], Pixel != Near.Left)) {
    return Near.Left;
  }
  if (Near.Above != Near.Left && !Coder.Bit(Model.Same[1][Context], Pixel != Near.Above)) {
    return Near.Above;
  }
  if (Near.AboveRight != Near.Left && Near.AboveRight != Near.Above &&
      !Coder.Bit(Model.Same[2][Context], Pixel != Near.AboveRight)) {
    return Near.AboveRight;
  }
  // Light and shade move the three channels together: blue and red are coded by how much more
  // or less than green they changed.
  const int Green = CodeChange(Coder, Model.Green[Activity], ChangeOf(Pixel, Near.Left, 8));
  const int Blue = CodeChange(Coder, Model.Blue[Activity][Rough(Green)],
                              Wrapped(ChangeOf(Pixel, Near.Left, 0) - Green));
  const int Red = CodeChange(Coder, Model.Red[Activity][Rough(Green) * 5 + Rough(Blue)],
                             Wrapped(ChangeOf(Pixel, Near.Left, 16) - Green));
  return Changed(Near.Left, 16, Red + Green) | Changed(Near.Left, 8, Green) |
         Changed(Near.Left, 0, Blue + Green);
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
      TNeighbours Near = Around(Row, Up, X, Width);
      bool Differs = false;
      if (Up != nullptr && X > 0 && Near.Flat()) {
        X = CodeRun(Coder, *Model, Row, X, Width, Near.Left);
        if (X == Width) {
          break;
        }
        Near = Around(Row, Up, X, Width);
        Differs = true;
      }
      Row[X] = CodePixel(Coder, *Model, Near, Row[X] & kColourBits, Differs);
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
