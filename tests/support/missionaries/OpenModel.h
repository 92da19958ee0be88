// The missionaries banks and boat with their crew sets open to tests.
#pragma once

#include "MisionariBreh.h"
#include "MisionariLodka.h"

struct TOpenBreh : TMisionariBreh {
  using TMisionariBreh::FLudozruti;
  using TMisionariBreh::FMisionari;
  using TMisionariBreh::TMisionariBreh;
};

struct TOpenLodka : TMisionariLodka {
  using TMisionariLodka::FLudozruti;
  using TMisionariLodka::FMisionari;
  using TMisionariLodka::TMisionariLodka;
};
