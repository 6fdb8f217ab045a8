; Fixture for c64run's guard (assemble: 64tass --cbm-prg -o guarded.PRG guarded.asm).
; Writes into RAM free to programs ($FB, $02, the IRQ vector) and into the system's own:
; the keyboard buffer count, the jiffy clock, BASIC's start-of-program pointer and a KERNAL
; work byte; then returns to BASIC.
        * = $0801
        .word basicEnd, 10
        .byte $9e
        .text "2061"
        .byte 0
basicEnd .word 0

start   lda #1
        sta $fb                 ; free for programs
        sta $02                 ; unused
        sta $c6                 ; keyboard buffer count
        ldx #2
clock   sta $a0,x               ; the jiffy clock, three bytes
        dex
        bpl clock
        sta $2b                 ; BASIC's start of program text
        lda $0314
        sta $0314               ; the IRQ vector: programs may set it
        inc $0281               ; KERNAL: bottom of memory
        rts
