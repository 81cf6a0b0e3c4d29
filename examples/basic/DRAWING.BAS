' DRAWING.BAS: a small drawing program on the toolkit's menus. The menu bar
' (File, Colour, Shape) opens with Alt and a title's letter or a click; the
' left mouse button draws freehand, or drags out a line, a box or a circle,
' shown with an XOR outline while it is dragged. File About shows a message
' box; File Quit ends the program.
DEFINT A-Z
DECLARE SUB Outline (shape, x1, y1, x2, y2, colour)
DECLARE SUB ShowMessage (text$)
DIM SHARED VideoData(87) AS INTEGER
CONST TOPY = 15, XORDRAW = &H1800, ROUNDY = 23888

' The settings of the menus and the message box, then the 640 x 350 screen.
CALL MouseReset(present): VideoData(73) = present
VideoData(31) = 5: VideoData(71) = 14: VideoData(72) = &HA900
VideoData(74) = &HF00: VideoData(75) = &HF01: VideoData(76) = &HF00
VideoData(77) = &HF07: VideoData(78) = &H10F
CALL SetVideo

' The menus: titles in row 0, items below, the first empty row ends a menu.
DIM MenuText(6, 2) AS STRING, MenuState(6, 2) AS INTEGER
FOR menu = 0 TO 2
  FOR row = 0 TO 6
    READ MenuText(row, menu)
  NEXT
NEXT
DATA File, About, -, Clear, Quit, "", ""
DATA Colour, Red, Green, Blue, Yellow, White, ""
DATA Shape, Freehand, Line, Box, Circle, "", ""
' Colour's hot key is its "o", Clear's its "l"; Shape stands apart.
MenuState(0, 1) = 256: MenuState(3, 0) = 256: MenuState(0, 2) = 4
DIM colours(1 TO 5)
FOR i = 1 TO 5: READ colours(i): NEXT
DATA 12, 10, 9, 14, 15
colour = 15: shape = 1

CALL DrawMenuBar(MenuText(), MenuState())
CALL MouseShow
DO
  k$ = INKEY$
  chosen = PollMenuBar%(k$, MenuText(), MenuState())
  IF chosen >= 0 THEN
    ' The menu runs until a choice or Esc closes it.
    menu = chosen: action = 0
    CALL PullMenu(MenuText(), MenuState(), menu, item, k$, action)
    IF k$ = CHR$(13) THEN
      SELECT CASE menu * 10 + item
        CASE 1
          ShowMessage "DRAWING.BAS draws with the mouse on the toolkit's menus.  Press a key."
        CASE 3
          CALL MouseHide
          FilledBoxVE 0, TOPY, 639, 349, 0
          CALL MouseShow
        CASE 4
          EXIT DO
        CASE 11 TO 15
          colour = colours(item)
        CASE 21 TO 24
          shape = item
      END SELECT
    END IF
  ELSE
    CALL MousePosition(x, y, buttons)
    IF y < TOPY THEN y = TOPY
    IF buttons AND 1 THEN
      IF NOT dragging THEN
        dragging = -1: x0 = x: y0 = y: lastX = x: lastY = y
        IF shape > 1 THEN Outline shape, x0, y0, x, y, XORDRAW + 7
      ELSEIF x <> lastX OR y <> lastY THEN
        CALL MouseHide
        IF shape = 1 THEN
          LineVE lastX, lastY, x, y, colour
        ELSE
          Outline shape, x0, y0, lastX, lastY, XORDRAW + 7
          Outline shape, x0, y0, x, y, XORDRAW + 7
        END IF
        CALL MouseShow
        lastX = x: lastY = y
      END IF
    ELSEIF dragging THEN
      dragging = 0
      IF shape > 1 THEN
        Outline shape, x0, y0, lastX, lastY, XORDRAW + 7
        Outline shape, x0, y0, lastX, lastY, colour
      END IF
    END IF
  END IF
LOOP
CALL MouseHide
SCREEN 0

' A line, box or circle from (x1, y1) to (x2, y2), the mouse hidden.
SUB Outline (shape, x1, y1, x2, y2, colour)
  CALL MouseHide
  SELECT CASE shape
    CASE 2
      LineVE x1, y1, x2, y2, colour
    CASE 3
      BoxVE x1, y1, x2, y2, colour
    CASE 4
      ' The radius keeps the circle between the bar and the screen's edges.
      r = SQR((x2 - x1) ^ 2 + (y2 - y1) ^ 2)
      room = x1
      IF 639 - x1 < room THEN room = 639 - x1
      IF (y1 - TOPY) * 4 \ 3 < room THEN room = (y1 - TOPY) * 4 \ 3
      IF (349 - y1) * 4 \ 3 < room THEN room = (349 - y1) * 4 \ 3
      IF r > room THEN r = room
      CircleVE x1, y1, r, colour, 0, ROUNDY
  END SELECT
  CALL MouseShow
END SUB

' A message box under the bar until a key or a click.
SUB ShowMessage (text$)
  boxWidth = 30
  LOCATE 8, 1
  MessageBox text$, boxWidth
  DO
    button = 1: CALL MousePressInfo(button, held, count, x, y)
  LOOP WHILE INKEY$ = "" AND held = 0
  MessageBox "", boxWidth
END SUB
