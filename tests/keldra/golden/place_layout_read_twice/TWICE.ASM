; The LAYOUT section is read twice, so its warning comes twice.
LAYOUT $C000: ;- main ;- sound -; main ENDL
CODE main RTS ENDC
