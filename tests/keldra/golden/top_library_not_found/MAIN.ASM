LAYOUT $0801: main ENDL
@graphics.lib
CODE main RTS ENDC
