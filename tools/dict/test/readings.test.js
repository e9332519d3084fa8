'use strict';
const test = require('node:test');
const assert = require('node:assert');
const { addReading, fillFromVariants, simplificationPairs, addSimplifiedForms } = require('../src/readings');
const { orderGroups, parseOverrides, pingshuiRecords } = require('../src/pingshui');
const { datBytes } = require('../src/dat_file');

function tableOf(entries) {
  const table = new Map();
  for (const [character, group, token] of entries) addReading(table, character, group, token);
  return table;
}

const groupsOf = (table, character) => [...(table.get(character) || new Map()).keys()].sort((a, b) => a - b);

test('a character a source lacks takes its variants\' readings; others keep their own', () => {
  const table = tableOf([['閒', 16, 'kren'], ['閒', 77, 'krenh'], ['間', 77, 'krenh']]);
  const links = new Map([['間', new Set(['閒'])], ['閒', new Set(['間'])], ['间', new Set(['閒'])]]);
  const filled = fillFromVariants(table, links);
  assert.deepStrictEqual(groupsOf(filled, '間'), [77]);
  assert.deepStrictEqual(groupsOf(filled, '间'), [16, 77]);
  assert.deepStrictEqual([...filled.get('间').get(16)], ['閒:kren']);
});

test('a simplified form merging several traditional ones gets the union; each traditional keeps its own', () => {
  const table = tableOf([['乾', 15, 'kan'], ['乾', 17, 'gien'], ['幹', 76, 'kanh'], ['干', 15, 'kan']]);
  const pairs = simplificationPairs(new Map([['乾', ['干', '乾']], ['幹', ['干']]]), new Map([['干', ['幹', '乾', '干']]]));
  const { table: result, contributors } = addSimplifiedForms(table, pairs);
  assert.deepStrictEqual(groupsOf(result, '干'), [15, 17, 76]);
  assert.deepStrictEqual(groupsOf(result, '乾'), [15, 17]);
  assert.deepStrictEqual(groupsOf(result, '幹'), [76]);
  assert.deepStrictEqual(contributors.get('干'), ['干', '乾', '幹']);
});

test('the best-scoring group goes last; ties put the lower group last', () => {
  const scores = { 15: [5, 0], 76: [9, 0], 23: [0, 0], 84: [0, 0], 4: [3, 2], 64: [3, 1] };
  assert.deepStrictEqual(orderGroups([15, 76], (g) => scores[g]), [15, 76]);
  assert.deepStrictEqual(orderGroups([23, 84], (g) => scores[g]), [84, 23]);
  assert.deepStrictEqual(orderGroups([4, 64], (g) => scores[g]), [64, 4]);
});

test('records: tone from the group, sorted by character, GBK-only characters', () => {
  const table = tableOf([['看', 15, 'khan'], ['看', 76, 'khanh'], ['𠀀', 1, 'x'], ['一', 95, 'qjit']]);
  const records = pingshuiRecords(table, (c) => c !== '𠀀', () => []);
  assert.deepStrictEqual(records, [['一', '95', '1', 'qjit'], ['看', '76', '1', 'khanh'], ['看', '15', '0', 'khan']]);
});

test('override lines need a character, a group in range and a reason', () => {
  assert.deepStrictEqual(parseOverrides('# note\n涯 22 天涯与家花同押\n\n'), [{ character: '涯', group: 22, reason: '天涯与家花同押' }]);
  for (const bad of ['涯 22', '涯 109 reason', '涯 022 reason', '天涯 22 reason', '涯 x reason']) {
    assert.throws(() => parseOverrides(bad), /line 1: expected "字 group reason"/, bad);
  }
});

test('dictionary bytes are GBK with CR LF, and bad fields are refused', () => {
  assert.deepStrictEqual(datBytes([['东', '1', '0', 'tung']]), Buffer.from([0xb6, 0xab, 0x2c, 0x31, 0x2c, 0x30, 0x2c, 0x74, 0x75, 0x6e, 0x67, 0x0d, 0x0a]));
  assert.throws(() => datBytes([['东', '1', '0', 'a,b']]), /comma/);
  assert.throws(() => datBytes([['东', '1', '0', '"q"']]), /quote/);
  assert.throws(() => datBytes([['𠀀', '1', '0', '']]), /GBK cannot hold/);
});
