' LINEGRP.BAS: the benchmark tour's line group in BASIC: the same fan of
' lines drawn with BASIC's LINE statement and with the toolkit's LineVE,
' each timed with TIMER in the emulated PC's own time. Press a key to end.
DEFINT A-Z
SCREEN 9
CONST ROUNDS = 2
DIM t AS SINGLE
t = TIMER
FOR r = 1 TO ROUNDS
  FOR x = 0 TO 639 STEP 4
    LINE (x, 20)-(639 - x, 170), (x \ 4) MOD 15 + 1
  NEXT
NEXT
basicTime! = TIMER - t
t = TIMER
FOR r = 1 TO ROUNDS
  FOR x = 0 TO 639 STEP 4
    CALL LineVE(x, 180, 639 - x, 330, (x \ 4) MOD 15 + 1)
  NEXT
NEXT
toolkitTime! = TIMER - t
LOCATE 1, 1: PRINT USING "LINE:   ##.## seconds"; basicTime!
LOCATE 25, 1: PRINT USING "LineVE: ##.## seconds"; toolkitTime!;
DO: LOOP WHILE INKEY$ = ""
SCREEN 0
