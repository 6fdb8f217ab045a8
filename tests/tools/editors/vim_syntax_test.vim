" Loads tools/editors/vim's syntax file in Vim and checks the highlight group at a table of
" places. Run: vim -Nu NONE -i NONE -Es -c 'set rtp^=tools/editors/vim' -S vim_syntax_test.vim
" Prints each failure; exits 1 when there is one.
" Each case: the lines of a snippet, then [text, group] pairs in order of appearance.
let s:cases = [
  \ [['LDA #$01 ; load'], [['LDA', 'keldraMnemonic'], ['$01', 'keldraHex'], ['; load', 'keldraComment']]],
  \ [['lda $d020,x'], [['lda', 'keldraMnemonic'], ['$d020', 'keldraHex']]],
  \ [['$12345 %0000001 12AB'], [['$12345', 'keldraError'], ['%0000001', 'keldraError'], ['12AB', 'keldraError']]],
  \ [['%10000001 %00000001.00000000 0255'], [['%10000001', 'keldraBinary'], ['%00000001.00000000', 'keldraBinary'], ['0255', 'keldraDecimal']]],
  \ [['"a;b" ''ab'' LDA #'''''''], [[';', 'keldraString'], ['ab', 'keldraScreen'], ["'''", 'keldraChar']]],
  \ [[';- a ;- b -; NOP'], [['a', 'keldraBlockComment'], [';-', 'keldraNested'], ['b', 'keldraBlockComment'], ['NOP', 'keldraMnemonic']]],
  \ [[';-', 'LDA $FF', '-; RTS'], [['LDA', 'keldraBlockComment'], ['RTS', 'keldraMnemonic']]],
  \ [[';- MAZE.ASM: the opener is the comment''s own -; INX'], [[';-', 'keldraBlockComment'], ['-;', 'keldraBlockComment'], ['INX', 'keldraMnemonic']]],
  \ [['@sound ; music'], [['@', 'keldraAt'], ['sound ; music', 'keldraLibrary']]],
  \ [['loop: INC $D020 JMP loop'], [['loop', 'keldraLabel'], ['INC', 'keldraMnemonic']]],
  \ [['& DEX BNE - JEQ ++'], [['&', 'keldraTempLabel'], ['-', 'keldraTempRef'], ['++', 'keldraTempRef']]],
  \ [['JSR sound|play'], [['sound|play', 'keldraBlockRef']]],
  \ [['code Main RTS endc'], [['code', 'keldraBlock'], ['Main', 'keldraBlockName'], ['endc', 'keldraBlock']]],
  \ [['LAYOUT $0801: basic ENDL VARS $FB ENDV'], [['LAYOUT', 'keldraSection'], ['$0801', 'keldraHex'], ['ENDV', 'keldraSection']]],
  \ [['ALIASW border = $D020 CONSTB lines = 200'], [['ALIASW', 'keldraDecl'], ['border', 'keldraDeclName'], ['lines', 'keldraDeclName']]],
  \ [['ASL ACC DAT 1 DATW 2 ???'], [['ACC', 'keldraAcc'], ['DAT', 'keldraPseudo'], ['DATW', 'keldraPseudo'], ['???', 'keldraPseudo']]],
  \ [['[ ..XX*. ; x', '  a ]'], [['.', 'keldraBitClear'], ['X', 'keldraBitSet'], ['; x', 'keldraComment'], ['a', 'keldraBitError']]],
  \ [['sendchar LDAX'], [['sendchar', ''], ['LDAX', '']]],
  \ ]

let s:lines = []
let s:checks = []
for [s:text, s:expects] in s:cases
  let s:first = len(s:lines) + 1
  call extend(s:lines, s:text)
  call add(s:checks, [s:first, s:text, s:expects])
endfor
call setline(1, s:lines)
set filetype=keldra
syntax on

let s:failures = []
for [s:first, s:text, s:expects] in s:checks
  let s:joined = join(s:text, "\n")
  let s:from = 0
  for [s:want, s:group] in s:expects
    let s:at = stridx(s:joined, s:want, s:from)
    if s:at < 0
      call add(s:failures, 'FAIL ' . string(s:text) . ': no ' . string(s:want))
      break
    endif
    let s:from = s:at + 1
    let s:before = strpart(s:joined, 0, s:at)
    let s:lnum = s:first + count(s:before, "\n")
    let s:col = s:at - (strridx(s:before, "\n") + 1) + 1
    for s:i in range(len(s:want))
      let s:name = synIDattr(synID(s:lnum, s:col + s:i, 1), 'name')
      if s:name !=# s:group
        call add(s:failures, 'FAIL ' . string(s:text) . ': ' . string(s:want) . ' should be '
              \ . string(s:group) . ', column ' . (s:col + s:i) . ' is ' . string(s:name))
        break
      endif
    endfor
  endfor
endfor

call writefile(s:failures + [len(s:cases) . ' snippets: ' . (empty(s:failures) ? 'all as expected' : len(s:failures) . ' failures')], '/dev/stdout')
if empty(s:failures)
  qall!
endif
cquit!
