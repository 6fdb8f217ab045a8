; $FFFF leaves the start unset: the next address is the start address.
LAYOUT $FFFF: $C000: main ENDL
CODE main RTS ENDC
