; Fixture for c64run's debugging options (assemble: 64tass --cbm-prg -o debug.PRG debug.asm;
; debug.LBL names its addresses as keldra-labels would, block:label).
; Sets the border colour to 3, 2 and 1, counting each pass in a subroutine, then jumps
; through a vector that leads into data: an undefined opcode, the fault. From `kernal` on it
; calls SETLFS instead, which the kit's system does not emulate; from `stop` on it meets a BRK.
        * = $0801
        .word basicEnd, 10
        .byte $9e
        .text "2061"
        .byte 0
basicEnd .word 0

main    ldx #3
loop    stx $d020               ; the border
        jsr count
        dex
        bne loop
        jmp (vector)            ; into the table: $02 is no instruction

count   inc counter
        rts

kernal  lda #1
        jsr $ffba               ; SETLFS
        rts

stop    ldy #7
        brk

counter .byte 0
vector  .word table
table   .byte $02, $03
