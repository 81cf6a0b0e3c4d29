' LINEGRP.BAS: the benchmark tour's line group in BASIC. A table of 1000
' random lines is drawn 5000 times with BASIC's LINE statement in the left
' box and 5000 times with the toolkit's LineVE in the right one, then the
' bare FOR NEXT loop is timed; each time is shown in seconds of the PC's own
' clock. A key stops the tests (pre-recorded times are shown instead); then
' a key or a mouse click ends the program.
DEFINT A-Z
DECLARE SUB PrintTime (row, column, ticks&)
DECLARE SUB Title (column, text$)
DECLARE FUNCTION NextColour ()
DECLARE FUNCTION TicksSince& (start&)
DIM SHARED VideoData(87) AS INTEGER
DIM SHARED L(999, 3), colour
CONST TESTS = 5000, LEFTX = 71, RIGHTX = 341, TOPY = 81

' The mouse, the settings the message box needs, then the 640 x 350 screen.
CALL MouseReset(present): VideoData(73) = present
VideoData(31) = 5: VideoData(71) = 14: VideoData(72) = &HA900
VideoData(75) = &HF01: VideoData(76) = &HF00
CALL SetVideo
CLS
GPrint0VE 1, 1, SPACE$(17) + "Benchmark tests of BASIC vs. Morvalen Quistrel" + SPACE$(17), &H40F
GPrint0VE 25, 26, "Press any key to skip tests", 2
DO WHILE INKEY$ <> "": LOOP

' The table: x1, y1, x2, y2 of each line, 0 to 198.
FOR i = 0 TO 999: FOR j = 0 TO 3: L(i, j) = CINT(RND * 198): NEXT j, i
' The two drawing areas.
FilledBoxVE 70, 80, 270, 280, 0: BoxVE 69, 79, 271, 281, 15
GPrintTransparentVE 5, 19, "BASIC", 1
FilledBoxVE 340, 80, 540, 280, 0: BoxVE 339, 79, 541, 281, 15
GPrintTransparentVE 5, 47, "Morvalen Quistrel", 1

Title 20, "Testing BASIC's LINE statement 5000 times"
start& = BiosTicks&
FOR i = 0 TO TESTS - 1
  r = i MOD 1000
  LINE (L(r, 0) + LEFTX, L(r, 1) + TOPY)-(L(r, 2) + LEFTX, L(r, 3) + TOPY), NextColour
  IF KeysWaiting% THEN EXIT FOR
NEXT
PrintTime 22, 15, TicksSince&(start&)

' A test after the first does not start while a key waits.
Title 12, "Testing Morvalen Quistrel's LineVE statement 5000 times"
start& = BiosTicks&
IF KeysWaiting% = 0 THEN
  FOR i = 0 TO TESTS - 1
    r = i MOD 1000
    CALL LineVE(L(r, 0) + RIGHTX, L(r, 1) + TOPY, L(r, 2) + RIGHTX, L(r, 3) + TOPY, NextColour)
    IF KeysWaiting% THEN EXIT FOR
  NEXT
END IF
PrintTime 22, 51, TicksSince&(start&)

Title 12, "    Timing the FOR NEXT loop used before 5000 times    "
start& = BiosTicks&
IF KeysWaiting% = 0 THEN
  FOR i = 0 TO TESTS - 1
    r = i MOD 1000
    x1 = L(r, 0): y1 = L(r, 1): x2 = L(r, 2): y2 = L(r, 3): c = NextColour
    IF KeysWaiting% THEN EXIT FOR
  NEXT
END IF
GPrint0VE 23, 18, "The FOR NEXT loop accounts for:", 2
PrintTime 23, 49, TicksSince&(start&)

boxWidth = 40
aborted = KeysWaiting% <> 0
IF aborted THEN
  LOCATE 12, 1
  MessageBox "Tests aborted by user.  Times shown below are for a pre-recorded test and reflect expected performance.", boxWidth
  PrintTime 22, 15, 143: PrintTime 22, 51, 127: PrintTime 23, 49, 50
END IF
GPrint0VE 25, 23, "Press any key to perform next test", 2
DO WHILE INKEY$ <> "": LOOP
DO
  button = 1: CALL MousePressInfo(button, held, count, x, y)
LOOP WHILE INKEY$ = "" AND held = 0
IF aborted THEN MessageBox "", boxWidth
SCREEN 0

' The colour of the next line: 0 to 15 in turn.
FUNCTION NextColour
  colour = (colour + 1) MOD 16
  NextColour = colour
END FUNCTION

' The ticks as seconds with one decimal.
SUB PrintTime (row, column, ticks&)
  tenths$ = STR$((ticks& MOD 18) \ 2)
  GPrint0VE row, column, STR$(ticks& \ 18) + "." + MID$(tenths$, 2) + " Seconds  ", 14
END SUB

' The ticks from start& to now; the count starts again at midnight.
FUNCTION TicksSince& (start&)
  t& = BiosTicks& - start&
  IF t& < 0 THEN t& = t& + 1573040
  TicksSince& = t&
END FUNCTION

SUB Title (column, text$)
  GPrint0VE 3, column, text$, &H10F
END SUB
