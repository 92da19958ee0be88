// Reading window descriptions: what a good one sets, and how a faulty one is refused.
#include <gtest/gtest.h>

#include "SysUtils.h"
#include "TestForm.h"

namespace {

class FormReaderTest : public ::testing::Test {
 protected:
  void SetUp() override { Application.InitializeHeadless(); }
  void TearDown() override { Application.InitializeHeadless(); }

  TTestForm* Read(std::string_view Text, const std::vector<std::string>& Images = {"Image1"},
                  const std::vector<std::string>& Timers = {}) {
    return Application.CreateComponent<TTestForm>(Text, Images, Timers);
  }
};

TEST_F(FormReaderTest, GoodDescriptionSetsTheFormAndItsControls) {
  TTestForm* Form = Read(R"(object Form1: TTestForm
  Left = 0
  Top = 0
  BorderIcons = [biSystemMenu]
  BorderStyle = bsSingle
  Caption = 'ĽUDOŽRÚTI A ''MISIONÁRI'''
  ClientHeight = 448
  ClientWidth = 634
  Color = clBtnFace
  Font.Charset = DEFAULT_CHARSET
  Font.Color = clWindowText
  Font.Height = -11
  Font.Name = 'Tahoma'
  Font.Style = []
  Icon = MAINICON
  OnActivate = Activated
  OnClose = Closing
  PixelsPerInch = 96
  object Image1: TImage
    Left = -1
    Top = -1
    Width = 640
    Height = 480
  end
  object Anchor: TImage
    Left = 144
    Top = 256
    Width = 10
    Height = 10
    Tag = 4
    Visible = False
    AutoSize = True
    Transparent = True
    Picture = KOTVA
    OnClick = Clicked
  end
  object Timer1: TTimer
    Enabled = False
    Interval = 50
    OnTimer = Tick
  end
end
)",
                         {"Image1", "Anchor"}, {"Timer1"});
  EXPECT_EQ(Form->Name(), "Form1");
  EXPECT_EQ(Form->Caption(), "ĽUDOŽRÚTI A 'MISIONÁRI'");
  EXPECT_EQ(Form->ClientWidth(), 634);
  EXPECT_EQ(Form->ClientHeight(), 448);
  EXPECT_EQ(Form->BorderStyle(), bsSingle);
  EXPECT_EQ(Form->Font.Name, "Tahoma");
  ASSERT_NE(Form->Icon(), nullptr);
  EXPECT_EQ(Form->Icon()->Width(), 32);
  ASSERT_EQ(Form->ComponentCount(), 3);
  EXPECT_EQ(Form->Components(0), Form->Images["Image1"]);
  EXPECT_EQ(Form->Components(2), Form->Timers["Timer1"]);

  TImage* Anchor = Form->Images["Anchor"];
  EXPECT_EQ(Anchor->Name(), "Anchor");
  EXPECT_EQ(Anchor->Left(), 144);
  EXPECT_EQ(Anchor->Tag(), 4);
  EXPECT_FALSE(Anchor->Visible());
  EXPECT_EQ(Anchor->Width(), 50);  // sized to its picture
  EXPECT_EQ(Anchor->Height(), 40);
  EXPECT_TRUE(Anchor->Picture().Graphic()->Transparent());
  Anchor->OnClick(Anchor);
  EXPECT_EQ(Form->Timers["Timer1"]->Interval(), 50u);
  EXPECT_FALSE(Form->Timers["Timer1"]->Enabled());

  Application.Activate(Form);
  Form->Close();
  EXPECT_EQ(Form->Log, (std::vector<std::string>{"Anchor", "activated", "closing"}));
}

TEST_F(FormReaderTest, FaultsAreRefusedWithTheirLineAndName) {
  struct Case {
    const char* Text;
    const char* Message;
  };
  const Case Cases[] = {
      {"object F: TTestForm\n  object Image1: TButton\n  end\nend",
       "line 2: unknown class 'TButton'"},
      {"object F: TTestForm\n  object Image1: TImage\n    Lefty = 1\n  end\nend",
       "line 3: unknown property 'Lefty' of TImage"},
      {"object F: TTestForm\n  Colour = clRed\n  object Image1: TImage\n  end\nend",
       "line 2: unknown property 'Colour' of TTestForm"},
      {"object F: TTestForm\n  object Image2: TImage\n  end\nend",
       "line 2: 'Image2' is not a field of TTestForm"},
      {"object F: TTestForm\n  object Image1: TImage\n    OnClick = Missing\n  end\nend",
       "line 3: unknown handler 'Missing'"},
      {"object F: TTestForm\n  OnClose = Clicked\n  object Image1: TImage\n  end\nend",
       "line 2: unknown close handler 'Clicked'"},
      {"object F: TTestForm\n  object Image1: TImage\n    Left 5\n  end\nend",
       "line 3: malformed line"},
      {"object F: TTestForm\n  object Image1: TImage\n    Left = 5x\n  end\nend",
       "line 3: malformed value of property 'Left'"},
      {"object F: TTestForm\n  object Image1: TImage\n    Left = 99999999999\n  end\nend",
       "line 3: malformed value of property 'Left'"},
      {"object F: TTestForm\n  object Image1: TImage\n    Left = 'five'\n  end\nend",
       "line 3: property 'Left' needs a whole number"},
      {"object F: TTestForm\n  object Image1: TImage\n    Width = -5\n  end\nend",
       "line 3: property 'Width' must lie between 0 and 8192"},
      {"object F: TTestForm\n  Caption = 'open\n  object Image1: TImage\n  end\nend",
       "line 2: malformed value of property 'Caption'"},
      {"object F: TTestForm\n  object Image1: TImage\n    Visible = Yes\n  end\nend",
       "line 3: unknown value of property 'Visible'"},
      {"object F: TForm2\n  object Image1: TImage\n  end\nend",
       "line 1: the form object is a 'TForm2', not a 'TTestForm'"},
      {"object F: TTestForm\n  object Image1: TImage\n  end\n", "line 4: 'end' missing"},
      {"object F: TTestForm\nend", "line 2: field 'Image1' is not in the description"},
      {"object F: TTestForm\n  object Image1: TImage\n  end\n  object Image1: TImage\n  end\nend",
       "line 4: 'Image1' appears twice"},
      {"object F: TTestForm\n  object Image1: TTimer\n  end\nend",
       "line 2: field 'Image1' is a TImage, not a TTimer"},
      {"object F: TTestForm\n  object Image1: TImage\n    object X: TImage\n",
       "line 3: an object inside"},
      {"object F: TTestForm\n  object Image1: TImage\n  end\nend\nobject G: TTestForm",
       "line 5: text after the form's last 'end'"},
      {"Caption = 'x'", "line 1: property 'Caption' outside an object"},
      {"end", "line 1: 'end' without an object"},
      {"", "line 1: no form object"},
      {"object F: TTestForm\n  PixelsPerInch = 120\n", "line 2: only a layout at 96"},
  };
  for (const Case& C : Cases) {
    try {
      Read(C.Text);
      ADD_FAILURE() << "accepted: " << C.Text;
    } catch (const EReadError& Error) {
      EXPECT_NE(std::string(Error.what()).find(C.Message), std::string::npos)
          << Error.what() << "\nexpected: " << C.Message;
      EXPECT_EQ(std::string(Error.what()).rfind("test form line ", 0), 0u) << Error.what();
    }
  }
  EXPECT_EQ(Application.ComponentCount(), 0);  // no half-built form was kept
}

TEST_F(FormReaderTest, MissingPictureResourceIsTheResourceError) {
  EXPECT_THROW(
      Read("object F: TTestForm\n  object Image1: TImage\n    Picture = NOSUCH\n  end\nend"),
      EResNotFound);
}

}  // namespace
