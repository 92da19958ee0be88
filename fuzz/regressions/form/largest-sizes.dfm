object Form1: TForm1
  ClientWidth = 8192
  ClientHeight = 8192
  object Image1: TImage
    Width = 8192
    Height = 8192
    Picture = KOTVA
    AutoSize = True
  end
  object Hotspot: TImage
  end
  object Timer1: TTimer
    Interval = 0
  end
end
