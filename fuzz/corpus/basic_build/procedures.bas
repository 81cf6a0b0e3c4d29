DECLARE FUNCTION fact& (n AS INTEGER)
DECLARE SUB swapper (a%, b%)
DEF FNsq (x) = x * x
PRINT fact&(10); FNsq(3)
x% = 1: y% = 2: swapper x%, y%: CALL swapper((x%), y%): PRINT x%; y%
GOSUB sub1: ON 2 GOSUB sub1, sub1: END
sub1: PRINT "gosub": RETURN
FUNCTION fact& (n AS INTEGER) STATIC
  IF n <= 1 THEN fact& = 1 ELSE fact& = n * fact&(n - 1)
END FUNCTION
SUB swapper (a%, b%)
  SWAP a%, b%
END SUB
