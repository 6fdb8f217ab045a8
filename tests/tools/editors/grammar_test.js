// The TextMate grammar of tools/editors, run through the tokenizer VS Code uses
// (vscode-textmate with vscode-oniguruma), on a table of snippets and on every
// KELDRA example of docs/keldra.md and examples/; the language's firstLine on
// the examples; and the problem matchers on what KELDRA really prints.
//
// usage: node grammar_test.js REPO_DIR [KELDRA_BIN]
// Exit 0 when everything holds, 1 on a failure (each one printed with the case),
// 77 when the npm packages are missing (ctest shows the test as skipped).
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const childProcess = require('child_process');

const repo = process.argv[2];
const keldraBin = process.argv[3] && path.resolve(process.argv[3]);
const editors = path.join(repo, 'tools', 'editors');

let vsctm, oniguruma;
try {
  vsctm = require('vscode-textmate');
  oniguruma = require('vscode-oniguruma');
} catch (e) {
  console.log('skipped: vscode-textmate and vscode-oniguruma are not installed ' +
              '(tools/install-deps.sh installs them from the npm registry)');
  process.exit(77);
}

let failures = 0;
function fail(what) {
  failures++;
  console.log('FAIL ' + what);
}

async function loadGrammar() {
  const wasm = fs.readFileSync(require.resolve('vscode-oniguruma/release/onig.wasm'));
  await oniguruma.loadWASM(wasm.buffer.slice(wasm.byteOffset, wasm.byteOffset + wasm.byteLength));
  const registry = new vsctm.Registry({
    onigLib: Promise.resolve({
      createOnigScanner: (sources) => new oniguruma.OnigScanner(sources),
      createOnigString: (text) => new oniguruma.OnigString(text),
    }),
    loadGrammar: async (scopeName) => {
      if (scopeName !== 'source.keldra') return null;
      const file = path.join(editors, 'vscode', 'syntaxes', 'keldra.tmLanguage.json');
      return vsctm.parseRawGrammar(fs.readFileSync(file, 'utf8'), file);
    },
  });
  return registry.loadGrammar('source.keldra');
}

// Tokens of a whole text: {text, scopes, start} with start an offset into the text joined
// by "\n"; and the rule stack after its last line.
function tokenize(grammar, text) {
  const tokens = [];
  let stack = vsctm.INITIAL;
  let offset = 0;
  for (const line of text.split('\n')) {
    const result = grammar.tokenizeLine(line, stack);
    for (const t of result.tokens) {
      const end = Math.min(t.endIndex, line.length);
      if (end > t.startIndex) {
        tokens.push({ text: line.slice(t.startIndex, end), scopes: t.scopes, start: offset + t.startIndex });
      }
    }
    stack = result.ruleStack;
    offset += line.length + 1;
  }
  return { tokens, stack };
}

const hasScope = (token, prefix) => token.scopes.some((s) => s === prefix || s.startsWith(prefix + '.'));

// Each row: a snippet and, in order of appearance, [text, scope]: every token covering that
// text carries the scope (a prefix of a scope name; "!" in front: carries no such scope).
// Each text is looked for from just after the start of the one before it.
const snippets = [
  ['LDA #$01 ; load', [['LDA', 'keyword.mnemonic'], ['$01', 'constant.numeric.hex'], ['; load', 'comment.line.semicolon']]],
  ['lda $d020,x', [['lda', 'keyword.mnemonic'], ['$d020', 'constant.numeric.hex'], ['x', 'variable.language.register']]],
  ['$ D020', [['$ D020', 'constant.numeric.hex']]],
  ['$12345 $G0', [['$12345', 'invalid.illegal.hex'], ['G0', '!constant.numeric']]],
  ['LDA $G0', [['$G0', 'invalid.illegal.hex']]],
  ['%10000001 %00000001.00000000', [['%10000001', 'constant.numeric.binary'], ['%00000001.00000000', 'constant.numeric.binary']]],
  ['%0000001 %111111111', [['%0000001', 'invalid.illegal.binary'], ['%111111111', 'invalid.illegal.binary']]],
  ['255 0001 65535', [['255', 'constant.numeric.decimal'], ['0001', 'constant.numeric.decimal'], ['65535', 'constant.numeric.decimal']]],
  ['12AB', [['12AB', 'invalid.illegal.number']]],
  ['"AB" "a;b"', [['"AB"', 'string.quoted.double'], ['"a;b"', 'string.quoted.double'], [';', '!comment']]],
  ["'ab' \"it's\" 'A\"B'", [["'ab'", 'string.quoted.single'], ['"it\'s"', 'string.quoted.double'], ["'A\"B'", 'string.quoted.single']]],
  ["LDA #'a' LDA #\"a\" LDA #'''", [["'a'", 'constant.character.screen-code'], ['"a"', 'constant.character.ascii'], ["'''", 'constant.character.screen-code']]],
  // After #, a ';' in quotes starts a comment, and KELDRA refuses the quote.
  ['LDA #";"', [['"', 'invalid.illegal'], [';"', 'comment.line']]],
  ["LDA #';'", [["'", 'invalid.illegal'], [";'", 'comment.line']]],
  [';- block ;- inner -; NOP', [[';- block ', 'comment.block'], [';-', 'invalid.deprecated.nested-comment'], ['-;', 'comment.block'], ['NOP', 'keyword.mnemonic']]],
  [';-\nLDA $FF\n-; RTS', [['LDA $FF', 'comment.block'], ['RTS', 'keyword.mnemonic']]],
  [';--; INX', [[';--;', 'comment.block'], ['INX', 'keyword.mnemonic']]],
  [';-; INX\n-; RTS', [['INX', 'comment.block'], ['RTS', 'keyword.mnemonic']]],
  ['@lib/sound', [['@', 'keyword.control.import'], ['lib/sound', 'string.unquoted.library-name']]],
  ['@sound ; music', [['sound ; music', 'string.unquoted.library-name'], ['; music', '!comment']]],
  ['loop: INC $D020 JMP loop', [['loop', 'entity.name.label'], [':', 'punctuation.separator.label'], ['INC', 'keyword.mnemonic'], ['loop', 'entity.name.function']]],
  // Where a JSR, JMP or long jump goes is a block or a label: coloured as a block name is.
  ['JSR clear JMP sound JEQ far', [['clear', 'entity.name.function'], ['sound', 'entity.name.function'], ['JEQ', 'keyword.mnemonic.long-jump'], ['far', 'entity.name.function']]],
  ['& DEX BNE -', [['&', 'entity.name.label.temporary'], ['BNE', 'keyword.mnemonic'], ['-', 'variable.other.label.temporary']]],
  ['BEQ ++ JMP + JEQ --', [['++', 'variable.other.label.temporary'], ['+', 'variable.other.label.temporary'], ['JEQ', 'keyword.mnemonic'], ['--', 'variable.other.label.temporary']]],
  ['LDA table+1 SBC #$10-1', [['table', 'variable.other'], ['+', 'keyword.operator.arithmetic'], ['-', 'keyword.operator.arithmetic']]],
  ['here: ^here ^-', [['^', 'keyword.operator.branch-distance'], ['here', 'variable.other'], ['-', 'variable.other.label.temporary']]],
  ['JSR sound|play', [['sound', 'entity.name.function.block'], ['|', 'punctuation.separator.block-label'], ['play', 'variable.other.label']]],
  ['LAYOUT $0801: basic $0810: main ENDL', [['LAYOUT', 'keyword.control.section'], ['$0801', 'constant.numeric.hex'], ['basic', 'entity.name.function.block'], ['main', 'entity.name.function.block'], ['ENDL', 'keyword.control.section']]],
  ['LAYOUT\n  $C000: main ; the code\n  colours\nENDL', [['main', 'entity.name.function.block'], ['; the code', 'comment.line'], ['colours', 'entity.name.function.block']]],
  ['VARS $FB - $FE ENDV', [['VARS', 'keyword.control.section'], ['-', 'keyword.operator'], ['ENDV', 'keyword.control.section']]],
  ['code Main RTS endc', [['code', 'keyword.control.block'], ['Main', 'entity.name.function.block'], ['endc', 'keyword.control.block']]],
  // The block's name may stand on a line after CODE.
  ['CODE\n  main ; the main code\n  RTS\nENDC', [['main', 'entity.name.function.block'], ['; the main code', 'comment.line'], ['RTS', 'keyword.mnemonic']]],
  ['DATA ; squares\n\n  table 0 1 4\nENDD', [['table', 'entity.name.function.block'], ['1', 'constant.numeric']]],
  // A block comment inside a word leaves it one word: EN;- x -;DC is ENDC.
  ['CODE main RTS EN;- x -;DC INX', [['EN', 'keyword.control.block'], ['x', 'comment.block'], ['DC', 'keyword.control.block'], ['INX', 'keyword.mnemonic']]],
  ['L;--;DA #1', [['L', 'keyword.mnemonic'], [';--;', 'comment.block'], ['DA', 'keyword.mnemonic']]],
  // Inside a CODE block DATA switches to items, and the word after it is an item, no block's name.
  ['CODE main\nDATA start 1\nCODE RTS\nENDC', [['DATA', 'keyword.control.block'], ['start', 'variable.other'], ['CODE', 'keyword.control.block'], ['RTS', 'keyword.mnemonic']]],
  // In DATA, - and + name temporary labels; ENDC is a name there, only ENDD ends the block.
  ['DATA t & 1 - + -- ENDC ENDD', [['-', 'variable.other.label.temporary'], ['+', 'variable.other.label.temporary'], ['--', 'variable.other.label.temporary'], ['ENDC', 'variable.other'], ['ENDD', 'keyword.control.block']]],
  ['CODE main RTS DATA ^- ENDC', [['-', 'variable.other.label.temporary'], ['ENDC', 'keyword.control.block']]],
  ['CODE main\nDATA    "HI" 0\nCODE    NOP\nENDC', [['DATA', 'keyword.control.block'], ['CODE', 'keyword.control.block'], ['NOP', 'keyword.mnemonic']]],
  ['CODE main DATA here: 5 ENDC', [['DATA', 'keyword.control.block'], ['here', 'entity.name.label']]],
  ['ALIASW border = $D020 constb Lines = 200', [['ALIASW', 'storage.type.alias'], ['border', 'variable.other.declaration'], ['=', 'keyword.operator.assignment'], ['constb', 'storage.type.constant'], ['Lines', 'variable.other.declaration']]],
  ['VB pointer VW word', [['VB', 'storage.type.alias'], ['pointer', 'variable.other.declaration'], ['VW', 'storage.type.alias']]],
  ['ASL ACC ROR acc', [['ACC', 'variable.language.accumulator'], ['acc', 'variable.language.accumulator']]],
  ['DAT 1 BYT $FF DATW main ???', [['DAT', 'keyword.other.pseudo'], ['BYT', 'keyword.other.pseudo'], ['DATW', 'keyword.other.pseudo'], ['???', 'keyword.other.pseudo']]],
  ['JEQ far JVS far', [['JEQ', 'keyword.mnemonic.long-jump'], ['JVS', 'keyword.mnemonic.long-jump']]],
  ['LDA #<main LDA #>main', [['#', 'keyword.operator.immediate'], ['<', 'keyword.operator.byte'], ['>', 'keyword.operator.byte']]],
  ['[ ..XX**.. ] [x.\n.X] [*a]', [['..XX**..', 'meta.bit-pattern'], ['XX', 'constant.numeric.bit.set'], ['..', 'constant.numeric.bit.clear'], ['.X', 'meta.bit-pattern'], ['a', 'invalid.illegal.bit']]],
  ['[ XX.. ; a comment ]\n  ..XX ]', [['; a comment ]', 'comment.line'], ['..XX', 'meta.bit-pattern']]],
  ['sendchar LDAX lda_x', [['sendchar', 'variable.other'], ['LDAX', '!keyword'], ['lda_x', '!keyword']]],
];

function checkSnippets(grammar) {
  for (const [src, expects] of snippets) {
    const { tokens } = tokenize(grammar, src);
    let from = 0;
    for (const [text, want] of expects) {
      const at = src.indexOf(text, from);
      if (at < 0) { fail(`snippet ${JSON.stringify(src)}: no ${JSON.stringify(text)} after offset ${from}`); break; }
      from = at + 1;
      const negate = want.startsWith('!');
      const scope = negate ? want.slice(1) : want;
      const covering = tokens.filter((t) => t.start < at + text.length && t.start + t.text.length > at);
      const bad = covering.filter((t) => hasScope(t, scope) === negate);
      for (const t of bad) {
        fail(`snippet ${JSON.stringify(src)}: ${JSON.stringify(text)} should ${negate ? 'not ' : ''}be ${scope}; ` +
             `token ${JSON.stringify(t.text)} has ${t.scopes.join(' ')}`);
      }
    }
  }
}

// The KELDRA texts of the manual: every keldra fence and every cell of a statement or items
// table. A `code` or `data` fragment (and a table cell) stands inside a block, as KELDRA reads it:
// "LAYOUT $C000: main ENDL CODE main " (or DATA) in front of its first line, ENDC (or ENDD) after
// it. A text of an example whose output shows an error may leave a block open at its end.
function manualTexts() {
  const file = path.join(repo, 'docs', 'keldra.md');
  const lines = fs.readFileSync(file, 'utf8').split('\n');
  const texts = [];
  const wrap = (kind, text) => kind === 'data'
    ? 'LAYOUT $C000: main ENDL DATA main ' + text + '\nENDD'
    : 'LAYOUT $C000: main ENDL CODE main ' + text + '\nENDC';
  let fence = null;
  let table = null;
  let example = [];  // the texts of the example being read: its libraries, then its source
  let sourceSeen = false;
  lines.forEach((line, i) => {
    if (fence) {
      if (!line.startsWith('```')) { fence.text.push(line); return; }
      const body = fence.text.join('\n');
      if (fence.tag === 'keldra') {
        const kind = fence.words[0];
        const t = { where: fence.where, text: kind === 'code' || kind === 'data' ? wrap(kind, body) : body };
        texts.push(t);
        if (sourceSeen) { example = []; sourceSeen = false; }
        example.push(t);
        sourceSeen = !/\.LIB$/i.test(kind || '');
      } else if (fence.tag === 'output' && /^ERROR: /m.test(body)) {
        example.forEach((t) => { t.mayEndOpen = true; });
      }
      fence = null;
      return;
    }
    const open = line.match(/^```(\w*)\s*(.*)$/);
    if (open) {
      fence = { where: `docs/keldra.md:${i + 1}`, tag: open[1], words: open[2].split(/\s+/).filter(Boolean), text: [] };
      return;
    }
    const head = line.match(/^\| \*?\*?(statement|items)\*?\*? \|/);
    if (head) { table = head[1] === 'items' ? 'data' : 'code'; return; }
    if (!line.startsWith('|')) { table = null; return; }
    const cell = table && line.match(/^\| `((?:[^`\\]|\\.)*)` \|/);
    if (cell) texts.push({ where: `docs/keldra.md:${i + 1}`, text: wrap(table, cell[1].replace(/\\\|/g, '|')) });
  });
  return texts;
}

function exampleTexts() {
  const texts = [];
  const walk = (dir) => {
    for (const entry of fs.readdirSync(dir, { withFileTypes: true })) {
      const full = path.join(dir, entry.name);
      if (entry.isDirectory()) walk(full);
      else if (/\.(ASM|LIB)$/i.test(entry.name)) texts.push({ where: path.relative(repo, full), text: fs.readFileSync(full, 'latin1') });
    }
  };
  walk(path.join(repo, 'examples'));
  return texts;
}

const mnemonics = new Set(('ADC AND ASL BCC BCS BEQ BIT BMI BNE BPL BRK BVC BVS CLC CLD CLI CLV CMP CPX CPY DEC DEX DEY ' +
  'EOR INC INX INY JMP JSR LDA LDX LDY LSR NOP ORA PHA PHP PLA PLP ROL ROR RTI RTS SBC SEC SED SEI STA STX ' +
  'STY TAX TAY TSX TXA TXS TYA').split(' '));

// A text that KELDRA assembles leaves nothing open at its end, shows nothing as invalid, and
// every mnemonic in it that is no part of a comment, string or library name is a mnemonic.
function checkWholeTexts(grammar, texts) {
  for (const { where, text, mayEndOpen } of texts) {
    const { tokens, stack } = tokenize(grammar, text.replace(/\r/g, ''));
    if (stack.depth !== 1 && !mayEndOpen) fail(`${where}: something is still open at the end (rule stack depth ${stack.depth})`);
    for (const t of tokens) {
      if (hasScope(t, 'invalid')) fail(`${where}: ${JSON.stringify(t.text)} shown as ${t.scopes.join(' ')}`);
      const quoted = ['comment', 'string', 'meta.library'].some((s) => hasScope(t, s));
      for (const m of quoted ? [] : t.text.matchAll(/[A-Za-z_][\w`]*/g)) {
        if (mnemonics.has(m[0].toUpperCase()) && !hasScope(t, 'keyword.mnemonic') && !hasScope(t, 'entity.name.label')) {
          fail(`${where}: mnemonic ${JSON.stringify(m[0])} shown as ${t.scopes.join(' ')}`);
        }
      }
    }
  }
  return texts.length;
}

// The problem matchers as VS Code's problem collector applies them to a task's output, line by
// line: the last lines kept in a window as long as the longest matcher, the longest match tried
// first; a matcher of several lines needs them one after the other. Each problem found is
// [severity, file, line ('' for a whole file), message].
function compileMatchers(matchers) {
  return matchers.map((m) => ({
    patterns: (Array.isArray(m.pattern) ? m.pattern : [m.pattern]).map((p) => ({ ...p, re: new RegExp(p.regexp) })),
  }));
}

function problemsOf(matchers, lines) {
  const problems = [];
  const longest = Math.max(...matchers.map((m) => m.patterns.length));
  let window = [];
  for (const line of lines) {
    window.push(line);
    if (window.length > longest) window.shift();
    search: for (let start = 0; start < window.length; start++) {
      for (const m of matchers) {
        if (m.patterns.length !== window.length - start) continue;
        const data = {};
        let matched = true;
        m.patterns.forEach((p, i) => {
          const found = matched && p.re.exec(window[start + i]);
          if (!found) { matched = false; return; }
          for (const key of ['file', 'line', 'severity', 'message']) {
            if (p[key] !== undefined && data[key] === undefined && found[p[key]] !== undefined) data[key] = found[p[key]].trim();
          }
        });
        const wholeFile = m.patterns[0].kind === 'file';
        if (matched && data.file && data.message && (wholeFile || data.line)) {
          problems.push([data.severity, data.file, wholeFile ? '' : data.line, data.message]);
          window = [];
          break search;
        }
      }
    }
  }
  return problems;
}

function checkProblemMatcher() {
  const tasks = JSON.parse(fs.readFileSync(path.join(editors, 'problem-matcher.json'), 'utf8'));
  const manifest = JSON.parse(fs.readFileSync(path.join(editors, 'vscode', 'package.json'), 'utf8'));
  const contributed = manifest.contributes.problemMatchers;
  const strip = (m) => JSON.stringify({ owner: m.owner, source: m.source, fileLocation: m.fileLocation, pattern: m.pattern });
  if (JSON.stringify(contributed.map(strip)) !== JSON.stringify(tasks.problemMatcher.map(strip))) {
    fail('the extension\'s problem matchers differ from tools/editors/problem-matcher.json');
  }
  const named = contributed.map((m) => '$' + m.name).join(', ');
  if (!tasks.comment.includes(JSON.stringify(contributed.map((m) => '$' + m.name)).replace(/,/g, ', '))) {
    fail(`problem-matcher.json does not name the extension's matchers as ${named}`);
  }
  if (!keldraBin) return;
  const matchers = compileMatchers(tasks.problemMatcher);
  // Each run: its files, KELDRA's arguments, the problems the matchers must find in what it
  // prints on both channels, in the order the terminal shows them.
  const runs = [
    { what: 'messages at their places', args: ['main'],
      files: { 'lib/Note.LIB': '\n;- one ;- two -;\n', 'main.asm': 'LAYOUT $C000: main ENDL\n@lib/note\nCODE main\n  JMP nowhere\nENDC\n' },
      want: [['WARNING', 'lib/Note.LIB', '2', '";-" encountered inside a block comment'],
        ['ERROR', 'main.asm', '4', 'The label "nowhere" is not defined']] },
    { what: 'a library found nowhere', args: ['main'],
      files: { 'main.asm': 'LAYOUT $C000: main ENDL\n@missing\nCODE main RTS ENDC\n' },
      want: [['ERROR', 'main.asm', '', 'Unable to open "MISSING.LIB"']] },
    { what: 'a library found nowhere, quiet', args: ['main', '/Q'],
      files: { 'main.asm': 'LAYOUT $C000: main ENDL\n@missing\nCODE main RTS ENDC\n' },
      want: [['ERROR', 'main.asm', '', 'Unable to open "MISSING.LIB"']] },
    { what: 'a listed block never defined', args: ['two', '/Q'],
      files: { 'Two.asm': 'LAYOUT $C000: main other ENDL\nCODE main RTS ENDC\n' },
      want: [['ERROR', 'Two.asm', '', 'The block "other" listed in the LAYOUT section']] },
    { what: 'the end of the file in a block', args: ['main'],
      files: { 'main.asm': 'LAYOUT $C000: main ENDL\nCODE main RTS\n' },
      want: [['ERROR', 'main.asm', '', 'Unexpected end of file in middle of CODE block']] },
    { what: 'aliases never used', args: ['main'],
      files: { 'main.asm': 'LAYOUT $C000: main ENDL\nALIASB spare = $FB\nCODE main RTS ENDC\n' },
      want: [['WARNING', 'main.asm', '', 'The following aliases are defined, but not used:']] },
    { what: 'aliases never used, quiet', args: ['main', '/Q'],
      files: { 'main.asm': 'LAYOUT $C000: main ENDL\nALIASB spare = $FB\nCODE main RTS ENDC\n' },
      want: [['WARNING', 'main.asm', '', 'The following aliases are defined, but not used:']] },
    { what: 'a source several files match', args: ['game', '/Q'],
      files: { 'game.asm': 'LAYOUT $C000: main ENDL CODE main RTS ENDC\n', 'Game.asm': 'LAYOUT $C000: main ENDL CODE main RTS ENDC\n' },
      want: [['WARNING', 'Game.asm', '', 'Several files match "game.ASM" without regard to case: "Game.asm" is read, not "game.asm"']] },
  ];
  for (const run of runs) {
    const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'keldra-matcher-'));
    for (const [name, text] of Object.entries(run.files)) {
      fs.mkdirSync(path.dirname(path.join(dir, name)), { recursive: true });
      fs.writeFileSync(path.join(dir, name), text);
    }
    // The terminal of a task shows both channels; KELDRA flushes each before writing the other.
    const quoted = [keldraBin, ...run.args].map((a) => "'" + a + "'").join(' ');
    const result = childProcess.spawnSync('sh', ['-c', quoted + ' 2>&1'], { cwd: dir, encoding: 'latin1' });
    fs.rmSync(dir, { recursive: true, force: true });
    if (result.error) { fail(`cannot run ${keldraBin}: ${result.error.message}`); return; }
    const found = problemsOf(matchers, result.stdout.split('\n'));
    if (JSON.stringify(found) !== JSON.stringify(run.want)) {
      fail(`problem matchers, ${run.what}, on KELDRA's output:\n${result.stdout}\nfound ${JSON.stringify(found)}\nwanted ${JSON.stringify(run.want)}`);
    }
  }
}

// VS Code takes a .ASM file for KELDRA's when its first line matches the language's firstLine:
// the kit's own sources do, those of other assemblers do not.
function checkFirstLine(examples) {
  const manifest = JSON.parse(fs.readFileSync(path.join(editors, 'vscode', 'package.json'), 'utf8'));
  const firstLine = new RegExp(manifest.contributes.languages[0].firstLine);
  for (const { where, text } of examples) {
    if (/\.ASM$/i.test(where) && !firstLine.test(text.split('\n')[0])) fail(`${where}: VS Code would not take it for KELDRA's`);
  }
  for (const line of ['LAYOUT $0801: main ENDL', '  layout', ';- GAME.ASM -;', ';-']) {
    if (!firstLine.test(line)) fail(`firstLine misses ${JSON.stringify(line)}`);
  }
  for (const line of ['; an ACME source', ';------------------', ';-;', '*= $c000', 'LAYOUTS = 1']) {
    if (firstLine.test(line)) fail(`firstLine takes ${JSON.stringify(line)} for KELDRA's`);
  }
}

(async () => {
  const grammar = await loadGrammar();
  checkSnippets(grammar);
  const manual = checkWholeTexts(grammar, manualTexts());
  const examples = checkWholeTexts(grammar, exampleTexts());
  checkFirstLine(exampleTexts());
  if (manual === 0 || examples === 0) fail(`no texts found: ${manual} in the manual, ${examples} examples (has the fence format changed?)`);
  checkProblemMatcher();
  console.log(`${snippets.length} snippets, ${manual} texts of docs/keldra.md, ${examples} example files: ` +
              (failures ? `${failures} failures` : 'all as expected'));
  process.exit(failures ? 1 : 0);
})().catch((e) => { console.log('FAIL ' + (e.stack || e)); process.exit(1); });
