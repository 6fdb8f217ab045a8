;- MAZE.ASM: the core of a first-person maze game for the Commodore 64.

   The player stands on one of the 3 x 3 sub-squares of a map cell and looks
   in one of 24 headings (15 degrees apart). Every frame the renderer takes
   the wall polygons of the matching view from VOSKAR's tables, turns and
   mirrors them onto the player's actual heading, and draws them nearest
   first as columns of reversed spaces in the C64 colour of their map block.

   Assemble:  keldra maze            (needs MAP.LIB from "voskar
                                      --write-map-lib" and TABLES.LIB,
                                      VOSKAR's table.dat wrapped in
                                      "DATA views ... ENDD": build.sh)
   Run:       LOAD"MAZE",8,1 then RUN (or SYS 2064)
   Keys:      I or CRSR UP     step forward     K or CRSR DOWN  step back
              J or CRSR LEFT   turn left        L or CRSR RIGHT turn right
              any other key draws the view again
   Walls are solid: a step into a block flashes the border and thuds. The
   exit cell, when the map has one, ends the walk with the number of steps.

   Libraries: MAP.LIB (the maze, its start and exit and the C64 colours,
   written by VOSKAR from a map file), WALK.LIB (keys, steps, walls),
   EXIT.LIB (the way out), VIEWS.LIB (which view and symmetry a standing
   state uses, and reading its tables), RENDER.LIB (the frame and the
   walls), FLOOR.LIB (the floor grid), PAINT.LIB (wall columns), TABLES.LIB
   (VOSKAR's face tables). -;

LAYOUT
  $0801: basic                          ; the BASIC line 10 SYS2064
  $0810: main setup start_position
         walk walk_key walk_keys step_to cell_value bump calm steps
         at_exit show_exit exit_text powers
         render clear_screen wall_pass heights
         prepare_floors paint_floor floor_pass decode_all mask_pointer
         capture_floor
         paint_column paint_screen paint_colour paint_entries screen_rows
         choose_view point_tables block_colour unpack
         views_of_states symmetries view_index
         maze_map c64_colours
         views
ENDL

VARS
  $07 - $0F                             ; BASIC's zero page: the game never
  $62 - $8F                             ; returns to BASIC
  $FB - $FE                             ; free for programs
  $C440 - $C47F                         ; for variables that need no zero page
ENDV

;- Zero page. The standing state has fixed addresses so that a debugger or a
   test harness can read and set it; $10-$5F hold one polygon's column
   heights, $60/$61 the jump vector of the column painter. -;
ALIASB mapx         = $02               ; map cell x (map coordinates, -16..15 wrap)
ALIASB mapy         = $03               ; map cell y
ALIASB fsmlx        = $04               ; sub-square x within the cell, 0..2
ALIASB fsmly        = $05               ; sub-square y, 0..2
ALIASB frot         = $06               ; heading 0..23: 0 looks along +x, 6 along +y
ALIASB heights_zp   = $10               ; 80 bytes: half-heights of a polygon's columns
ALIASW heights_abs  = heights_zp        ; the same bytes, for LDA ...,Y
ALIASB vector_lo    = $60
ALIASB vector_hi    = $61
ALIASW paint_vector = $0060

;- The decoded polygons of the current frame, one array per field, indexed
   by the polygon's place in the drawing order (at most 126). -;
ALIASW poly_lo      = $C000             ; leftmost screen column (may be < 0)
ALIASW poly_w       = $C080             ; columns after the first
ALIASW poly_x       = $C100             ; near (first) column
ALIASW poly_dir     = $C180             ; 0: runs leftwards from X, 1: rightwards
ALIASW poly_a       = $C200             ; half-height of the near column
ALIASW poly_c       = $C280             ; shrink from the near column to the far one
ALIASW poly_side    = $C380             ; side of the block: 0 +y, 1 +x, 2 -y, 3 -x
ALIASW map_row_lo   = $C400             ; 32 addresses of the map's rows
ALIASW map_row_hi   = $C420
ALIASW floor_masks  = $C500             ; 30 views x 40 columns x 2 bytes
ALIASW steps_taken  = $C480             ; steps since the start, 16 bits, at a
ALIASW steps_taken_hi = $C481           ; fixed place as the standing state is

ALIASW screen       = $0400
ALIASW colour_ram   = $D800
ALIASW horizon_row  = $05E0             ; screen row 12: painted there means hidden
ALIASW border       = $D020
ALIASW background   = $D021
ALIASW vic_control  = $D011             ; bit 4 shows the screen
ALIASW sid_voice1   = $D400             ; frequency, pulse, control, envelope
ALIASW sid_control  = $D404             ; waveform and gate of voice 1
ALIASW sid_volume   = $D418
ALIASW getin        = $FFE4             ; KERNAL: A = next key, 0 when none
CONSTB blank        = $20               ; screen code of an empty cell
CONSTB solid        = $A0               ; reversed space: a painted cell
CONSTB bump_colour  = 2                 ; the border of a refused step (red)
CONSTW bump_time    = 1000              ; its length in turns of the key wait
CONSTB text_colour  = 1                 ; the exit message (white)

; Shared by the renderer's blocks.
VB polys                                ; number of polygons in this frame
VB table_a                              ; the view's three tables
VB table_a_hi
VB table_b
VB table_b_hi
VB table_c
VB table_c_hi
VB swap_xy                              ; the symmetry: $FF swaps map x and y,
VB negate_x                             ; then $FF negates x,
VB negate_y                             ; then $FF negates y
VB mirrored                             ; 1 when the screen is mirrored
VB side_base                            ; 4 * symmetry: row of the side table
VB colour                               ; colour of the wall being painted
VB view_number                          ; the stored view on the screen
VB base_x                               ; mapx + 16, mapy + 16: the standing
VB base_y                               ; cell's indexes in the map array
VB mask                                 ; the view's floor marks
VB mask_hi

; The walk's state.
VW new_x                                ; a step's candidate cell and
VW new_y                                ; sub-square
VW new_sx
VW new_sy
VW flash_time                           ; key waits left until the flash ends
VW flash_time_hi

@map
@walk
@exit
@views
@render
@floor
@paint
@tables

DATA basic
        last                            ; link to the next line: there is none
        0010                            ; line number 10
        $9E "2064" 0                    ; SYS 2064
last:   $0000                           ; the end of the BASIC program
ENDD

CODE main
        JSR setup
        JSR prepare_floors
again:  JSR start_position
frame:  JSR render
wait:   JSR getin                       ; wait for a key
        BNE key
        JSR calm                        ; meanwhile a flash fades
        JMP wait
key:    JSR walk
        BCS wait                        ; a refused step: the view stays
        JSR at_exit
        BNE frame
        JSR show_exit
&       JSR getin                       ; a key, but not one that walks
        BEQ -
        JSR walk_key
        BCS -
        JMP again
ENDC

CODE setup
        VB row_address
        VB row_address_hi
        LDA #0
        STA border
        STA background
        LDX #0                          ; colour RAM black: a tidy start
&       STA colour_ram,X
        STA $D8FA,X
        STA $D9F4,X
        STA $DAEE,X
        INX
        CPX #250
        BNE -
        LDA #<maze_map                  ; the map's rows, 32 bytes apart
        STA row_address
        LDA #>maze_map
        STA row_address_hi
        LDX #0
&       LDA row_address
        STA map_row_lo,X
        CLC
        ADC #32
        STA row_address
        LDA row_address_hi
        STA map_row_hi,X
        ADC #0
        STA row_address_hi
        INX
        CPX #32
        BNE -
        LDA #$0F                        ; the bump's thud: full volume, voice 1
        STA sid_volume                  ; noise at a low pitch, no attack, a
        LDA #$00                        ; fall of about 0.2 s, no sustain
        STA sid_voice1
        LDA #$08
        STA sid_voice1+1
        LDA #$06
        STA sid_voice1+5
        LDA #$00
        STA sid_voice1+6
        RTS
ENDC

CODE start_position                     ; the map's start, no steps yet
        LDA #start_x
        STA mapx
        LDA #start_y
        STA mapy
        LDA #start_sub_x
        STA fsmlx
        LDA #start_sub_y
        STA fsmly
        LDA #start_heading
        STA frot
        LDA #0
        STA steps_taken
        STA steps_taken_hi
        STA flash_time
        STA flash_time_hi
        RTS
ENDC
