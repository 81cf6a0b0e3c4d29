' LINES.BAS: the classic demonstration of BASIC's own graphics statements:
' lines fanning out, boxes, circles and ellipses, and PAINT filling the
' shapes they close. Press a key to end.
SCREEN 9
CLS
' A fan of lines from the top left corner, one colour each.
FOR i = 0 TO 15
  LINE (0, 0)-(639, i * 22), i
NEXT
' Boxes, outlined and filled.
LINE (20, 250)-(140, 330), 14, B
LINE (30, 260)-(130, 320), 4, BF
' A dashed line across the bottom.
LINE (0, 345)-(639, 345), 15, , &HF0F0
' Circles with their default aspect, an ellipse and an arc.
CIRCLE (320, 250), 80, 11
CIRCLE (520, 250), 60, 10, 0, 3.14159
LINE (460, 250)-(580, 250), 10
' PAINT fills inside the borders the circles drew (and over anything else
' of another colour there), so the ellipse comes after it.
PAINT (320, 250), 1, 11
PAINT (520, 230), 2, 10
CIRCLE (320, 250), 40, 13, , , 2
' A tiled fill of the ring between the two boxes: stripes of light red.
PAINT (25, 255), CHR$(0) + CHR$(0) + CHR$(255) + CHR$(255) + STRING$(4, 0), 14
LOCATE 1, 30: PRINT "LINE, CIRCLE and PAINT"
DO: LOOP WHILE INKEY$ = ""
SCREEN 0
