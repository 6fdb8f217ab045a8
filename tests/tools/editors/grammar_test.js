// The TextMate grammar of tools/editors, run through the tokenizer VS Code uses
// (vscode-textmate with vscode-oniguruma), on a table of snippets and on every
// KELDRA example of docs/keldra.md and examples/; and the problem matcher on
// what KELDRA really prints.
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
  ['%10000001 %00000001.00000000', [['%10000001', 'constant.numeric.binary'], ['%00000001.00000000', 'constant.numeric.binary']]],
  ['%0000001 %111111111', [['%0000001', 'invalid.illegal.binary'], ['%111111111', 'invalid.illegal.binary']]],
  ['255 0001 65535', [['255', 'constant.numeric.decimal'], ['0001', 'constant.numeric.decimal'], ['65535', 'constant.numeric.decimal']]],
  ['12AB', [['12AB', 'invalid.illegal.number']]],
  ['"AB" "a;b"', [['"AB"', 'string.quoted.double'], ['"a;b"', 'string.quoted.double'], [';', '!comment']]],
  ["'ab' \"it's\" 'A\"B'", [["'ab'", 'string.quoted.single'], ['"it\'s"', 'string.quoted.double'], ["'A\"B'", 'string.quoted.single']]],
  ["LDA #'a' LDA #\"a\" LDA #'''", [["'a'", 'constant.character.screen-code'], ['"a"', 'constant.character.ascii'], ["'''", 'constant.character.screen-code']]],
  [';- block ;- inner -; NOP', [[';- block ', 'comment.block'], [';-', 'invalid.deprecated.nested-comment'], ['-;', 'comment.block'], ['NOP', 'keyword.mnemonic']]],
  [';-\nLDA $FF\n-; RTS', [['LDA $FF', 'comment.block'], ['RTS', 'keyword.mnemonic']]],
  [';--; INX', [[';--;', 'comment.block'], ['INX', 'keyword.mnemonic']]],
  [';-; INX\n-; RTS', [['INX', 'comment.block'], ['RTS', 'keyword.mnemonic']]],
  ['@lib/sound', [['@', 'keyword.control.import'], ['lib/sound', 'string.unquoted.library-name']]],
  ['@sound ; music', [['sound ; music', 'string.unquoted.library-name'], ['; music', '!comment']]],
  ['loop: INC $D020 JMP loop', [['loop', 'entity.name.label'], [':', 'punctuation.separator.label'], ['INC', 'keyword.mnemonic'], ['loop', 'variable.other']]],
  ['& DEX BNE -', [['&', 'entity.name.label.temporary'], ['BNE', 'keyword.mnemonic'], ['-', 'variable.other.label.temporary']]],
  ['BEQ ++ JMP + JEQ --', [['++', 'variable.other.label.temporary'], ['+', 'variable.other.label.temporary'], ['JEQ', 'keyword.mnemonic'], ['--', 'variable.other.label.temporary']]],
  ['LDA table+1 SBC #$10-1', [['table', 'variable.other'], ['+', 'keyword.operator.arithmetic'], ['-', 'keyword.operator.arithmetic']]],
  ['here: ^here ^-', [['^', 'keyword.operator.branch-distance'], ['here', 'variable.other'], ['-', 'variable.other.label.temporary']]],
  ['JSR sound|play', [['sound', 'entity.name.function.block'], ['|', 'punctuation.separator.block-label'], ['play', 'variable.other.label']]],
  ['LAYOUT $0801: basic $0810: main ENDL', [['LAYOUT', 'keyword.control.section'], ['$0801', 'constant.numeric.hex'], ['basic', '!entity.name.label'], ['main', 'variable.other'], ['ENDL', 'keyword.control.section']]],
  ['VARS $FB - $FE ENDV', [['VARS', 'keyword.control.section'], ['-', 'keyword.operator'], ['ENDV', 'keyword.control.section']]],
  ['code Main RTS endc', [['code', 'keyword.control.block'], ['Main', 'entity.name.function.block'], ['endc', 'keyword.control.block']]],
  ['DATA    "HI" 0\nCODE    NOP', [['DATA', 'keyword.control.block'], ['CODE', 'keyword.control.block'], ['NOP', 'keyword.mnemonic']]],
  ['DATA here: 5', [['DATA', 'keyword.control.block'], ['here', 'entity.name.label']]],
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
// table; and every source and library under examples/.
function manualTexts() {
  const file = path.join(repo, 'docs', 'keldra.md');
  const lines = fs.readFileSync(file, 'utf8').split('\n');
  const texts = [];
  let fence = null;
  let table = false;
  lines.forEach((line, i) => {
    if (fence) {
      if (line.startsWith('```')) { texts.push(fence); fence = null; } else fence.text.push(line);
      return;
    }
    if (/^```keldra\b/.test(line)) { fence = { where: `docs/keldra.md:${i + 1}`, text: [] }; return; }
    if (/^\| \*?\*?(statement|items)\*?\*? \|/.test(line)) { table = true; return; }
    if (!line.startsWith('|')) { table = false; return; }
    const cell = table && line.match(/^\| `((?:[^`\\]|\\.)*)` \|/);
    if (cell) texts.push({ where: `docs/keldra.md:${i + 1}`, text: [cell[1].replace(/\\\|/g, '|')] });
  });
  return texts.map((t) => ({ where: t.where, text: t.text.join('\n') }));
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
  for (const { where, text } of texts) {
    const { tokens, stack } = tokenize(grammar, text.replace(/\r/g, ''));
    if (stack.depth !== 1) fail(`${where}: something is still open at the end (rule stack depth ${stack.depth})`);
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

// The problem matcher's pattern, as VS Code applies it to each line of KELDRA's output.
function checkProblemMatcher() {
  const matcher = JSON.parse(fs.readFileSync(path.join(editors, 'problem-matcher.json'), 'utf8'));
  const manifest = JSON.parse(fs.readFileSync(path.join(editors, 'vscode', 'package.json'), 'utf8'));
  const contributed = manifest.contributes.problemMatchers[0];
  if (JSON.stringify(contributed.pattern) !== JSON.stringify(matcher.pattern)) {
    fail('the extension\'s problem matcher differs from tools/editors/problem-matcher.json');
  }
  if (!keldraBin) return;
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'keldra-matcher-'));
  fs.mkdirSync(path.join(dir, 'LIB'));
  fs.writeFileSync(path.join(dir, 'LIB', 'NOTE.LIB'), '\n;- one ;- two -;\n');
  fs.writeFileSync(path.join(dir, 'MAIN.ASM'),
    'LAYOUT $C000: main ENDL\n@LIB/NOTE\nCODE main\n  JMP nowhere\nENDC\n');
  const run = childProcess.spawnSync(keldraBin, ['main'], { cwd: dir, encoding: 'latin1' });
  fs.rmSync(dir, { recursive: true, force: true });
  if (run.error) { fail(`cannot run ${keldraBin}: ${run.error.message}`); return; }
  const re = new RegExp(matcher.pattern.regexp);
  const found = run.stdout.split('\n').map((l) => l.match(re)).filter(Boolean)
    .map((m) => [m[matcher.pattern.severity], m[matcher.pattern.file], m[matcher.pattern.line], m[matcher.pattern.message]]);
  const want = [
    ['WARNING', 'LIB/NOTE.LIB', '2', '";-" encountered inside a block comment'],
    ['ERROR', 'MAIN.ASM', '4', 'The label "nowhere" is not defined'],
  ];
  if (JSON.stringify(found) !== JSON.stringify(want)) {
    fail(`problem matcher on KELDRA's output:\n${run.stdout}\nfound ${JSON.stringify(found)}\nwanted ${JSON.stringify(want)}`);
  }
}

(async () => {
  const grammar = await loadGrammar();
  checkSnippets(grammar);
  const manual = checkWholeTexts(grammar, manualTexts());
  const examples = checkWholeTexts(grammar, exampleTexts());
  if (manual === 0 || examples === 0) fail(`no texts found: ${manual} in the manual, ${examples} examples (has the fence format changed?)`);
  checkProblemMatcher();
  console.log(`${snippets.length} snippets, ${manual} texts of docs/keldra.md, ${examples} example files: ` +
              (failures ? `${failures} failures` : 'all as expected'));
  process.exit(failures ? 1 : 0);
})().catch((e) => { console.log('FAIL ' + (e.stack || e)); process.exit(1); });
