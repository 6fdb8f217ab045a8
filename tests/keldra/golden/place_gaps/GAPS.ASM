;- Blocks laid out with a gap: a ends at $0806, b must start at $0810,
     c follows b directly; an address equal to the current end adds nothing. -;
LAYOUT
  $0801: a
  $0810: b
  $0811: c
ENDL
CODE a  LDA #1  STA $D020  RTS  ENDC
DATA b  $FF  ENDD
CODE c  JMP a  ENDC
