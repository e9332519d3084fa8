'use strict';
// Run with: npm test

const test = require('node:test');
const assert = require('node:assert/strict');

const { stanzaFile, secondStanza } = require('../lib/stanza_file');
const { decodeGbk } = require('../lib/gbk');

const form = (rows, tune = '甲') => ({
  kind: 'ci', tune,
  rhythmRows: rows.map(([symbols]) => symbols),
  modelRows: rows.map(([symbols, mark]) => '字'.repeat(symbols.length) + mark),
});

test('the 下片 begins where the rows before it close as the form closes, near the middle', () => {
  // 浣溪沙's shape: three rhyming sevens, then two sevens closing alike.
  const huanxisha = form([
    ['⊙●⊙○⊙●△', '(韵)'], ['⊙○⊙●●○△', '(韵)'], ['⊙○⊙●●○△', '(韵)'],
    ['⊙○⊙●○○●', '(句)'], ['⊙●⊙○⊙●△', '(韵)'], ['⊙○⊙●●○△', '(韵)'],
  ]);
  assert.deepEqual(secondStanza(huanxisha), { row: 3, repeated: 2, fromMiddle: 0, way: 'close' });
});

test('with no close repeated, after the rhyme nearest the middle', () => {
  // 清平乐's shape: four oblique rhymes, then the level ones.
  const qingpingle = form([
    ['⊙○⊙▲', '(韵)'], ['⊙●○○▲', '(韵)'], ['⊙●⊙○○●▲', '(韵)'], ['⊙●⊙○⊙▲', '(韵)'],
    ['⊙●⊙○⊙△', '(换平韵)'], ['⊙○⊙●○△', '(韵)'], ['⊙●⊙○⊙●', '(句)'], ['⊙○⊙●○△', '(韵)'],
  ]);
  assert.equal(secondStanza(qingpingle).row, 4);
  assert.equal(secondStanza(qingpingle).way, 'middle');
});

test('only forms of two stanzas, by the index, are written, each rhythm table once', () => {
  const rows = [['⊙⊙△', '(韵)'], ['⊙⊙△', '(韵)'], ['⊙⊙△', '(韵)'], ['⊙⊙△', '(韵)']];
  const tunes = [
    { names: ['甲'], stanzas: { kind: '双调', characters: 12 } },
    { names: ['乙'], stanzas: { kind: '单调', characters: 12 } },
    { names: ['丙'], stanzas: { kind: '单调', characters: 6 } },
    { names: ['丁'], stanzas: { kind: '三段', characters: 12 } },
  ];
  const patterns = [form(rows, '甲'), form(rows, '乙'), form(rows, '丙'), form(rows, '丁'), form(rows, '甲')];
  patterns[2].rhythmRows = ['○○△', '⊙⊙△', '⊙⊙△', '⊙⊙△'];
  const { bytes, ways } = stanzaFile(patterns, tunes);
  assert.equal(decodeGbk(bytes), '⊙⊙△-⊙⊙△-⊙⊙△-⊙⊙△,3\r\n○○△-⊙⊙△-⊙⊙△-⊙⊙△,3\r\n');
  assert.deepEqual(ways, { close: 2, middle: 0 });
});

test('the rhyme changes are the rows the model text marks 换, of the ci forms only', () => {
  const { rhymeChangeFile } = require('../lib/rhyme_change_file');
  // 河传's change from 上声 to 入声 rhymes: one tone, so only the mark tells.
  const hechuan = form([['⊙▲', '(韵)'], ['○○●●', '(句)'], ['●○○●▲', '(韵)'], ['⊙⊙▲', '(换仄韵)'], ['○●▲', '(韵)']]);
  const regulated = { ...form([['⊙⊙△', '(换平韵)']]), kind: 'regulated' };
  const plain = form([['⊙⊙▲', '(韵)'], ['⊙⊙▲', '(韵)']]);
  assert.equal(decodeGbk(rhymeChangeFile([hechuan, regulated, plain])), '⊙▲-○○●●-●○○●▲-⊙⊙▲-○●▲,4\r\n');
});

test('the freed rhymes are the rhymes the self-fit made ⊙, unless their example rhymes by no reading there', () => {
  const { freedRhymeFile, markUnattestedFreedRhymes } = require('../lib/freed_rhyme_file');
  // 虞美人's close: 禁 is read 仄, so its rhyme position took either tone.
  const yumeiren = { ...form([['⊙●●○△', '(韵)'], ['⊙○⊙', '(韵)']]), name: '虞美人' };
  yumeiren.freedRhymes = [{ row: 1, k: 2, symbol: '△', character: '禁' }];
  const lingLong = { ...form([['⊙⊙▲', '(韵)'], ['⊙⊙⊙', '(韵)'], ['⊙⊙▲', '(韵)']]), name: '玲珑玉' };
  lingLong.freedRhymes = [{ row: 1, k: 2, symbol: '▲', character: '凹' }];
  const regulated = { ...form([['⊙⊙⊙', '(韵)']]), kind: 'regulated', freedRhymes: [{ row: 0, k: 2, symbol: '△' }] };
  const patterns = [yumeiren, lingLong, regulated];
  assert.equal(decodeGbk(freedRhymeFile(patterns)), '⊙●●○△-⊙○⊙,2:3△\r\n⊙⊙▲-⊙⊙⊙-⊙⊙▲,2:3▲\r\n');
  const faults = { 玲珑玉: [{ line: 2, pos: 3 }], 虞美人: [{ line: 1, pos: 5 }] };
  assert.deepEqual(markUnattestedFreedRhymes(patterns, (pattern) => faults[pattern.name] || []),
    [{ name: '玲珑玉', character: '凹' }]);
  assert.equal(decodeGbk(freedRhymeFile(patterns)), '⊙●●○△-⊙○⊙,2:3△\r\n');
});
