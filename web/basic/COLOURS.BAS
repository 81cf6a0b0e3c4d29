' COLOURS.BAS: the sixteen text colours on their backgrounds, then a key.
CLS
FOR row = 0 TO 15
  LOCATE row + 3, 10
  COLOR row, 15 - row
  PRINT USING "Colour ## on ##"; row; 15 - row
NEXT
COLOR 7, 0
LOCATE 21, 10: PRINT "Press a key to end"
DO: LOOP WHILE INKEY$ = ""
END
