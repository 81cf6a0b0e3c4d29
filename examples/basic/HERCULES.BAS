' HERCULES.BAS: a program for the Hercules card's 720 x 348 screen (run it
' with --adapter hercules; the card's resident driver is needed): BASIC's
' SCREEN 3 with lines, a box and a circle, and the toolkit's Hercules text.
' Press a key to end.
SCREEN 3
CLS
FOR x = 0 TO 719 STEP 40
  LINE (x, 347)-(360, 120), 1
NEXT
CIRCLE (360, 80), 60, 1
PAINT (360, 80), 1, 1
CALL GPrintHerc(2, 3, "Hercules graphics from BASIC", 1)
DO: LOOP WHILE INKEY$ = ""
SCREEN 0
