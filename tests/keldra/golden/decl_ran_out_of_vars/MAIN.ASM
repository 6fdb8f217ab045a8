LAYOUT $0801: main ENDL
VARS $FB - $FC $C000 ENDV
VB ptr VW buffer VB count
VB flag
CODE main RTS ENDC
