LAYOUT $0801: main ENDL
CODE main
loop: DEX
  BNE loop
Loop: RTS
ENDC
