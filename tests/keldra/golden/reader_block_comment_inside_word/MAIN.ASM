; A block comment removes nothing but itself: the words around an empty one stay whole,
; while a line comment ends a word like the line end it takes with it.
LAYOUT $C000: main ENDL
CODE main
lo;--;op:   IN;- the X register -;X
            BNE lo;-
-;op
            RTS;done
ENDC
