' FONTS.BAS: the toolkit's fonts from BASIC: the box font HELV12.GFN and the
' outline font HELV.QFN at several scales and angles (run it with the
' demonstration's data folder as the current directory). The program keeps
' the settings table VideoData and the font tables, which the toolkit finds
' by their names: characters 32 to 126 (index 1 to 95) in one font slot.
' Press a key to end.
DEFINT A-Z
DIM SHARED VideoData(87) AS INTEGER
DIM SHARED GfnGlyph(95, 0) AS STRING, GfnWidth(95, 0), GfnHeight(0)
DIM SHARED QfnGlyph(95, 0) AS STRING, QfnWidth(95, 0), QfnHeight(0)
VideoData(31) = 5: CALL SetVideo
' Upright box-font strokes and the spacing between characters.
VideoData(24) = 90
VideoData(33) = 1
LoadGfnFont "HELV12": SelectGfnFont 1
SetGfnSpacing 2, 3
VideoData(81) = 1
LoadQfnFont "HELV": SelectQfnFont 1
SetQfnSpacing 6, 5
DrawGfnText 20, 40, "Box font, scale 1", 0, 15, 1
DrawGfnText 20, 90, "Box font, scale 2", 0, 14, 2
DrawGfnText 600, 330, "Turned", 90, 11, 2
DrawQfnText 20, 160, "Outline font 1/2", 0, 10, 1, 2
DrawQfnText 20, 240, "Outline 3/4", 0, 12, 3, 4
DrawQfnText 300, 330, "Angle", 45, 13, 1, 2
DO: LOOP WHILE INKEY$ = ""
SCREEN 0
