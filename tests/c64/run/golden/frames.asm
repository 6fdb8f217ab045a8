; Fixture for c64run's displayed frames (assemble: 64tass --cbm-prg -o frames.PRG frames.asm).
; Every frame: colour bars in the border and background, colours 1 to 8 on raster lines 101 to
; 108 and black from line 109 on; then, once line 140 has begun, the screen code at row 10,
; column 0 ($0590) counts up by one. Row 10 is read on its bad line, 131, before that write, so
; frame N shows the count of the frames before it: screen code $20 + N.
        * = $0801
        .word basicEnd, 10
        .byte $9e
        .text "2061"
        .byte 0
basicEnd .word 0

start   sei
frame   lda #100
top     cmp $d012               ; wait for line 100
        bne top
        ldx #0
line    lda colours,x
        ldy $d012
same    cpy $d012               ; wait for the next line
        beq same
        sta $d020
        sta $d021
        inx
        cpx #9
        bne line
        lda #140
late    cmp $d012
        bne late
        inc $0590
        jmp frame

colours .byte 1, 2, 3, 4, 5, 6, 7, 8, 0
