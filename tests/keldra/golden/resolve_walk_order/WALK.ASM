; Five undefined labels: the block's fixup table walks MAIN, LOOP, SOUND,
; INIT, DRAW; with MAIN and LOOP defined, SOUND is reported, not DRAW.
LAYOUT $0801: blk ENDL
CODE blk
MAIN:  JMP MAIN
LOOP:  JMP LOOP
       JMP DRAW
       JMP INIT
       JMP SOUND
ENDC
