' PORTS.BAS: drawing without any drawing statement: the program sets the
' EGA/VGA graphics controller with OUT and writes video memory with POKE,
' as the period's fastest programs did. Press a key to end.
CONST GCINDEX = &H3CE, GCDATA = &H3CF
CONST SETRESET = 0, ENABLESR = 1, BITMASK = 8
SCREEN 9
DEF SEG = &HA000
' Set/reset supplies the colour; the bit mask picks the pixels of a byte.
OUT GCINDEX, ENABLESR: OUT GCDATA, &HF
OUT GCINDEX, BITMASK: OUT GCDATA, &HFF
FOR band = 0 TO 15
  OUT GCINDEX, SETRESET: OUT GCDATA, band
  FOR row = band * 20 TO band * 20 + 15
    FOR col = 0 TO 79
      POKE row * 80 + col, 0
    NEXT
  NEXT
NEXT
' A checker pattern through the bit mask alone: the latches keep the rest.
OUT GCINDEX, SETRESET: OUT GCDATA, 15
OUT GCINDEX, BITMASK: OUT GCDATA, &HAA
FOR row = 330 TO 349
  FOR col = 0 TO 79
    x = PEEK(row * 80 + col)
    POKE row * 80 + col, 0
  NEXT
NEXT
' Back to what BASIC expects.
OUT GCINDEX, ENABLESR: OUT GCDATA, 0
OUT GCINDEX, BITMASK: OUT GCDATA, &HFF
DEF SEG
DO: LOOP WHILE INKEY$ = ""
SCREEN 0
