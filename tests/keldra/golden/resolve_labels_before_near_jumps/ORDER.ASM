; The branch to a number is out of range, but every Fixup is completed
; first: the undefined label is the error reported.
LAYOUT $0801: main ENDL
CODE main
       BNE $C000
       JSR nosuch
ENDC
