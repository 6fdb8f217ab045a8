" KELDRA libraries are .LIB files (this wins over Vim's own guess for .lib); a .ASM file is
" KELDRA's when the first thing in it after comments (";" to the line end, ";-" to "-;",
" however many lines they take) is LAYOUT.
autocmd BufRead,BufNewFile *.lib,*.LIB set filetype=keldra
autocmd BufRead *.asm,*.ASM if s:StartsWithLayout() | set filetype=keldra | endif

" The text of the buffer is walked from its first line until it shows something that is
" no comment; an assembler source of another kind stops the walk at its first statement.
function! s:StartsWithLayout() abort
  let l:inBlock = 0
  for l:lnum in range(1, line('$'))
    let l:text = getline(l:lnum)
    while 1
      if l:inBlock
        let l:close = stridx(l:text, '-;')
        if l:close < 0
          break
        endif
        let l:text = strpart(l:text, l:close + 2)
        let l:inBlock = 0
      endif
      let l:text = substitute(l:text, '^\s*', '', '')
      if l:text =~# '^;-'
        let l:text = strpart(l:text, 2)
        let l:inBlock = 1
      elseif l:text =~# '^;' || l:text ==# ''
        break
      else
        return l:text =~? '^LAYOUT\>'
      endif
    endwhile
  endfor
  return 0
endfunction
