LAYOUT $C000: main ENDL
CODE main
       BNE +                ; the next "&"
       BNE ++               ; the one after it
&      LDX #8
&      DEX
       BNE -                ; the most recent "&"
       BNE --               ; the one before it
       RTS
DATA   & 1 2 -              ; a word reference to the "&" before 1
ENDC
