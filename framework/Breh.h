// A bank: to the framework, the point where a boat moors.
#pragma once

#include <cstdint>

#include "Classes.h"

class TPlatno;

class TBreh : public TObject {
 public:
  TBreh(std::int32_t X, std::int32_t Y) : FX(X), FY(Y) {}

  std::int32_t DajX() const { return FX; }
  std::int32_t DajY() const { return FY; }
  virtual void Nakresli(TPlatno* Platno);

 protected:
  std::int32_t FX;
  std::int32_t FY;
};
