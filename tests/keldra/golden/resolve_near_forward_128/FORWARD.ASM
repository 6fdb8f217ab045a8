LAYOUT $1000: back $1080: main $1100: ahead ENDL
CODE main
       BEQ back|b2
       BNE ahead|a4         ; $1084 + 128
       RTS
ENDC
CODE back  NOP b1: NOP b2: NOP NOP NOP RTS ENDC
CODE ahead NOP NOP NOP a3: NOP a4: NOP RTS ENDC
