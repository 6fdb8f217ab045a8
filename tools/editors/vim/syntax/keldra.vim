" Vim syntax file for KELDRA sources (.ASM, .LIB) of the C64 maze kit.
if exists("b:current_syntax")
  finish
endif
let s:cpo_save = &cpo
set cpo&vim

syntax case ignore
" Words are letters, digits, _ and the backquote.
setlocal iskeyword=@,48-57,_,96

syntax keyword keldraSection   LAYOUT ENDL VARS ENDV
syntax keyword keldraBlock     CODE ENDC DATA ENDD
syntax keyword keldraDecl      ALIASB ALIASW CONSTB CONSTW VB VW nextgroup=keldraDeclName skipwhite
syntax keyword keldraAcc       ACC
syntax keyword keldraPseudo    DAT BYT DATW
syntax keyword keldraLongJump  JEQ JNE JCC JCS JPL JMI JVC JVS nextgroup=keldraTempRef skipwhite
syntax keyword keldraMnemonic  ADC AND ASL BIT BRK CLC CLD CLI CLV CMP CPX CPY DEC DEX DEY EOR
syntax keyword keldraMnemonic  INC INX INY LDA LDX LDY LSR NOP ORA PHA PHP PLA PLP ROL ROR RTI
syntax keyword keldraMnemonic  RTS SBC SEC SED SEI STA STX STY TAX TAY TSX TXA TXS TYA
syntax keyword keldraMnemonic  BCC BCS BEQ BMI BNE BPL BVC BVS JMP JSR nextgroup=keldraTempRef skipwhite
syntax match   keldraPseudo    "???"

syntax match   keldraDeclName  contained "\h[[:alnum:]_`]*"
syntax match   keldraBlockName "\%(\<\%(CODE\|DATA\)\s\+\)\@<=\h[[:alnum:]_`]*\>\%(\s*:\)\@!"
syntax match   keldraLabel     "\h[[:alnum:]_`]*\ze\s*:"
syntax match   keldraTempLabel "&"
syntax match   keldraTempRef   contained "\%(-\+\|+\+\)\%([[:alnum:]_`$%'\"(<>]\)\@!"
syntax match   keldraTempRef   "\%(\^\s*\)\@<=\%(-\+\|+\+\)"
syntax match   keldraBlockRef  "\h[[:alnum:]_`]*\s*|\s*\h[[:alnum:]_`]*"

" Numbers: $ hex (1-2 digits 8-bit, 3-4 16-bit), % binary groups of eight, decimal.
syntax match   keldraError     "\$\s*\x\w*"
syntax match   keldraHex       "\$\s*\x\{1,4}\>"
syntax match   keldraError     "%[[:alnum:]_.]*"
syntax match   keldraBinary    "%[01]\{8}\%(\.[01]\{8}\)\=\>\%(\.\)\@!"
syntax match   keldraError     "\<\d[[:alnum:]_`]*"
syntax match   keldraDecimal   "\<\d\{1,5}\>"

syntax region  keldraString    start=+"+ end=+"\|$+ oneline
syntax region  keldraScreen    start=+'+ end=+'\|$+ oneline
" After #, a quote holds one character (defined after the strings, so that it wins there).
syntax match   keldraChar      "#\s*\zs'[^;]'"
syntax match   keldraChar      "#\s*\zs\"[^;]\""
syntax region  keldraBits      matchgroup=keldraBitDelim start="\[" end="\]" contains=keldraBitSet,keldraBitClear,keldraComment,keldraBlockComment,keldraBitError
syntax match   keldraBitSet    contained "[*Xx]"
syntax match   keldraBitClear  contained "\."
syntax match   keldraBitError  contained "[^ \t\r\n*Xx.\];]"

" The rest of an @ line, blanks and semicolons included, is the library's name.
syntax match   keldraLibrary   "@.*$" contains=keldraAt
syntax match   keldraAt        contained "^\s*\zs@\|@"

syntax match   keldraComment   ";.*$" contains=keldraTodo
" The opening ";-" and the closing "-;" are the comment's own: only a ";-" inside it is marked.
syntax region  keldraBlockComment matchgroup=keldraBlockComment start=";-" end="-;" contains=keldraTodo,keldraNested
syntax match   keldraNested    contained ";-"
syntax keyword keldraTodo      contained TODO FIXME XXX

" Block comments may span many lines: always read the text from its start.
syntax sync fromstart

hi def link keldraSection      PreProc
hi def link keldraBlock        Statement
hi def link keldraDecl         Type
hi def link keldraDeclName     Identifier
hi def link keldraAcc          Special
hi def link keldraPseudo       Macro
hi def link keldraLongJump     Keyword
hi def link keldraMnemonic     Keyword
hi def link keldraBlockName    Function
hi def link keldraLabel        Label
hi def link keldraTempLabel    Label
hi def link keldraTempRef      Label
hi def link keldraBlockRef     Function
hi def link keldraHex          Number
hi def link keldraBinary       Number
hi def link keldraDecimal      Number
hi def link keldraChar         Character
hi def link keldraString       String
hi def link keldraScreen       String
hi def link keldraBitDelim     Delimiter
hi def link keldraBitSet       Number
hi def link keldraBitClear     Comment
hi def link keldraBitError     Error
hi def link keldraLibrary      String
hi def link keldraAt           Include
hi def link keldraComment      Comment
hi def link keldraBlockComment Comment
hi def link keldraNested       Error
hi def link keldraTodo         Todo
hi def link keldraError        Error

let b:current_syntax = "keldra"
let &cpo = s:cpo_save
unlet s:cpo_save
