LAYOUT $0801: main ENDL
CODE main
       LDX #0
       BNE +                ; no "&" follows in this block
       RTS
ENDC
