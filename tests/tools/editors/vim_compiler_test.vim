" Loads tools/editors/vim's detection and compiler files in Vim: which files are KELDRA's, and
" what :make with :compiler keldra puts in the quickfix list from KELDRA's real messages, for a
" source in a folder whose name has a blank. Run with keldra on $PATH and an absolute path in
" 'runtimepath' (the test works in a folder of its own):
"   vim -Nu NONE -i NONE -Es -c 'set rtp^=$PWD/tools/editors/vim' -S vim_compiler_test.vim
" Prints each failure; exits 1 when there is one.
let s:failures = []
function! s:Check(what, got, want) abort
  if a:got !=# a:want
    call add(s:failures, 'FAIL ' . a:what . ': got ' . string(a:got) . ', wanted ' . string(a:want))
  endif
endfunction

let s:dir = tempname()
call mkdir(s:dir . '/my game/lib', 'p')
execute 'cd' fnameescape(s:dir)

" Detection: LAYOUT after a long opening comment, after line comments and in lower case; a
" source of another assembler; any .LIB.
filetype on
let s:long = [';- GAME.ASM: a comment of forty lines'] + repeat(['   more words'], 38) + ['-;', '', 'LAYOUT $0801: main ENDL']
let s:sources = [
  \ ['long.asm', s:long, 'keldra'],
  \ ['mixed.asm', ['; one', ';- two -; ;- three', '-; layout $C000: main endl'], 'keldra'],
  \ ['other.asm', ['; ACME source', '*= $c000', 'LAYOUT = 1'], 'not keldra'],
  \ ['sound.lib', ['CODE sound RTS ENDC'], 'keldra'],
  \ ]
for [s:name, s:text, s:type] in s:sources
  call writefile(s:text, s:name)
  execute 'edit' fnameescape(s:name)
  call s:Check('the filetype of ' . s:name, s:type ==# 'not keldra' && &filetype !=# 'keldra' ? s:type : &filetype, s:type)
  bwipeout!
endfor

" :make: a warning and an error at their places, in files named as on disk; then errors
" without a place, set at the source.
function! s:Make(source, text, files) abort
  for [l:name, l:lines] in a:files
    call writefile(l:lines, 'my game/' . l:name)
  endfor
  call writefile(a:text, 'my game/' . a:source)
  execute 'edit' fnameescape('my game/' . a:source)
  compiler keldra
  silent make
  let l:found = []
  for l:item in getqflist()
    if l:item.valid
      call add(l:found, [l:item.type, fnamemodify(bufname(l:item.bufnr), ':.'), l:item.lnum, l:item.text])
    endif
  endfor
  bwipeout!
  return l:found
endfunction

call s:Check('messages at their places',
  \ s:Make('main.asm', ['LAYOUT $C000: main ENDL', '@lib/note', 'CODE main', '  JMP nowhere', 'ENDC'],
  \        [['lib/Note.LIB', ['', ';- one ;- two -;']]]),
  \ [['W', 'my game/lib/Note.LIB', 2, '";-" encountered inside a block comment'],
  \  ['E', 'my game/main.asm', 4, 'The label "nowhere" is not defined']])
call s:Check('a library found nowhere',
  \ s:Make('main.asm', ['LAYOUT $C000: main ENDL', '@missing', 'CODE main RTS ENDC'], []),
  \ [['E', 'my game/main.asm', 0, 'Unable to open "MISSING.LIB"']])
call s:Check('a listed block never defined',
  \ s:Make('Two.asm', ['LAYOUT $C000: main other ENDL', 'CODE main RTS ENDC'], []),
  \ [['E', 'my game/Two.asm', 0, 'The block "other" listed in the LAYOUT section']])
call s:Check('the end of the file in a block, after a warning',
  \ s:Make('main.asm', ['LAYOUT $C000: main ENDL', 'CONSTB c = 1', 'CODE main LDA c', 'RTS'], []),
  \ [['W', 'my game/main.asm', 3, "Constant used without '#'"],
  \  ['E', 'my game/main.asm', 0, 'Unexpected end of file in middle of CODE block']])
call s:Check('aliases never used',
  \ s:Make('main.asm', ['LAYOUT $C000: main ENDL', 'ALIASB spare = $FB', 'CODE main RTS ENDC'], []),
  \ [['W', 'my game/main.asm', 0, 'The following aliases are defined, but not used:']])

cd -
call delete(s:dir, 'rf')
call writefile(s:failures + ['the detection and compiler files: ' . (empty(s:failures) ? 'all as expected' : len(s:failures) . ' failures')], '/dev/stdout')
if empty(s:failures)
  qall!
endif
cquit!
