'use strict';
// Run with: npm test

const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('fs');
const os = require('os');
const path = require('path');

const { encodeGbk, decodeGbk, isGbkEncodable } = require('../lib/gbk');
const { readRhymeDictionary } = require('../lib/rhyme_dictionary');
const { cleanForTonePass, fits, judgeRow } = require('../lib/judging');
const { alignToShape } = require('../lib/ci_patterns');
const { regulatedPatterns } = require('../lib/regulated');
const { parseInstance, tuneNameOf } = require('../lib/song_ci');
const { patternFileBytes } = require('../lib/pattern_file');

function dictionaryFrom(text) {
  const file = path.join(fs.mkdtempSync(path.join(os.tmpdir(), 'psy-')), 'psy.dat');
  fs.writeFileSync(file, encodeGbk(text));
  return readRhymeDictionary(file);
}

test('the last record with a recognised tone code decides, groups likewise', () => {
  const dictionary = dictionaryFrom(
    '看,15,0,x\r\n看,76,1,x\r\n过,82,1,x\r\n过,21,0,x\r\n过,200,2,x\r\n"东",1,0,x\r\n风\r\n1,0,x\r\n双字,1,0,x\r\n');
  assert.equal(dictionary.toneOf('看'), '●');
  assert.equal(dictionary.groupOf('看'), 76);
  assert.equal(dictionary.toneOf('过'), '○', 'tone code 2 is not recognised');
  assert.equal(dictionary.groupOf('过'), 21, 'group 200 is in no row');
  assert.equal(dictionary.toneOf('东'), '○', 'quotes are not part of the field');
  assert.equal(dictionary.toneOf('风'), '○', 'a line end separates fields like a comma');
  assert.equal(dictionary.toneOf('双'), '空');
  assert.equal(dictionary.records, 8);
});

test('the fit rule and the ten judged positions', () => {
  const cases = [
    ['○', '○', true], ['○', '●', false], ['○', '空', false], ['●', undefined, false],
    ['⊙', undefined, true], ['◎', '空', true], ['△', '○', true], ['△', '●', false],
    ['▲', '●', true], ['▲', '○', false],
  ];
  for (const [symbol, tone, expected] of cases) assert.equal(fits(symbol, tone), expected, `${symbol} ${tone}`);
  assert.deepEqual(judgeRow('○○●●○●●○○●●○', [...'○●●●○●●○○●']), { fitting: 9, judged: 10 });
});

test('marking drops whole annotations first, then the annotation characters', () => {
  assert.equal(cleanForTonePass(' 正千林(逗)风霜摇落(句)暮秋时候(韵) '), '正千林风霜摇落暮秋时候');
  assert.equal(cleanForTonePass('换(换平韵)叠读句，。'), '换');
});

test('instances line up with a shape phrase by phrase', () => {
  const shape = [4, 9, 13];  // 4 5 4
  assert.deepEqual(alignToShape([4, 7, 9, 13], shape),
    { positions: [...Array(13).keys()], differences: 0 }, 'a pause marked inside a phrase changes nothing');
  const longer = alignToShape([4, 10, 14], shape);
  assert.equal(longer.differences, 1);
  assert.deepEqual(longer.positions.slice(4, 9), [-1, -1, -1, -1, 9], 'only the last position of a longer phrase counts');
  assert.deepEqual(longer.positions.slice(9), [10, 11, 12, 13]);
  assert.equal(alignToShape([1, 2, 3, 4, 13], shape), null);
});

test('the regulated forms', () => {
  const patterns = regulatedPatterns();
  assert.equal(patterns.length, 16);
  const byName = Object.fromEntries(patterns.map((pattern) => [pattern.name, pattern]));
  assert.deepEqual(byName['七绝·平起首句入韵'].rhythmRows, ['⊙○⊙●●○△', '⊙●○○●●△', '⊙●⊙○○●●', '⊙○⊙●●○△']);
  assert.deepEqual(byName['五绝·仄起首句不入韵'].rhythmRows, ['⊙●○○●', '○○●●△', '⊙○○●●', '⊙●●○△']);
  assert.deepEqual(byName['五律·平起首句入韵'].rhythmRows.slice(4), ['⊙○○●●', '⊙●●○△', '⊙●○○●', '○○●●△']);
  for (const pattern of patterns) {
    assert.equal(pattern.modelRows.length, pattern.rhythmRows.length);
    pattern.modelRows.forEach((row, i) =>
      assert.equal(row.endsWith('(韵)'), pattern.rhythmRows[i].endsWith('△'), pattern.name));
  }
});

test('corpus texts and tune names', () => {
  assert.equal(tuneNameOf('望江南・忆江南'), '望江南');
  assert.deepEqual(parseInstance('正千林、风霜□落。'), { phrases: ['正千林', '风霜□落'], marks: ['、', '。'] });
  assert.equal(parseInstance('（注）风霜摇落。'), null);
  assert.equal(parseInstance('风霜摇落'), null, 'a text must end with a mark');
});

test('gl.dat is GBK with CR LF and refuses what the program would misread', () => {
  const pattern = { name: '甲', rhythmRows: ['○●', '●△'], modelRows: ['平仄(句)', '仄平(韵)'] };
  assert.equal(decodeGbk(patternFileBytes([pattern])), '甲\r\n○●-●△\r\n平仄(句)-仄平(韵)\r\n');
  assert.throws(() => patternFileBytes([pattern, pattern]), /repeated/);
  assert.throws(() => patternFileBytes([{ ...pattern, rhythmRows: ['○－', '●△'] }]), /rhythm row/);
  assert.throws(() => patternFileBytes([{ ...pattern, modelRows: ['平-仄', '仄平'] }]), /model row/);
  assert.equal(isGbkEncodable('⊙◎△▲·'), true);
  assert.equal(isGbkEncodable('𠀀'), false);
});
