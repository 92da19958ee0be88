// Composition of a form's client area, clicks on its controls and errors in its handlers.
#include <gtest/gtest.h>

#include <functional>

#include "SysUtils.h"
#include "TestBitmaps.h"
#include "TestForm.h"
#include "headless/HeadlessDriver.h"
#include "headless/HeadlessPlatform.h"

namespace {

constexpr TColor kRed = RGB(255, 0, 0);
constexpr TColor kGreen = RGB(0, 255, 0);

// Four overlapping controls: Low at (0,0)-(9,9); High at (5,5)-(14,14), listed later; Hidden
// over both; Mute, without a handler, at (12,0)-(19,19).
constexpr const char* kOverlaps = R"(object F: TTestForm
  ClientWidth = 20
  ClientHeight = 20
  object Low: TImage
    Width = 10
    Height = 10
    OnClick = Clicked
  end
  object High: TImage
    Left = 5
    Top = 5
    Width = 10
    Height = 10
    OnClick = Clicked
  end
  object Hidden: TImage
    Width = 20
    Height = 20
    Visible = False
    OnClick = Clicked
  end
  object Mute: TImage
    Left = 12
    Width = 8
    Height = 20
  end
end
)";

class FormTest : public ::testing::Test {
 protected:
  void SetUp() override { Application.InitializeHeadless(); }
  void TearDown() override { Application.InitializeHeadless(); }

  // Shown, so that what the tests play reaches it through its window.
  TTestForm* Overlaps() {
    auto* Form = Application.CreateComponent<TTestForm>(
        kOverlaps, std::vector<std::string>{"Low", "High", "Hidden", "Mute"});
    Form->Show();
    return Form;
  }
};

TEST_F(FormTest, ClickReachesTheVisibleControlListedLast) {
  TTestForm* Form = Overlaps();
  struct Case {
    int X, Y;
    const char* Receiver;  // "" when nothing gets the click
  };
  const Case Cases[] = {{2, 2, "Low"},    {7, 7, "High"}, {9, 9, "High"},
                        {11, 14, "High"}, {14, 14, ""},   {4, 9, "Low"},
                        {19, 19, ""},     {-1, 0, ""},    {10, 2, ""}};
  for (const Case& C : Cases) {
    Form->Log.clear();
    HeadlessDriver::Click(Form, C.X, C.Y);
    std::vector<std::string> Expected;
    if (*C.Receiver != '\0') {
      Expected.push_back(C.Receiver);
    }
    EXPECT_EQ(Form->Log, Expected) << "click at " << C.X << ", " << C.Y;
  }
  Form->Images["High"]->Hide();
  Form->Log.clear();
  HeadlessDriver::Click(Form, 7, 7);
  EXPECT_EQ(Form->Log, std::vector<std::string>{"Low"});  // the click falls through
  Form->Images["Hidden"]->Show();
  Form->Log.clear();
  HeadlessDriver::Click(Form, 7, 7);
  EXPECT_EQ(Form->Log, std::vector<std::string>{"Hidden"});
}

TEST_F(FormTest, PressAndReleaseOnDifferentControlsIsNoClick) {
  TTestForm* Form = Overlaps();
  Form->MouseDown(2, 2);
  Form->MouseUp(7, 7);
  Form->MouseDown(7, 7);
  Form->Images["High"]->Hide();
  Form->MouseUp(7, 7);
  EXPECT_TRUE(Form->Log.empty());
  Form->MouseDown(2, 2);
  Form->MouseUp(3, 3);
  EXPECT_EQ(Form->Log, std::vector<std::string>{"Low"});
}

TEST_F(FormTest, TheUsersInputIsToldBeforeItIsHandledAndTheProgramsOwnClicksAreNot) {
  TTestForm* Form = Overlaps();
  Form->OnInput = [Form](TObject*) { Form->Log.push_back("input"); };
  HeadlessDriver::Click(Form, 2, 2);
  HeadlessDriver::PressKey(Form, {TKey::Tab});
  HeadlessDriver::PressKey(Form, {TKey::Enter});
  HeadlessDriver::Invoke(Form, "High");
  EXPECT_EQ(Form->Log,
            (std::vector<std::string>{"input", "Low", "input", "input", "Low", "input", "High"}));
  Form->Log.clear();
  Form->ClickControl(Form->Images["Low"]);
  EXPECT_EQ(Form->Log, std::vector<std::string>{"Low"});
}

// The application finds the form by the window that an event comes from, as a backend gives it.
TEST_F(FormTest, WhatIsPlayedReachesTheFormOfItsWindowAndNoOther) {
  TTestForm* First = Overlaps();
  TTestForm* Second = Overlaps();
  HeadlessDriver::Click(Second, 2, 2);
  HeadlessDriver::PressKey(Second, {TKey::Tab});
  HeadlessDriver::PressKey(Second, {TKey::Enter});
  HeadlessDriver::Focus(Second, "High");
  HeadlessDriver::Invoke(Second, "High");
  EXPECT_TRUE(First->Log.empty());
  EXPECT_EQ(Second->Log, (std::vector<std::string>{"Low", "Low", "High"}));
  EXPECT_EQ(Second->Focused(), Second->Images["High"]);
  TTestForm* Unshown = Application.CreateComponent<TTestForm>(
      kOverlaps, std::vector<std::string>{"Low", "High", "Hidden", "Mute"});
  EXPECT_THROW(HeadlessDriver::Click(Unshown, 2, 2), Exception);
  EXPECT_TRUE(Unshown->Log.empty());
}

TEST_F(FormTest, ErrorInAHandlerIsShownAndTheNextEventIsHandled) {
  TTestForm* Form =
      Application.CreateComponent<TTestForm>(R"(object F: TTestForm
  object Bomb: TImage
    Width = 5
    Height = 5
    OnClick = Boom
  end
  object Fine: TImage
    Left = 5
    Width = 5
    Height = 5
    OnClick = Clicked
  end
end
)",
                                             std::vector<std::string>{"Bomb", "Fine"});
  Form->Show();
  HeadlessDriver::Click(Form, 1, 1);
  HeadlessDriver::Click(Form, 6, 1);
  EXPECT_EQ(HeadlessDriver::ShownErrors(), std::vector<std::string>{"boom"});
  EXPECT_EQ(Form->Log, std::vector<std::string>{"Fine"});
}

// A 6 x 4 client area: a 4 x 4 opaque picture at (-1, -1), a transparent 2 x 2 picture whose
// key colour is green at (3, 1), and a picture-less image over everything.
TEST_F(FormTest, CompositionPaintsTheBackgroundThenTheVisibleControlsInOrderClipped) {
  TTestForm* Form = Application.CreateComponent<TTestForm>(
      R"(object F: TTestForm
  ClientWidth = 6
  ClientHeight = 4
  object Board: TImage
    Left = -1
    Top = -1
    Width = 4
    Height = 4
  end
  object Sprite: TImage
    Left = 3
    Top = 1
    Width = 2
    Height = 2
    Transparent = True
  end
  object Hotspot: TImage
    Width = 6
    Height = 4
  end
end
)",
      std::vector<std::string>{"Board", "Sprite", "Hotspot"});
  TCanvas& Board = Form->Images["Board"]->Canvas();
  EXPECT_EQ(Form->Images["Board"]->Picture().Graphic()->Width(), 4);  // its own size
  Board.Brush.Color = kRed;
  Board.Pen.Color = kRed;
  Board.Rectangle(0, 0, 4, 4);
  Board.Pen.Color = clBlack;
  Board.Rectangle(1, 1, 2, 2);  // board pixel (1, 1) is black: client (0, 0)
  Form->Images["Sprite"]->Picture().SetGraphic(MakeBitmap(2, 2, {clBlack, kGreen, kGreen, kGreen}));

  constexpr TColor F = clBtnFace, R = kRed, K = clBlack;
  const std::vector<TColor> Expected = {K, R, R, F, F, F,  //
                                        R, R, R, K, F, F,  //
                                        R, R, R, F, F, F,  //
                                        F, F, F, F, F, F};
  std::vector<TColor> Seen;
  for (int Y = 0; Y < 4; ++Y) {
    for (int X = 0; X < 6; ++X) {
      Seen.push_back(Form->ClientPixel(X, Y));
    }
  }
  EXPECT_EQ(Seen, Expected);
  Form->Images["Board"]->Hide();
  EXPECT_EQ(Form->ClientPixel(0, 0), clBtnFace);
}

TEST_F(FormTest, PresentingPutsOnlyWhatChangedOnTheScreenAndAllAfterAnExposure) {
  TTestForm* Form = Overlaps();
  auto& Platform = dynamic_cast<THeadlessPlatform&>(Application.Platform());
  Form->Images["Low"]->Picture().SetGraphic(SolidBitmap(10, 10, kRed));
  Form->Show();
  Form->Present();
  EXPECT_EQ(Platform.LastPresented(), (std::vector<TRect>{{0, 0, 20, 20}}));
  Form->Images["Low"]->SetLeft(1);  // its column 0 shows the form again, column 10 red
  Form->Present();
  EXPECT_EQ(Platform.LastPresented(), (std::vector<TRect>{{0, 0, 11, 10}}));
  Form->Expose();
  Form->Present();
  EXPECT_EQ(Platform.LastPresented(), (std::vector<TRect>{{0, 0, 20, 20}}));
  // The picture read back is always the whole composition.
  EXPECT_EQ(Form->ClientPixel(10, 5), kRed);
  EXPECT_EQ(Form->ClientPixel(0, 5), clBtnFace);
}

TEST_F(FormTest, ALargeWindowIsComposedAndPutInSmallStripsThatTogetherCoverIt) {
  TTestForm* Form = Overlaps();
  auto& Platform = dynamic_cast<THeadlessPlatform&>(Application.Platform());
  Form->Images["High"]->Picture().SetGraphic(SolidBitmap(10, 10, kRed));
  Form->SetClientWidth(1000);
  Form->SetClientHeight(150);
  Form->Show();
  Form->Present();
  int Covered = 0;
  for (const TRect& Strip : Platform.LastPresented()) {
    EXPECT_LE(Strip.Width * Strip.Height, 1 << 14);
    EXPECT_EQ(Strip.Y, Covered / 1000);
    Covered += Strip.Width * Strip.Height;
  }
  EXPECT_EQ(Covered, 1000 * 150);
  const TPixels& Shown = dynamic_cast<THeadlessWindow*>(Form->Window())->Shown();
  const auto Composed = Form->ClientImage();
  int Differing = 0;
  for (int Y = 0; Y < 150; ++Y) {
    for (int X = 0; X < 1000; ++X) {
      Differing += Shown.At(X, Y) != Composed->Pixels().At(X, Y) ? 1 : 0;
    }
  }
  EXPECT_EQ(Differing, 0);
  EXPECT_EQ(Shown.At(7, 7), PixelOf(kRed));
}

TEST_F(FormTest, ClosingTheMainFormEndsTheLoopUnlessTheHandlerKeepsItOpen) {
  struct TKeepOpenForm : TTestForm {
    explicit TKeepOpenForm(TComponent* Owner)
        : TTestForm(Owner, "object F: TTestForm\n  OnClose = KeepOpen\nend\n", {}) {}
  };
  struct TClosingForm : TTestForm {
    explicit TClosingForm(TComponent* Owner)
        : TTestForm(Owner, "object F: TTestForm\n  OnClose = Closing\nend\n", {}) {}
  };
  TKeepOpenForm* Stubborn = nullptr;
  Application.CreateForm(Stubborn);
  ASSERT_EQ(Application.MainForm(), Stubborn);
  Stubborn->Close();
  EXPECT_FALSE(Application.Terminated());

  Application.InitializeHeadless();
  TClosingForm* Form = nullptr;
  Application.CreateForm(Form);
  Form->Close();
  EXPECT_TRUE(Application.Terminated());
  EXPECT_EQ(Form->Log, std::vector<std::string>{"closing"});
}

TEST_F(FormTest, AFormThatCannotBeBuiltLeavesNoMainFormAndAFailingExitCode) {
  struct TBrokenForm : TTestForm {
    explicit TBrokenForm(TComponent* Owner) : TTestForm(Owner, "object F: TOther\nend\n", {}) {}
  };
  TBrokenForm* Form = nullptr;
  Application.CreateForm(Form);
  EXPECT_EQ(Form, nullptr);
  EXPECT_EQ(Application.MainForm(), nullptr);
  EXPECT_EQ(Application.ExitCode(), 1);
  ASSERT_EQ(HeadlessDriver::ShownErrors().size(), 1u);
  EXPECT_NE(HeadlessDriver::ShownErrors()[0].find("TOther"), std::string::npos);
}

TEST_F(FormTest, WindowGivenOnlyWhatChangedShowsTheFullCompositionAfterEachChange) {
  TTestForm* Form = Overlaps();
  TImage* Low = Form->Images["Low"];
  TImage* High = Form->Images["High"];
  TImage* Hidden = Form->Images["Hidden"];
  Low->Picture().SetGraphic(SolidBitmap(10, 10, kRed));
  High->Picture().SetGraphic(MakeBitmap(2, 2, {kGreen, clWhite, clWhite, kGreen}));
  Hidden->Picture().SetGraphic(SolidBitmap(20, 20, clBlack));
  Form->Show();
  Form->Present();
  struct Case {
    const char* What;
    std::function<void()> Change;
  };
  const Case Cases[] = {
      {"Tab outlines the lower control", [&] { HeadlessDriver::PressKey(Form, {TKey::Tab}); }},
      {"the focused control moves, and its outline with it", [&] { Low->SetLeft(1); }},
      {"the upper control moves", [&] { High->SetLeft(8); }},
      {"it moves down", [&] { High->SetTop(1); }},
      {"it becomes transparent", [&] { High->SetTransparent(true); }},
      {"the lower one shrinks", [&] { Low->SetWidth(4); }},
      {"the lower one is drawn on", [&] { Low->Canvas().Rectangle(1, 1, 3, 6); }},
      {"a hidden one is drawn on", [&] { Hidden->Canvas().Rectangle(0, 0, 20, 20); }},
      {"it is shown", [&] { Hidden->Show(); }},
      {"and hidden again", [&] { Hidden->Hide(); }},
      {"the upper one is hidden", [&] { High->Hide(); }},
      {"the lower one gets a smaller picture",
       [&] { Low->Picture().SetGraphic(SolidBitmap(3, 3, kGreen)); }},
      {"the form changes colour", [&] { Form->SetColor(kGreen); }},
      {"the focused control is hidden and its focus passes on", [&] { Low->Hide(); }},
      {"a press takes the focus away", [&] { HeadlessDriver::Click(Form, 19, 19); }},
  };
  for (const Case& C : Cases) {
    SCOPED_TRACE(C.What);
    C.Change();
    Form->Present();
    const TPixels& Shown = dynamic_cast<THeadlessWindow*>(Form->Window())->Shown();
    auto Composed = Form->ClientImage();
    for (int Y = 0; Y < 20; ++Y) {
      for (int X = 0; X < 20; ++X) {
        ASSERT_EQ(Shown.At(X, Y), Composed->Pixels().At(X, Y)) << "at " << X << ", " << Y;
      }
    }
  }
}

}  // namespace
