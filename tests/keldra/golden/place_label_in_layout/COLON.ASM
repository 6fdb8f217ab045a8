; main: is passed over like an address in the first reading, so no block
; main exists: its text is skipped, and placement does not know the name.
LAYOUT $0801: main: ENDL
CODE main RTS ENDC
