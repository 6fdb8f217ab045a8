;- TONE.ASM: a test tone on the SID, for sounds.sh. Voice 1 plays a sawtooth at 440 Hz
   ($1D45) at full volume, with attack rate 8 (100 ms at 1 MHz), the sustain level at the
   top and release rate 9 (750 ms): the gate is open for 25 frames (half a second), then
   closed, and 50 frames later (the release and some silence) the program returns to BASIC.

   Assemble:  keldra tone          (writes TONE.PRG)
   Run:       c64run TONE.PRG --wav tone.wav -;

LAYOUT
  $0801: basic
  $0810: main frames
ENDL

ALIASW frequency       = $D400          ; voice 1
ALIASW control         = $D404
ALIASW attack_decay    = $D405
ALIASW sustain_release = $D406
ALIASW volume          = $D418
ALIASW raster          = $D012
CONSTB sawtooth        = $20
CONSTB gate            = $01

DATA basic
        last 0010 $9E "2064" 0          ; 10 SYS2064
last:   $0000
ENDD

CODE main
        LDA #$0F                        ; full volume, no filter
        STA volume
        LDA #$45                        ; 440 Hz: $1D45 * 985,248 / 2^24
        STA frequency
        LDA #$1D
        STA frequency+1
        LDA #$80                        ; attack 8, decay 0
        STA attack_decay
        LDA #$F9                        ; sustain 15, release 9
        STA sustain_release
        LDA #sawtooth + gate
        STA control
        LDX #25
        JSR frames
        LDA #sawtooth                   ; the gate closes: the release
        STA control
        LDX #50
        JSR frames
        RTS
ENDC

CODE frames                             ; waits X frames: the beam passes line 128
&       LDA raster                      ; once a frame
        CMP #128
        BNE -
&       LDA raster
        CMP #128
        BEQ -
        DEX
        BNE --
        RTS
ENDC
