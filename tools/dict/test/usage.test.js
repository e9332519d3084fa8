'use strict';
const test = require('node:test');
const assert = require('node:assert');
const { isCoupletShi, isRegulated, forEachInferredTone, rhymeCounts } = require('../src/usage');

// 东 level, 月 oblique; 看 either.
const toneOf = (c) => ({ 东: 0, 风: 0, 花: 0, 月: 1, 白: 1 })[c];
// 仄仄平平仄 / 平平仄仄平 / 平平平仄仄 / 仄仄仄平平, with 看 at line 3, position 2.
const REGULATED = ['月月东东月', '东东月月东', '东看东月月', '月月月东东'];
const UNREGULATED = ['东东东东东', '东东东东东', '东看东东东', '东东东东东'];

test('only poems of equal five- or seven-character phrases in couplets count', () => {
  assert.ok(isCoupletShi(REGULATED));
  assert.ok(!isCoupletShi(REGULATED.slice(0, 3)));
  assert.ok(!isCoupletShi(['东东东东', '东东东东', '东东东东', '东东东东']));
  assert.ok(!isCoupletShi(['东东东东东', '东东东东东东东', '东东东东东', '东东东东东']));
  assert.ok(!isCoupletShi(['东东东东东', '东东东东a', '东东东东东', '东东东东东']));
});

test('a two-tone character takes the tone its partners leave it, in regulated poems only', () => {
  assert.ok(isRegulated(REGULATED, toneOf));
  assert.ok(!isRegulated(UNREGULATED, toneOf));
  const inferred = [];
  forEachInferredTone([REGULATED, UNREGULATED], toneOf, (character, tone) => {
    if (character === '看') inferred.push(tone);
  });
  assert.deepStrictEqual(inferred, [0]);
});

test('rhyme counts come from poems whose rhyme group is clear', () => {
  const groups = { 东: [1], 风: [1], 花: [22], 看: [15, 76], 月: [97] };
  const groupsOf = (c) => groups[c] || [];
  const poems = [
    ['月月东东月', '东东月月东', '东东东月月', '月月月东风'],  // 东 风: group 1
    ['月月东东月', '东东月月东', '东东东月月', '月月月东花'],  // 东 花: no clear group
  ];
  const counts = rhymeCounts(poems, groupsOf);
  assert.deepStrictEqual([...counts.get('风')], [[1, 1]]);
  assert.deepStrictEqual([...counts.get('东')], [[1, 1]]);
  assert.ok(!counts.has('花'));
});
