// The cargo of the wolf, goat and cabbage variant: a piece that draws its own picture. Banks
// and boats tell the three kinds apart by class and never own a piece; whoever makes the
// pieces frees them, after the scene that shows them.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "Graphics.h"

class TPlatno;

class TNaklad : public TObject {
 public:
  // Draws the picture, transparent, with its top-left corner at the board point (X, Y).
  virtual void Nakresli(TPlatno* Platno, std::int32_t X, std::int32_t Y);

 protected:
  // Loads the picture named Obrazok from the program's resources; raises EResNotFound when
  // it is missing.
  explicit TNaklad(std::string_view Obrazok);

 private:
  std::unique_ptr<TBitmap> FObrazok;
};

// The wolf, picture VLK.
class TVlk : public TNaklad {
 public:
  TVlk() : TNaklad("vlk") {}
};

// The goat, picture KOZA.
class TKoza : public TNaklad {
 public:
  TKoza() : TNaklad("koza") {}
};

// The cabbage, picture KAPUSTA.
class TKapusta : public TNaklad {
 public:
  TKapusta() : TNaklad("kapusta") {}
};
