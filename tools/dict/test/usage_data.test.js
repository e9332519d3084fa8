'use strict';
const test = require('node:test');
const assert = require('node:assert');
const { foldTable, foldedPhrases, countUsage, frequencyBytes, pairBytes, MINIMUM_PAIR_COUNT } = require('../src/usage_data');

const fold = foldTable(new Map([['風', ['风']], ['東', ['东']], ['乾', ['乾', '干']], ['𠀀', ['一']]]));

test('traditional characters fold to their usual simplified form; phrases break at anything else', () => {
  assert.deepStrictEqual([...fold], [['風', '风'], ['東', '东']]);
  assert.deepStrictEqual(foldedPhrases('東風吹，明月 照乾坤𠀀東', fold), ['东风吹', '明月', '照乾坤', '东']);
});

test('pairs are counted left then right within phrases, and rare pairs are dropped', () => {
  const texts = ['东风，东风。', '東風！风东', '明月'];
  const { frequency, pairs } = countUsage(texts, fold);
  assert.strictEqual(frequency.get('东'), 4);
  assert.strictEqual(frequency.get('风'), 4);
  assert.strictEqual(pairs.get('东风'), 3);
  assert.strictEqual(pairs.get('风东'), 1);
  assert.ok(!pairs.has('风明'), 'no pair across texts');

  const bytes = pairBytes(pairs);
  assert.strictEqual(bytes.toString('latin1', 0, 8), 'YJPAIRS1');
  assert.strictEqual(bytes.readUInt32LE(12), [...pairs.values()].filter((n) => n >= MINIMUM_PAIR_COUNT).length);
  assert.throws(() => pairBytes(new Map([['东风', 0x10000]])), /16 bits/);

  const frequencies = frequencyBytes(fold, frequency);
  assert.strictEqual(frequencies.toString('latin1', 0, 8), 'YJFREQ01');
  assert.strictEqual(frequencies.length, 16 + 4 * fold.size + 6 * frequency.size);
});
