; Branch distances at both ends of -128..+127, to labels and to numbers.
LAYOUT $1000: back $1080: main $1100: ahead ENDL
CODE main
       BEQ back|b2          ; at $1080: $1082 - 128 = $1002, byte 80
       BNE ahead|a3         ; at $1082: $1084 + 127 = $1103, byte 7F
       BCC $1105            ; at $1084: $1086 + 127, byte 7F
       BCS $1008            ; at $1086: $1088 - 128, byte 80
       RTS
ENDC
CODE back  NOP b1: NOP b2: NOP NOP NOP RTS ENDC
CODE ahead NOP NOP NOP a3: NOP a4: NOP RTS ENDC
