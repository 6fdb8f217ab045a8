;- Listed in LAYOUT order; CODE blocks may hold data, which the listing
    still reads as instructions. -;
LAYOUT $0801: main $0820: tab none shift ENDL
CODE shift ASL ACC LSR ACC ROL $20 ROR $0400,X ENDC
DATA none ENDD
DATA tab 1 2 3 4 5 6 7 8 9 10 ENDD
CODE main
       LDA ($FB),Y
       STA ($FB,X)
       JMP ($FFFC)
       LDX $20,Y
       LDA tab,Y
       BNE main
DATA   $02 $FF
CODE   NOP
ENDC
