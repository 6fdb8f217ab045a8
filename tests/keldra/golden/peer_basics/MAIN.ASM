; peer_basics: KELDRA's main features; the expected bytes come from 64tass, ACME and ca65.
LAYOUT
  $0801: main
  $0850: tables text         ; zero bytes up to $0850
  $0880:                     ; and after the last block up to $0880
ENDL
VARS $FB - $FC $C000 ENDV
ALIASW border = $D020
CONSTB cols = 40
CONSTW screen = $0400
ALIASB hi = >border + 1      ; $D1
VB ptr                       ; $FB
VW buffer                    ; $C000

CODE main
  start: LDA #cols STA ptr   ; byte variable: zero page
  LDA #<screen LDX #>screen
  LDA $FF LDA $00FF LDA 0255 ; $FF is zero page; $00FF and 0255 are absolute
  STA border,X STA hi
  LDY #'a' LDY #"a"          ; screen code 1, ASCII $61
  ASL ACC ROL $20 lsr acc
  & DEX BNE -                ; temporary label, branch back to it
  LDA (ptr),Y STA ($20,X) JMP (buffer)
  LDA tables|squares+1,Y     ; another block's label, plus one
  LDA #<text|msg STA $20 LDA #>text|msg+255
  JSR tables                 ; a block name is its first byte
  JEQ start                  ; BNE over a JMP
  BCC + NOP & RTS
  ;- data in code:
     DAT and BYT take 8-bit values, DATW emits the operand's own width -;
  DAT $12 DATW $12 DATW $1234 DATW start BYT <start
  NOP BNE $0801
ENDC

DATA tables
  squares: 0 1 4 9 $10 $0019 ; $0019 is two bytes
  [..****.. .*....*.]        ; bit patterns
  ^squares <text >text text
  border cols <border
ENDD

DATA text
  msg: "HELLO;" 'Hello@['
  msg+1 &                    ; three items: msg, the next "&" label, the byte 01
ENDD
