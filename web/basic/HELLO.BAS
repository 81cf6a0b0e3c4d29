' HELLO.BAS: records, a function and PRINT USING on the text screen.
DECLARE FUNCTION Squared& (n AS INTEGER)
DEFINT A-Z
TYPE Entry
  label AS STRING * 8
  value AS LONG
END TYPE
DIM table(1 TO 3) AS Entry
FOR i = 1 TO 3
  table(i).label = "Row" + STR$(i)
  table(i).value = Squared&(i * 100)
NEXT
CLS
FOR i = 1 TO 3: PRINT USING "\      \ ########"; table(i).label; table(i).value: NEXT
INPUT "Your name"; who$
PRINT "Hello, "; who$
END

FUNCTION Squared& (n AS INTEGER)
  Squared& = CLNG(n) * n
END FUNCTION
