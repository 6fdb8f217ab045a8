LAYOUT $0801: main ENDL
CONSTB border = $20
CODE main
  LDA border
  LDA #$100
ENDC
