; Fixture for c64run's golden runs (assemble: 64tass --cbm-prg -o hello.PRG hello.asm).
; Prints HELLO through CHROUT, then puts each key GETIN returns on the second screen row
; in red until RETURN, marks the last cell with a white solid block and returns to BASIC.
; While no key is waiting it polls GETIN forever.
        * = $0801
        .word basicEnd, 10
        .byte $9e
        .text "2061"
        .byte 0
basicEnd .word 0

start   ldx #0
print   lda message,x
        beq keys
        jsr $ffd2
        inx
        bne print
keys    ldy #0
poll    jsr $ffe4
        beq poll
        cmp #$0d
        beq done
        and #$3f                ; PETSCII letter to screen code
        sta $0428,y
        lda #2
        sta $d828,y
        iny
        bne poll
done    lda #$a0
        sta $0400+999
        lda #1
        sta $d800+999
        rts

message .text "HELLO", $0d, 0
