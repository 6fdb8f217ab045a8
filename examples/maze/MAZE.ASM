;- MAZE.ASM: a first-person maze game for the Commodore 64, in levels.

   The player stands on one of the 3 x 3 sub-squares of a map cell and looks
   in one of 24 headings (15 degrees apart). Each view is VOSKAR's preview of
   the standing state: the wall faces of a view from VOSKAR's tables, turned
   or mirrored onto the player's heading, drawn nearest first. The game draws
   each view on the screen the VIC is not showing and shows it whole at the
   next frame, so the player never sees a view half drawn.

   Assemble:  keldra maze            (build.sh makes MAP.LIB, the levels,
                                      with "voskar --write-map-lib",
                                      TABLES.LIB from VOSKAR's table.dat
                                      and STATES.LIB with "voskar
                                      --write-state-lib")
   Run:       LOAD"MAZE",8,1 then RUN (or SYS 2064)
   Keys:      I or CRSR UP     step forward     K or CRSR DOWN  step back
              J or CRSR LEFT   turn left        L or CRSR RIGHT turn right
              any other key draws the view again
   A title, then each level: its name, the walk to its exit, the steps it
   took; after the last level the total, and the title again. Walls are
   solid: a step into a block flashes the border and thuds.

   Libraries: MAP.LIB (the levels: their maps, starts, exits and names, and
   the C64 colours, written by VOSKAR from map files), TABLES.LIB (VOSKAR's
   face tables), STATES.LIB (which view shows each standing state, written
   by VOSKAR), WALK.LIB (keys, steps, walls), VIEWS.LIB (the state's view and
   the map seen through its symmetry), COLUMNS.LIB (the walls on 40
   columns), FLOOR.LIB (the floor grid), DRAW.LIB (the columns onto the
   screen drawn next), PRESENT.LIB (that screen shown whole), ROWS.LIB (the
   rows of colour RAM), SCREENS.LIB
   (the title, a level's name and its exit), SOUND.LIB (the SID). -;

LAYOUT
  $0801: basic                          ; the BASIC line 10 SYS2064
  $0810: main setup start_game start_level next_level level_done
         wait_for_go at_exit draw_view
         walk walk_key walk_keys step_to cell_value bump calm steps
  $1000: choose_view point_tables map_window view_index map_indexes
         wall_pass sweep_polygon
         prepare_floors floor_marks mask_address
         paint_columns paint_upper paint_runs paint_entries lower_walls nibbles
         present row_copies row_fills row_entries beam
         title_screen intro_screen exit_screen text_screen line_text
         powers texts big_letters
         sound sound_irq notes
         symmetries maze_levels
         levels level_names maze_maps c64_colours
         states mirror_ends own_views own_index
         views free_memory
ENDL

VARS
  $07 - $0F                             ; BASIC's zero page: BASIC is banked
  $5E - $5F                             ; out and never returned to
  $62 - $8F
  $FB - $FE                             ; free for programs
  $C290 - $C2FF                         ; for variables that need no zero page
ENDV

;- Zero page. The standing state has fixed addresses so that a debugger or a
   test harness can read and set it; $10-$41 hold the addresses of the 25
   rows of the screen being drawn, for STA (row),Y. -;
ALIASB mapx         = $02               ; map cell x (map coordinates, -16..15 wrap)
ALIASB mapy         = $03               ; map cell y
ALIASB fsmlx        = $04               ; sub-square x within the cell, 0..2
ALIASB fsmly        = $05               ; sub-square y, 0..2
ALIASB frot         = $06               ; heading 0..23: 0 looks along +x, 6 along +y
ALIASB rows         = $10               ; 25 addresses: rows 0 to 24 of the back screen
; Pointers, two bytes each, low byte first ($42-$5D):
ALIASB table_a      = $42               ; the view's three tables
ALIASB table_a_hi   = $43
ALIASB table_b      = $44
ALIASB table_b_hi   = $45
ALIASB table_c      = $46
ALIASB table_c_hi   = $47
ALIASB mask         = $48               ; the view's floor marks
ALIASB mask_hi      = $49
ALIASB ends         = $4A               ; the view's mirror ends
ALIASB ends_hi      = $4B
ALIASB spans        = $4C               ; the view's faces as columns, left and right
ALIASB spans_hi     = $4D               ; (FLOOR.LIB)
ALIASB map_base     = $4E               ; the level's map
ALIASB map_base_hi  = $4F
ALIASB text_pointer = $50               ; a text being put on the screen
ALIASB text_pointer_hi = $51
ALIASB map_columns  = $52               ; the map as the view sees it (VIEWS.LIB,
ALIASB map_columns_hi = $53             ; map_window): the columns and the rows'
ALIASB map_rows_lo  = $54               ; addresses
ALIASB map_rows_lo_hi = $55
ALIASB map_rows_hi  = $56
ALIASB map_rows_hi_hi = $57
ALIASB cell         = $58               ; a face's map cell (COLUMNS.LIB)
ALIASB cell_hi      = $59
ALIASB text_to      = $5A               ; where a text row goes (SCREENS.LIB)
ALIASB text_to_hi   = $5B
ALIASB row_pointer  = $5C               ; a map row (WALK.LIB)
ALIASB row_pointer_hi = $5D
ALIASW row_addresses = $0010           ; the same, for LDA ...,Y
ALIASB paint_vector = $60               ; where an unrolled run is entered
ALIASB paint_vector_hi = $61
ALIASW paint_vector_word = $0060        ; the same, for JMP ( )

;- Buffers and the game's counters at fixed addresses ($C000-$CFFF). -;
ALIASW column_h     = $C000             ; 40: a column's wall, 0 none, 1..13 its half-height,
                                        ; $80 a floor mark on row 12 and no wall; in a
                                        ; mirrored view column 39 - c of the screen
ALIASW column_c     = $C028             ; 40: the wall's C64 colour, the same way
ALIASW row_colours  = $C050             ; 40: the colours of the row being shown
ALIASW next_in_h    = $C078             ; 40: columns chained by half-height
ALIASW first_in_h   = $C0A0             ; 16: the first column of each half-height chain
ALIASW text_colours = $C0B0             ; 25: a text screen's colour per row
ALIASW row_lo       = $C100             ; 64: the level's map rows 0..31, twice,
ALIASW row_hi       = $C140             ; for row (b + n) & 31
ALIASW row_back_lo  = $C180             ; 64: row (63 - n) & 31, for row (b - n) & 31
ALIASW row_back_hi  = $C1C0
ALIASW masks_lo     = $C200             ; 36: where each view's floor marks are
ALIASW masks_hi     = $C224
ALIASW spans_lo     = $C248             ; 36: where each view's spans are
ALIASW spans_hi_of  = $C26C
ALIASW drawn_upper  = $C300             ; 2 x 40: what each screen's columns hold,
ALIASW drawn_lower  = $C350             ; screen0's then screen1's: the wall above the
ALIASW drawn_lower_hi = $C3A0           ; horizon ($FF: a text), the 12 rows below
ALIASW line_buffer  = $C400             ; 40: a line of text being put together
ALIASW line_length  = $C428             ; its length
ALIASW steps_taken  = $C480             ; steps in this level, 16 bits, held at 65535
ALIASW steps_taken_hi = $C481
ALIASW total_steps  = $C482             ; steps in the levels played, 16 bits, held
ALIASW total_steps_hi = $C483
ALIASW level        = $C484             ; the level being played, from 0
ALIASW floor_masks  = $C500             ; 80 bytes per view, up to 35 views ($CFFF)

ALIASW screen0      = $0400             ; the two screens: the VIC shows one while
ALIASW screen1      = $0C00             ; the game draws the other
ALIASW colour_ram   = $D800
ALIASW border       = $D020
ALIASW background   = $D021
ALIASW vic_control  = $D011             ; bit 7: raster line bit 8
ALIASW raster       = $D012
ALIASW vic_memory   = $D018             ; bits 4-7: the screen, bits 1-3: the characters
ALIASW processor_port = $0001
ALIASW irq_vector   = $0314
ALIASW getin        = $FFE4             ; KERNAL: A = next key, 0 when none
CONSTB blank        = $20               ; screen code of an empty cell
CONSTB solid        = $A0               ; reversed space: a painted cell
CONSTB shows_screen0 = $15              ; $D018: screen $0400, characters from ROM $1000
CONSTB shows_screen1 = $35              ; screen $0C00
CONSTB bump_colour  = 2                 ; the border of a refused step (red)
CONSTW bump_time    = 1000              ; its length in turns of the key wait
CONSTB most_views   = 35                ; floor masks up to $CFFF

; The view being drawn.
VB view_number                          ; the view of table.dat or STATES.LIB
VB face_pair                            ; the face being drawn: 2 * its place in
                                        ; the tables;
VB face_width                           ; its W,
VB face_left                            ; its columns (signed),
VB face_right
VB face_rightwards                      ; and Dir
VB swap_xy                              ; the symmetry: $FF exchanges map x and y,
VB negate_x                             ; then $FF negates x,
VB negate_y                             ; then $FF negates y
VB mirrored                             ; 1 when the screen is mirrored
VB open_columns                         ; columns whose row 12 nothing has painted
VB back_screen                          ; the high byte of the screen being drawn
VB column_base                          ; where the table bytes enter the map's
VB row_base                             ; columns and rows

; The walk's state.
VW new_x                                ; a step's candidate cell and
VW new_y                                ; sub-square
VW new_sx
VW new_sy
VW flash_time                           ; key waits left until the flash ends
VW flash_time_hi
VW masks_ready                          ; 1 once the floor marks are worked out

@map
@tables
@states
@walk
@views
@columns
@floor
@draw
@present
@rows
@screens
@sound

DATA free_memory                        ; the end of the program: the faces' spans
ENDD                                    ; are worked out from here on

DATA basic
        last                            ; link to the next line: there is none
        0010                            ; line number 10
        $9E "2064" 0                    ; SYS 2064
last:   $0000                           ; the end of the BASIC program
ENDD

CODE main
        JSR setup
        JSR title_screen                ; at once, while the floor marks are worked out
        JSR prepare_floors
title:  JSR wait_for_go
        JSR start_game
intro:  JSR intro_screen
        JSR wait_for_go
        JSR start_level
frame:  JSR draw_view
wait:   JSR getin                       ; wait for a key
        BNE key
        JSR calm                        ; meanwhile a flash fades
        JMP wait
key:    JSR walk
        BCS wait                        ; a refused step: the view stays
        JSR at_exit
        BNE frame
        JSR level_done
        JSR exit_screen
        JSR wait_for_go
        JSR next_level
        BCC intro
        JSR title_screen
        JMP title
ENDC

;- BASIC's ROM banked out (the game never returns to it; its RAM becomes the
   game's), the screen black, the first screen shown, the SID set up. -;
CODE setup
        LDA #$36                        ; I/O and the KERNAL stay
        STA processor_port
        LDA #0
        STA border
        STA background
        STA masks_ready
        STA flash_time
        STA flash_time_hi
        LDX #0                          ; colour RAM black: a tidy start
&       STA colour_ram,X
        STA $D8FA,X
        STA $D9F4,X
        STA $DAEE,X
        INX
        CPX #250
        BNE -
        LDA #shows_screen0              ; the VIC shows screen 0, the game
        STA vic_memory                  ; draws screen 1 first
        LDA #>screen1
        STA back_screen
        JSR present|aim_rows
        JMP sound|prepare
ENDC

CODE start_game
        LDA #0
        STA level
        STA total_steps
        STA total_steps_hi
        RTS
ENDC

;- The level's map, its rows for the walls, the start, no steps yet. -;
CODE start_level
        VW row_address
        VW row_address_hi
        JSR maze_levels|level_row       ; X = 8 * level
        LDA levels,X
        STA mapx
        LDA levels+1,X
        STA mapy
        LDA levels+2,X
        STA fsmlx
        LDA levels+3,X
        STA fsmly
        LDA levels+4,X
        STA frot
        JSR maze_levels|level_map
        LDA map_base
        STA row_address
        LDA map_base_hi
        STA row_address_hi
        LDX #0
        LDY #31
&       LDA row_address                 ; the rows, 32 bytes apart, twice over,
        STA row_lo,X                    ; and backwards
        STA row_lo+32,X
        STA row_back_lo,Y
        STA row_back_lo+32,Y
        CLC
        ADC #32
        STA row_address
        LDA row_address_hi
        STA row_hi,X
        STA row_hi+32,X
        STA row_back_hi,Y
        STA row_back_hi+32,Y
        ADC #0
        STA row_address_hi
        INX
        DEY
        BPL -
        LDA #0
        STA steps_taken
        STA steps_taken_hi
        RTS
ENDC

;- Carry set after the last level; else the next level is chosen. -;
CODE next_level
        INC level
        LDA level
        CMP #level_count                ; carry set: the levels are done
        RTS
ENDC

;- The level's steps into the total (held at 65535), and the jingle. -;
CODE level_done
        LDA total_steps
        CLC
        ADC steps_taken
        STA total_steps
        LDA total_steps_hi
        ADC steps_taken_hi
        STA total_steps_hi
        BCC +
        LDA #$FF
        STA total_steps
        STA total_steps_hi
&       JMP sound|jingle
ENDC

;- Waits for a key that goes on: space, or any key but the walking keys (a
   cursor key held on from the walk repeats, and must not go on by itself). -;
CODE wait_for_go
&       JSR getin
        BNE +
        JSR calm
        JMP -
&       JSR walk_key
        BCS --
        JSR calm|calm_now
        RTS
ENDC

;- Z set when the standing cell is the level's exit cell. -;
CODE at_exit
        JSR maze_levels|level_row
        LDA mapx
        CLC
        ADC #16
        AND #31
        CMP levels+5,X
        BNE +
        LDA mapy
        CLC
        ADC #16
        AND #31
        CMP levels+6,X
&       RTS
ENDC

;- One view: which stored view and symmetry, the walls on 40 columns, the
   columns onto the back screen, then the back screen shown whole. -;
CODE draw_view
        JSR choose_view
        JSR map_window
        JSR wall_pass
        JSR paint_columns
        JMP present|view
ENDC
;- The level's bytes and its map: level_row gives X = 8 * level, the level's
   row in `levels`; level_map sets map_base to its 1024 bytes in maze_maps. -;
CODE maze_levels
level_row:
        LDA level
        ASL ACC
        ASL ACC
        ASL ACC
        TAX
        RTS
level_map:
        LDA #<maze_maps
        STA map_base
        LDA level
        ASL ACC                         ; 4 pages a level
        ASL ACC
        CLC
        ADC #>maze_maps
        STA map_base_hi
        RTS
ENDC
