// Thousands of random clicks, restarts and undos from fixed seeds; after each click the game
// must keep its invariants. A failure names its seed and the click that broke it.
#include <cstdio>
#include <random>
#include <sstream>

#include "WindowFixture.h"

namespace {

class RandomClicksTest : public WindowTest, public ::testing::WithParamInterface<unsigned> {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    for (int I = 0; I < 5; ++I) {
      Karticky[I].LoadFromResourceName(HInstance, "karticka" + std::to_string(I));
    }
    Pozadie.LoadFromResourceName(HInstance, "pozadie");
  }

  // The strip shows a card at each counted crossing's place and grass at the places after.
  std::string StripFault() {
    TCanvas& Board = Form1->Image1->Canvas();
    const int Count = Hra->DajPocetPrevozov();
    if (Count > 21) {
      return std::to_string(Count) + " crossings counted";
    }
    for (int J = 0; J < 21; ++J) {
      TColor Corner = Board.Pixel(25 * J + 10, 400);
      bool Card = false;
      for (TBitmap& Karticka : Karticky) {
        Card = Card || Corner == Karticka.Canvas().Pixel(0, 0);
      }
      bool Grass = Corner == Pozadie.Canvas().Pixel(25 * J + 9, 399);
      if (J < Count ? !Card : !Grass) {
        return "place " + std::to_string(J) + " of the strip is wrong with " +
               std::to_string(Count) + " crossings";
      }
    }
    return "";
  }

  TBitmap Karticky[5];
  TBitmap Pozadie;

  // Plays Steps random actions from Seed, checking the invariants after each.
  void Play(unsigned Seed, int Steps);
};

void RandomClicksTest::Play(unsigned Seed, int Steps) {
  std::mt19937 Random(Seed);
  std::vector<TImage*> Controls;
  for (int I = 1; I < Form1->ComponentCount(); ++I) {
    Controls.push_back(dynamic_cast<TImage*>(Form1->Components(I)));
  }
  int Restarts = 0, Crossings = 0;
  for (int Step = 0; Step < Steps; ++Step) {
    std::ostringstream What;
    int Choice = std::uniform_int_distribution<int>(0, 99)(Random);
    // A player who has lost mostly takes the last crossing back, so games go on for long.
    if (Hra->JeKoniec() && Choice < 90) {
      Choice = Hra->DajPocetPrevozov() > 0 ? 17 : 15;
    }
    if (Choice < 15) {
      int X = std::uniform_int_distribution<int>(0, 633)(Random);
      int Y = std::uniform_int_distribution<int>(0, 447)(Random);
      What << "click at " << X << ", " << Y;
      ClickAt(X, Y);
    } else if (Choice < 16) {
      What << "restart";
      Click(Form1->ZnovuImage);
      ++Restarts;
    } else if (Choice < 19) {
      What << "undo";
      Click(Form1->UndoImage);
    } else {
      std::vector<TImage*> Visible;
      for (TImage* Control : Controls) {
        if (Control->Visible() && Control != Form1->ZnovuImage && Control != Form1->UndoImage) {
          Visible.push_back(Control);
        }
      }
      TImage* Control =
          Visible[std::uniform_int_distribution<std::size_t>(0, Visible.size() - 1)(Random)];
      What << "click on " << Control->Name();
      Click(Control);
    }
    Crossings = std::max(Crossings, Hra->DajPocetPrevozov());
    std::string Fault = InvariantFault() + StripFault();
    ASSERT_EQ(Fault, "") << "seed " << Seed << ", step " << Step << ", " << What.str();
    ASSERT_TRUE(Application.ShownErrors().empty())
        << "seed " << Seed << ", step " << Step << ", " << What.str() << ": "
        << Application.ShownErrors()[0];
  }
  RecordProperty("clicks", Steps);
  RecordProperty("restarts", Restarts);
  RecordProperty("most_crossings", Crossings);
  std::printf("seed %u: %d clicks, %d restarts, at most %d crossings, no invariant broken\n", Seed,
              Steps, Restarts, Crossings);
  EXPECT_GT(Crossings, 5) << "the clicks should reach past the first few crossings";
}

TEST_P(RandomClicksTest, KeepEveryInvariant) {
  Play(GetParam(), 5000);
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomClicksTest, ::testing::Values(1u, 2u, 3u, 4u, 5u, 6u));

// A long soak; in the sanitized build the leak checker then also checks everything was freed.
using SoakTest = RandomClicksTest;
TEST_F(SoakTest, HundredThousandClicks) {
  Play(2026, 100000);
}

}  // namespace
