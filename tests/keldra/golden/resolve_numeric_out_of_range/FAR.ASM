LAYOUT $0801: main ENDL
CODE main
       LDA $D012
       BNE $C000            ; far from $0801
       RTS
ENDC
