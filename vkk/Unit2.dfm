object Form2: TForm2
  Left = 0
  Top = 0
  BorderIcons = [biSystemMenu]
  BorderStyle = bsSingle
  Caption = 'VLK, KOZA A KAPUSTA'
  ClientHeight = 479
  ClientWidth = 639
  Color = clBtnFace
  Font.Charset = DEFAULT_CHARSET
  Font.Color = clWindowText
  Font.Height = -11
  Font.Name = 'Tahoma'
  Font.Style = []
  Icon = MAINICON
  OnActivate = FormActivate
  OnClose = FormClose
  PixelsPerInch = 96
  object Image1: TImage
    Left = -1
    Top = -1
    Width = 640
    Height = 480
  end
  object Timer1: TTimer
    Enabled = False
    Interval = 50
  end
  object LodkaL: TImage
    Width = 91
    Height = 41
    OnClick = PlavLClick
  end
  object LodkaR: TImage
    Width = 91
    Height = 41
    OnClick = PlavRClick
  end
  object NakladL: TImage
    Visible = False
    OnClick = VylodLClick
  end
  object NakladR: TImage
    Visible = False
    OnClick = VylodRClick
  end
  object VlkL: TImage
    Tag = 1
    Visible = False
    OnClick = NalodLClick
  end
  object KozaL: TImage
    Tag = 2
    Visible = False
    OnClick = NalodLClick
  end
  object KapustaL: TImage
    Tag = 3
    Visible = False
    OnClick = NalodLClick
  end
  object VlkR: TImage
    Tag = 1
    OnClick = NalodRClick
  end
  object KozaR: TImage
    Tag = 2
    OnClick = NalodRClick
  end
  object KapustaR: TImage
    Tag = 3
    OnClick = NalodRClick
  end
  object KotvaL: TImage
    Left = 100
    Top = 244
    Width = 50
    Height = 40
    AutoSize = True
    Transparent = True
    Picture = KOTVA
    OnClick = PlavLClick
  end
  object KotvaR: TImage
    Left = 416
    Top = 236
    Width = 50
    Height = 40
    AutoSize = True
    Transparent = True
    Picture = KOTVA
    OnClick = PlavRClick
  end
  object ZnovuImage: TImage
    Left = 560
    Top = 436
    Width = 66
    Height = 33
    AutoSize = True
    Transparent = True
    Picture = ZNOVU
    OnClick = ZnovuImageClick
  end
end
