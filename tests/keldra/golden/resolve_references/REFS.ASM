; Every kind of reference, completed after placement.
LAYOUT $0801: main $1234: table sound ENDL
CODE main
loop:  LDA #<table          ; 34
       LDA #>table          ; 12
       LDA table+2          ; $1236
       LDA #>table+255      ; high byte of $1333
       STA table+1,X
       JSR sound            ; a block name stands for its first byte
       JSR sound|play       ; a label of another block
       DEX
       BNE loop
       JEQ exit
       JMP loop
exit:  RTS
ENDC
DATA table
       table <table >table ^table
       sound|play
ENDD
CODE sound
       NOP
play:  RTS
ENDC
