; 08x1: is passed over by the first reading; placement reads it as a number.
LAYOUT 08x1: main ENDL
CODE main RTS ENDC
