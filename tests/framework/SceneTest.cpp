// The scene framework's base: the drawing surface's binding, the boat's route and steps, and
// the scene's ownership, mooring and drawing.
#include <gtest/gtest.h>

#include "BoardForm.h"
#include "SysUtils.h"
#include "TestForm.h"
#include "TestResources.h"
#include "VKK.h"

namespace {

struct TEmptyForm : TTestForm {
  explicit TEmptyForm(TComponent* Owner) : TTestForm(Owner, "object F: TTestForm\nend\n", {}) {}
};

// Banks and boats that count how many of them are alive and draw a dot where they stand.
int Alive = 0;

struct TCountedBreh : TBreh {
  TCountedBreh(std::int32_t X, std::int32_t Y) : TBreh(X, Y) { ++Alive; }
  ~TCountedBreh() override { --Alive; }
};

struct TCountedLodka : TLodka {
  using TLodka::FDx;
  using TLodka::FDy;
  using TLodka::FX;
  TCountedLodka(std::int32_t X, std::int32_t Y) : TLodka(X, Y) { ++Alive; }
  ~TCountedLodka() override { --Alive; }
  void Nakresli(TPlatno* Platno) override {
    Platno->DajPlatno()->Pen.Color = clRed;
    Platno->DajPlatno()->Rectangle(DajX(), DajY(), DajX() + 1, DajY() + 1);
  }
};

class SceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Application.InitializeHeadless();
    Alive = 0;
  }
  void TearDown() override { Application.InitializeHeadless(); }

  std::unique_ptr<TVKK> MakeScene(std::int32_t LavyX = 160, std::int32_t PravyX = 320) {
    auto Lodka = std::make_unique<TCountedLodka>(150, 75);
    Boat = Lodka.get();
    return std::make_unique<TVKK>(std::make_unique<TCountedBreh>(LavyX, 230),
                                  std::make_unique<TCountedBreh>(PravyX, 240), std::move(Lodka));
  }

  TCountedLodka* Boat = nullptr;
};

TEST(Boat, StepsAlongItsRouteAndStopsOnlyWhenRunningRight) {
  struct Case {
    std::int32_t FromX, FromY, ToX, ToY, Steps;
    std::vector<double> X;  // after each Posun
    double FinalDx, FinalDy;
  };
  const Case Cases[] = {
      {0, 0, 10, 0, 2, {5, 10, 10}, 0, 0},  // the second step stops the boat
      {10, 0, 0, 0, 2, {5, 0, -5}, -5, 0},  // to the left it never stops
      {7, 0, 7, 9, 3, {7, 7, 7, 7}, 0, 3},  // straight across it never stops
      {160, 230, 320, 240, 30, {160 + 16.0 / 3}, 16.0 / 3, 1.0 / 3},
  };
  for (const Case& C : Cases) {
    TBreh From(C.FromX, C.FromY);
    TBreh To(C.ToX, C.ToY);
    TCountedLodka Lodka(C.FromX, C.FromY);
    Lodka.NastavTrasu(&From, &To, C.Steps);
    EXPECT_EQ(Lodka.DajOdkial(), &From);
    EXPECT_EQ(Lodka.DajKam(), &To);
    EXPECT_DOUBLE_EQ(Lodka.FX, C.FromX) << "a route does not move the boat";
    for (double X : C.X) {
      Lodka.Posun();
      EXPECT_DOUBLE_EQ(Lodka.FX, X) << C.FromX << " to " << C.ToX;
    }
    EXPECT_DOUBLE_EQ(Lodka.FDx, C.FinalDx) << C.FromX << " to " << C.ToX;
    EXPECT_DOUBLE_EQ(Lodka.FDy, C.FinalDy) << C.FromX << " to " << C.ToX;
  }
}

TEST(Boat, RoundsItsPositionHalfToEven) {
  struct Case {
    double X;
    std::int32_t Rounded;
  };
  const Case Cases[] = {{2.5, 2},    {3.5, 4},  {-2.5, -2}, {-3.5, -4}, {2.4999, 2},
                        {2.5001, 3}, {-0.5, 0}, {0.5, 0},   {1.5, 2},   {7, 7}};
  for (const Case& C : Cases) {
    TBreh Origin(0, 0);
    TBreh Target(static_cast<std::int32_t>(C.X * 10000), 0);
    TLodka Lodka(0, 0);
    Lodka.NastavTrasu(&Origin, &Target, 10000);  // one step of exactly C.X
    Lodka.Posun();
    EXPECT_EQ(Lodka.DajX(), C.Rounded) << C.X;
  }
}

TEST_F(SceneTest, SurfaceBindsToTheMainWindowsFirstPictureControl) {
  TBoardForm* Form = nullptr;
  Application.CreateForm(Form);
  TPlatno Platno;
  EXPECT_EQ(Platno.DajPlatno(), &Form->Board()->Canvas());
  EXPECT_EQ(Platno.DajVysku(), 480);

  Application.InitializeHeadless();
  TEmptyForm* Empty = nullptr;
  Application.CreateForm(Empty);
  TPlatno Bare;
  EXPECT_EQ(Bare.DajPlatno(), nullptr);
  EXPECT_EQ(Bare.DajVysku(), 0);
}

TEST_F(SceneTest, OwnsItsBanksAndBoatAndFreesThemAlsoWhenItCannotBeBuilt) {
  TBoardForm* Form = nullptr;
  Application.CreateForm(Form);
  {
    auto Scene = MakeScene();
    EXPECT_EQ(Alive, 3);
    EXPECT_FALSE(Scene->JeKoniec());
    // The boat's one-step route runs from the left bank to the right one.
    EXPECT_EQ(Boat->DajOdkial(), Scene->DajLavyBreh());
    EXPECT_EQ(Boat->DajKam(), Scene->DajPravyBreh());
    EXPECT_DOUBLE_EQ(Boat->FDx, 160);
    EXPECT_DOUBLE_EQ(Boat->FDy, 10);
  }
  EXPECT_EQ(Alive, 0);

  TWithoutResources Without({"pozadie"});
  EXPECT_THROW(MakeScene(), EResNotFound);
  EXPECT_EQ(Alive, 0);
}

TEST_F(SceneTest, DrawsTheBackgroundAtOneOneAndTheBoatWhereItStands) {
  TBoardForm* Form = nullptr;
  Application.CreateForm(Form);
  auto Scene = MakeScene();
  TBitmap Pozadie;
  Pozadie.LoadFromResourceName(HInstance, "pozadie");
  TCanvas& Board = Form->Board()->Canvas();
  Scene->Nakresli();
  EXPECT_EQ(Board.Pixel(150, 75), clRed) << "before any mooring, where it was built";
  EXPECT_EQ(Board.Pixel(1, 1), Pozadie.Canvas().Pixel(0, 0));
  EXPECT_EQ(Board.Pixel(639, 479), Pozadie.Canvas().Pixel(638, 478));
  EXPECT_EQ(Board.Pixel(0, 0), clWhite) << "the first row and column stay as they were";

  TCountedBreh Elsewhere(400, 100);  // not one of the scene's banks
  Scene->PresunLodku(&Elsewhere);
  EXPECT_EQ(Scene->DajLodku()->DajX(), 400);
  EXPECT_EQ(Board.Pixel(400, 100), clRed);
  EXPECT_EQ(Board.Pixel(150, 75), Pozadie.Canvas().Pixel(149, 74));
  EXPECT_EQ(Boat->DajKam(), Scene->DajPravyBreh()) << "mooring keeps the route";
}

}  // namespace
