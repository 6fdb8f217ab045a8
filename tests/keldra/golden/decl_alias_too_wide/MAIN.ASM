LAYOUT $0801: main ENDL
ALIASW screen = $0400
ALIASB row = >screen + 1
ALIASB low = screen
CODE main RTS ENDC
