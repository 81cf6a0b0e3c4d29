' BOUNCE.BAS: shapes bouncing round the screen, drawn with the graphics
' controller's XOR function on two pages. While page 0 is shown the next
' frame is drawn on page 1, and the other way round: on its page a shape is
' first drawn again where it stood two frames before, which takes it away
' and leaves the background as it was, then drawn where it stands now.
' Press a key to end.
DEFINT A-Z
DECLARE SUB DrawShape (s, x, y)
CONST SHAPES = 6, XORDRAW = &H1800, ROUNDY = 23888
DIM SHARED kind(SHAPES), size(SHAPES), colour(SHAPES)
DIM x(SHAPES), y(SHAPES), dx(SHAPES), dy(SHAPES)
' Where each shape was last drawn on page 0 and on page 1.
DIM drawnX(SHAPES, 1), drawnY(SHAPES, 1), drawn(1)

SCREEN 9
' The background on page 0 with the toolkit, then copied whole to page 1.
CALL SelectPagesVE(1, 0)
FilledBoxVE 0, 0, 639, 349, 1
FOR i = 0 TO 639 STEP 40: LineVE i, 0, i, 335, 9: NEXT
FOR i = 0 TO 335 STEP 35: LineVE 0, i, 639, i, 9: NEXT
GPrint0VE 25, 1, SPACE$(20) + "XOR shapes on two pages - press a key" + SPACE$(23), &H70F
CALL SelectPagesVE(0, 1)
CALL CopyBlockVE(1, 0, 80, 350, 1, 0)

' Kind 1 a filled box, 2 a circle, 3 a box with its diagonals.
FOR s = 1 TO SHAPES
  READ kind(s), size(s), colour(s), x(s), y(s), dx(s), dy(s)
NEXT
DATA 1, 30, 14, 50, 40, 7, 5
DATA 2, 40, 12, 300, 100, -6, 4
DATA 3, 50, 10, 500, 200, 5, -6
DATA 2, 25, 11, 120, 250, 8, -3
DATA 1, 45, 13, 400, 60, -4, 7
DATA 3, 35, 15, 200, 180, -7, -5

page = 0
DO
  ' Draw the next frame on the page that is not shown.
  page = 1 - page
  CALL SelectPagesVE(1 - page, page)
  IF drawn(page) THEN
    FOR s = 1 TO SHAPES: DrawShape s, drawnX(s, page), drawnY(s, page): NEXT
  END IF
  FOR s = 1 TO SHAPES
    x(s) = x(s) + dx(s): y(s) = y(s) + dy(s)
    IF x(s) < 0 OR x(s) + size(s) > 639 THEN dx(s) = -dx(s): x(s) = x(s) + 2 * dx(s)
    IF y(s) < 0 OR y(s) + size(s) > 334 THEN dy(s) = -dy(s): y(s) = y(s) + 2 * dy(s)
    DrawShape s, x(s), y(s)
    drawnX(s, page) = x(s): drawnY(s, page) = y(s)
  NEXT
  drawn(page) = -1
  ' Show it, and wait for the clock's next tick.
  SCREEN , , page, page
  t& = BiosTicks&
  DO: LOOP WHILE BiosTicks& = t&
LOOP WHILE INKEY$ = ""
SCREEN 0

' Shape s with its top left corner at (x, y), in XOR.
SUB DrawShape (s, x, y)
  c = XORDRAW + colour(s)
  r = size(s) \ 2
  SELECT CASE kind(s)
    CASE 1
      FilledBoxVE x, y, x + size(s), y + size(s), c
    CASE 2
      CircleVE x + r, y + r, r, c, 0, ROUNDY
    CASE 3
      BoxVE x, y, x + size(s), y + size(s), c
      LineVE x + 1, y + 1, x + size(s) - 1, y + size(s) - 1, c
      LineVE x + size(s) - 1, y + 1, x + 1, y + size(s) - 1, c
  END SELECT
END SUB
