;- RASTER.ASM: colour bars behind a greeting on the Commodore 64, with a
   character of our own drawn in the greeting.

   Assemble:  keldra raster          (writes RASTER.PRG)
   Run:       LOAD"RASTER",8,1 then RUN (or SYS 2064); SPACE returns to BASIC.

   The blocks clear, charset, bars and palette come from EFFECTS.LIB, which
   offers more blocks than this program lists. -;

LAYOUT
  $0801: basic                          ; the BASIC line 10 SYS2064
  $0810: main clear charset bars palette
         greeting glyph
ENDL

VARS
  $FB - $FE                             ; four zero-page bytes BASIC leaves free
ENDV

ALIASW border      = $D020
ALIASW background  = $D021
ALIASW vic_memory  = $D018
ALIASW screen      = $0400
ALIASW colour_ram  = $D800
ALIASW text_cell   = screen + 492       ; row 12, column 12
ALIASW text_colour = colour_ram + 492
CONSTB white       = 1

@effects

DATA basic
        last                            ; link to the next line: there is none
        0010                            ; line number 10 (four digits: two bytes)
        $9E "2064" 0                    ; SYS 2064
last:   $0000                           ; the end of the BASIC program
ENDD

CODE main
        SEI                             ; steady raster timing, no KERNAL
        JSR clear
        JSR charset
        LDA #$1E                        ; screen at $0400, characters at $3800
        STA vic_memory
        LDX #0
&       LDA greeting,X                  ; screen codes, ended by $FF
        BMI +
        STA text_cell,X
        LDA #white
        STA text_colour,X
        INX
        BNE -
&       JSR bars                        ; until SPACE is pressed
        LDA #$15                        ; the ROM characters again
        STA vic_memory
        LDA #14
        STA border
        LDA #6
        STA background
        CLI
        RTS
ENDC

DATA greeting
        'hello from keldra @' $FF       ; "@" is screen code 0: our glyph
ENDD

DATA glyph                              ; character 0, eight rows of eight bits
        [ ...XX... ]
        [ ..XXXX.. ]
        [ .XX**XX. ]
        [ XXXXXXXX ]
        [ XX.XX.XX ]
        [ ..X..X.. ]
        [ .X.XX.X. ]
        [ X.X..X.X ]
ENDD
