; A block may end on the last byte of memory, not beyond.
LAYOUT $FFFC: fits $FFFE: over ENDL
CODE fits LDA #1 ENDC
CODE over JMP $FCE2 ENDC
