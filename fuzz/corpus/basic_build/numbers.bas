DEFINT I-N
CONST pi = 3.14159
x! = 1 / 3: d# = 1 / 3#: l& = 100000
PRINT x!; d#; l& * 2; 7 \ 2; -7 MOD 3; CINT(2.5); 2 ^ 10
PRINT USING "##.## $$###"; 3.14159; 42
PRINT STR$(1E+07); VAL("&HFF"); HEX$(-1); OCT$(8); SQR(2); ATN(1) * 4
RANDOMIZE 5: PRINT RND; INT(RND * 6) + 1
