; sound and music are listed but never defined; an address fault comes later.
LAYOUT $0801: main sound music $0700: ENDL
CODE main RTS ENDC
