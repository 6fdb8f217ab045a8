LAYOUT $0801: main ENDL
@noeol
CODE main RTS ENDC
