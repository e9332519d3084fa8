'use strict';
const test = require('node:test');
const assert = require('node:assert');
const { addReading } = require('../src/readings');
const { makeGroupScore, measureToneOrder } = require('../src/order');

function tableOf(entries) {
  const table = new Map();
  for (const [character, group] of entries) addReading(table, character, group, 'x');
  return table;
}

const usage = (votes, rhymes = {}) => ({
  votes: new Map(Object.entries(votes).map(([c, v]) => [c, new Map(Object.entries(v).map(([k, n]) => [Number(k), n]))])),
  rhymes: new Map(Object.entries(rhymes).map(([c, v]) => [c, new Map(Object.entries(v).map(([k, n]) => [Number(k), n]))])),
});

test('tone votes decide the class; rhyme counts decide within it; later usages only fill gaps', () => {
  const table = tableOf([['看', 15], ['看', 76], ['涯', 4], ['涯', 22], ['僜', 26], ['僜', 86]]);
  const song = usage({ 看: { 0: 7, 1: 2 }, 涯: { 0: 5 } }, { 涯: { 22: 3 } });
  const tang = usage({ 看: { 1: 50 }, 僜: { 1: 1 } });
  const score = makeGroupScore(table, new Map(), [song, tang]);
  assert.deepStrictEqual([score('看', 15), score('看', 76)], [[7, 0], [2, 0]]);
  assert.deepStrictEqual([score('涯', 4), score('涯', 22)], [[5, 0], [5, 3]]);
  assert.deepStrictEqual([score('僜', 26), score('僜', 86)], [[0, 0], [1, 0]]);
});

test('a merged simplified form adds up the usage of its traditional characters', () => {
  const table = tableOf([['乾', 15], ['乾', 17], ['幹', 76], ['干', 15], ['干', 17], ['干', 76]]);
  // Each traditional character here has one tone class, so all its
  // inferred occurrences count for that class, misprints included.
  const song = usage({ 乾: { 0: 4, 1: 1 }, 幹: { 0: 2, 1: 6 } });
  const score = makeGroupScore(table, new Map([['干', ['乾', '幹']]]), [song]);
  assert.deepStrictEqual(score('干', 15)[0], 5);
  assert.deepStrictEqual(score('干', 76)[0], 8);
});

test('the order is measured against the tone strict positions give', () => {
  const table = tableOf([['东', 1], ['月', 97], ['看', 15], ['看', 76]]);
  const poem = ['月月东东月', '东东月月东', '东看东月月', '月月月东东'];
  const poems = Array(5).fill(poem);
  const levelLast = measureToneOrder(poems, table, [['看', '76', '1'], ['看', '15', '0']]);
  const obliqueLast = measureToneOrder(poems, table, [['看', '15', '0'], ['看', '76', '1']]);
  assert.deepStrictEqual([levelLast.clear.characters, levelLast.clear.agreeing, levelLast.agreeingOccurrences], [1, 1, 5]);
  assert.deepStrictEqual([obliqueLast.clear.agreeing, obliqueLast.clear.disagreeing], [0, ['看(5:0)']]);
});
