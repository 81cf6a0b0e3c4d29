a$ = "Hello, world"
PRINT LEFT$(a$, 5); RIGHT$(a$, 5); MID$(a$, 3, 4); INSTR(a$, "o"); LEN(a$)
MID$(a$, 1, 1) = "J": PRINT UCASE$(a$); LCASE$(a$); LTRIM$("  x"); RTRIM$("y  ")
b$ = STRING$(3, "*") + SPACE$(2) + CHR$(65): PRINT b$; ASC(b$)
DIM f AS STRING * 5: f = "abcdefg": LSET f = "z": RSET f = "q": PRINT f
PRINT CVI(MKI$(-2)); CVL(MKL$(70000)); CVS(MKS$(1.5)); CVD(MKD$(2.25#))
PRINT CVSMBF(MKSMBF$(1.5)); CVDMBF(MKDMBF$(-3#)); DATE$; TIME$
