; From $0000 the image ends at $FF00: a block there may hold one byte.
LAYOUT $0000: low $FF00: high ENDL
CODE low BRK ENDC
CODE high NOP NOP ENDC
