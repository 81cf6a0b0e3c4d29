OPTION BASE 1
TYPE Spot
  x AS INTEGER
  y AS SINGLE
  label AS STRING * 4
END TYPE
DIM p(3) AS Spot, m%(2, -1 TO 1), s$(5)
FOR i = 1 TO 3: p(i).x = i: p(i).y = i / 2: NEXT i
REDIM PRESERVE s$(8): s$(8) = "last": ERASE m%
FOR i = 8 TO 1 STEP -1: FOR j = 1 TO i - 1
  IF s$(j) > s$(j + 1) THEN SWAP s$(j), s$(j + 1)
NEXT j, i
PRINT UBOUND(s$); LBOUND(p); p(3).y; s$(8)
