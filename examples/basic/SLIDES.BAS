' SLIDES.BAS: a slideshow of PCX pictures (run it with the demonstration's
' data folder as the current directory). Each picture is drawn on the
' hidden page 1 and brought onto the shown page 0: SHADE.PCX dissolves in
' tile by tile, the quarters of FONTS2.PCX slide in from four sides, and
' MOUNTAIN.PCX dissolves in pixel by pixel through five masks. A key, or
' three seconds, moves on to the next picture.
DEFINT A-Z
DECLARE SUB Pause ()
DIM SHARED VideoData(87) AS INTEGER

VideoData(31) = 5: VideoData(71) = 14: VideoData(72) = &HA900
VideoData(75) = &HF01: VideoData(76) = &HF00
CALL SetVideo
' The toolkit copies from page 1 (the other page) onto page 0.
CALL SelectPagesVE(1, 0)

' Tiles of 2 bytes by 14 lines, 40 across and 25 down, copied in a
' scattered order: 277 steps through all 1000 of them before it repeats.
DisplayPcx "SHADE.PCX", 1
FOR k = 0 TO 999
  tile = (tile + 277) MOD 1000
  column = (tile MOD 40) * 2 + 1: row = (tile \ 40) * 14
  CALL CopyBlockVE(column, row, 2, 14, column, row)
NEXT
Pause

' The four quarters: byte columns 1 to 40 and 41 to 80, lines 0 to 174
' and 175 to 349.
DisplayPcx "FONTS2.PCX", 1
CALL SlideUp(1, 0, 40, 174, 1, 0)
CALL SlideRight(41, 0, 80, 174, 41, 0)
CALL SlideLeft(1, 175, 40, 349, 1, 175)
CALL SlideDown(41, 175, 80, 349, 41, 175)
Pause

' Tiles of 10 bytes by 8 lines, 8 across and 44 down (the last one reaches
' below the screen); each mask brings a fifth of their pixels.
DisplayPcx "MOUNTAIN.PCX", 1
FOR mask = 1 TO 5
  FOR row = 1 TO 44
    FOR column = 1 TO 8
      CALL DissolveTileVE(column, row, mask)
    NEXT
  NEXT
NEXT
CALL ResetControllerVE
LOCATE 22, 1
boxWidth = 20
MessageBox "The end of the show.  Press a key.", boxWidth
DO: LOOP WHILE INKEY$ = ""
SCREEN 0

' Three seconds of the PC's clock, or until a key.
SUB Pause
  start& = BiosTicks&
  DO
    IF INKEY$ <> "" THEN EXIT DO
  LOOP WHILE BiosTicks& - start& < 55 AND BiosTicks& >= start&
END SUB
