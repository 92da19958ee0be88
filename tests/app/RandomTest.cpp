// Thousands of random clicks, restarts and undos from fixed seeds; after each click the game
// must keep its invariants. A failure names its seed and the click that broke it.
#include <cstdio>
#include <random>
#include <sstream>

#include "WindowFixture.h"
#include "headless/HeadlessDriver.h"
#include "headless/HeadlessPlatform.h"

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

  // Plays Steps random actions from Seed, checking the invariants after each; with
  // CheckWindow, keys among them, and also that the window, given only what changed, shows the
  // full composition.
  void Play(unsigned Seed, int Steps, bool CheckWindow = false);
};

// The first point where the window's pixels differ from the form's full composition.
std::string WindowFault() {
  Form1->Present();
  const TPixels& Shown = dynamic_cast<THeadlessWindow*>(Form1->Window())->Shown();
  auto Composed = Form1->ClientImage();
  for (int Y = 0; Y < Composed->Height(); ++Y) {
    for (int X = 0; X < Composed->Width(); ++X) {
      if (Shown.At(X, Y) != Composed->Pixels().At(X, Y)) {
        return "the window shows a stale pixel at (" + std::to_string(X) + ", " +
               std::to_string(Y) + ")";
      }
    }
  }
  return "";
}

void RandomClicksTest::Play(unsigned Seed, int Steps, bool CheckWindow) {
  if (CheckWindow) {
    Form1->Show();
  }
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
    if (CheckWindow && Choice >= 94) {
      // The keyboard too, whose focus outline comes and goes with only changed parts shown.
      static const TKeyStroke kKeys[] = {{TKey::Tab},
                                         {TKey::Tab, 0, true},
                                         {TKey::Left},
                                         {TKey::Right},
                                         {TKey::Up},
                                         {TKey::Down},
                                         {TKey::Enter},
                                         {TKey::Space},
                                         {TKey::Backspace},
                                         {TKey::Character, U'1'},
                                         {TKey::Character, U'2', true},
                                         {TKey::Character, U'3'}};
      const TKeyStroke& Stroke =
          kKeys[std::uniform_int_distribution<std::size_t>(0, std::size(kKeys) - 1)(Random)];
      What << "key " << static_cast<int>(Stroke.Key) << " '" << static_cast<char>(Stroke.Character)
           << "'" << (Stroke.Shift ? " with Shift" : "");
      HeadlessDriver::PressKey(Form1, Stroke);
    } else if (Choice < 15) {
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
    std::string Fault = InvariantFault() + StripFault() + (CheckWindow ? WindowFault() : "");
    ASSERT_EQ(Fault, "") << "seed " << Seed << ", step " << Step << ", " << What.str();
    ASSERT_TRUE(HeadlessDriver::ShownErrors().empty())
        << "seed " << Seed << ", step " << Step << ", " << What.str() << ": "
        << HeadlessDriver::ShownErrors()[0];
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

// The window is given only the rectangles that changed, composed only where something was
// drawn; after every click it must still show exactly what a full composition shows.
using WindowPixelsTest = RandomClicksTest;
TEST_F(WindowPixelsTest, WindowShowsTheFullCompositionAfterEveryClick) {
  Play(7, 2000, true);
}

// A long soak; in the sanitized build the leak checker then also checks everything was freed.
using SoakTest = RandomClicksTest;
TEST_F(SoakTest, HundredThousandClicks) {
  Play(2026, 100000);
}

}  // namespace
