object Form1: TForm1
  Left = 0
  Top = 0
  BorderIcons = [biSystemMenu]
  BorderStyle = bsSingle
  Caption = 'ĽUDOŽRÚTI A MISIONÁRI'
  ClientHeight = 448
  ClientWidth = 634
  Color = clBtnFace
  Font.Charset = DEFAULT_CHARSET
  Font.Color = clWindowText
  Font.Height = -11
  Font.Name = 'Tahoma'
  Font.Style = []
  Icon = MAINICON
  OnActivate = Button1Click
  OnClose = FormClose
  PixelsPerInch = 96
  object Image1: TImage
    Left = -1
    Top = -1
    Width = 640
    Height = 480
  end
  object M3L: TImage
    Tag = 4
    Left = 152
    Top = 224
    Width = 36
    Height = 76
    OnClick = Button2Click
  end
  object M2L: TImage
    Tag = 2
    Left = 144
    Top = 216
    Width = 36
    Height = 76
    OnClick = Button2Click
  end
  object M1L: TImage
    Tag = 1
    Left = 136
    Top = 208
    Width = 36
    Height = 76
    OnClick = Button2Click
  end
  object M1R: TImage
    Tag = 1
    Left = 344
    Top = 64
    Width = 36
    Height = 76
    Visible = False
    OnClick = Button5Click
  end
  object M2R: TImage
    Tag = 2
    Left = 352
    Top = 72
    Width = 36
    Height = 76
    Visible = False
    OnClick = Button5Click
  end
  object M3R: TImage
    Tag = 4
    Left = 360
    Top = 80
    Width = 36
    Height = 76
    Visible = False
    OnClick = Button5Click
  end
  object L1R: TImage
    Tag = 1
    Left = 368
    Top = 88
    Width = 36
    Height = 76
    Visible = False
    OnClick = Button6Click
  end
  object L2R: TImage
    Tag = 2
    Left = 376
    Top = 96
    Width = 36
    Height = 76
    Visible = False
    OnClick = Button6Click
  end
  object L3R: TImage
    Tag = 4
    Left = 384
    Top = 104
    Width = 36
    Height = 76
    Visible = False
    OnClick = Button6Click
  end
  object LodkaR: TImage
    Left = 336
    Top = 248
    Width = 91
    Height = 41
    OnClick = Button7Click
  end
  object LodkaL: TImage
    Left = 344
    Top = 256
    Width = 91
    Height = 41
    OnClick = Button4Click
  end
  object LodkaL1: TImage
    Left = 72
    Top = 72
    Width = 39
    Height = 76
    OnClick = LodkaL1Click
  end
  object LodkaL2: TImage
    Left = 120
    Top = 32
    Width = 39
    Height = 76
    OnClick = LodkaL2Click
  end
  object LodkaR1: TImage
    Left = 184
    Top = 88
    Width = 39
    Height = 76
    OnClick = LodkaR1Click
  end
  object LodkaR2: TImage
    Left = 192
    Top = 96
    Width = 39
    Height = 76
    OnClick = LodkaR2Click
  end
  object L1L: TImage
    Tag = 1
    Left = 160
    Top = 232
    Width = 36
    Height = 76
    OnClick = Button3Click
  end
  object L2L: TImage
    Tag = 2
    Left = 168
    Top = 240
    Width = 36
    Height = 76
    OnClick = Button3Click
  end
  object L3L: TImage
    Tag = 4
    Left = 176
    Top = 248
    Width = 36
    Height = 76
    OnClick = Button3Click
  end
  object ZnovuImage: TImage
    Left = 560
    Top = 408
    Width = 66
    Height = 33
    AutoSize = True
    Transparent = True
    Picture = ZNOVU
    OnClick = ZnovuImageClick
  end
  object UndoImage: TImage
    Left = 392
    Top = 388
    Width = 40
    Height = 36
    AutoSize = True
    Transparent = True
    Picture = UNDO
    OnClick = Button8Click
  end
  object KotvaL: TImage
    Left = 144
    Top = 256
    Width = 50
    Height = 40
    AutoSize = True
    Transparent = True
    Picture = KOTVA
    OnClick = Button4Click
  end
  object KotvaR: TImage
    Left = 400
    Top = 224
    Width = 50
    Height = 40
    AutoSize = True
    Transparent = True
    Picture = KOTVA
    OnClick = Button7Click
  end
end
