; From $0000 the image holds 65281 bytes: the program may reach $FF00.
LAYOUT $0000: low $FF02: high ENDL
CODE low BRK ENDC
CODE high RTS ENDC
