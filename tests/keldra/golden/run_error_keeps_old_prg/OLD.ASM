; An error found after assembly (here in resolution) writes no program
; file: OLD.PRG from an earlier run stays as it was.
LAYOUT $0801: main ENDL
CODE main JMP nowhere ENDC
