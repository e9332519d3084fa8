'use strict';
const test = require('node:test');
const assert = require('node:assert');
const { parsePinyin, numberedPinyin } = require('../src/new_rhyme');
const { recordsOf, readingsInFileOrder, parsePreferences } = require('../src/zhxy');

test('pinyin finals map to the fourteen groups', () => {
  const cases = [
    ['hua1', 1, 0], ['jia1', 1, 0], ['ya2', 1, 0], ['bo1', 2, 0], ['ge1', 2, 0], ['guo2', 2, 0], ['yo1', 2, 0],
    ['jie1', 3, 0], ['yue4', 3, 1], ['xue2', 3, 0], ['ê2', 3, 0], ['kai1', 4, 0], ['huai2', 4, 0],
    ['fei1', 5, 0], ['gui4', 5, 1], ['wei2', 5, 0], ['hao3', 6, 1], ['yao2', 6, 0], ['lou2', 7, 0], ['you3', 7, 1],
    ['liu2', 7, 0], ['han2', 8, 0], ['yuan2', 8, 0], ['quan2', 8, 0], ['ren2', 9, 0], ['jun1', 9, 0], ['yun2', 9, 0],
    ['wen2', 9, 0], ['tang2', 10, 0], ['wang4', 10, 1], ['geng1', 11, 0], ['ying1', 11, 0], ['dong1', 11, 0],
    ['xiong2', 11, 0], ['weng1', 11, 0], ['qi2', 12, 0], ['yu3', 12, 1], ['ju1', 12, 0], ['lv4', 12, 1],
    ['er2', 12, 0], ['zhi1', 13, 0], ['shi2', 13, 0], ['ri4', 13, 1], ['si1', 13, 0], ['ci2', 13, 0],
    ['gu1', 14, 0], ['wu2', 14, 0], ['zhu3', 14, 1],
  ];
  for (const [reading, group, tone] of cases) assert.deepStrictEqual(parsePinyin(reading), { group, tone }, reading);
});

test('neutral tones and syllabic nasals are dropped', () => {
  for (const reading of ['le0', 'de5', 'ng2', 'm4', 'n3', 'hm1', 'hng2']) assert.strictEqual(parsePinyin(reading), null, reading);
});

test('tone-marked pinyin is numbered', () => {
  assert.strictEqual(numberedPinyin('zhǎng'), 'zhang3');
  assert.strictEqual(numberedPinyin('lǜ'), 'lv4');
  assert.strictEqual(numberedPinyin('ma'), 'ma');
});

test('records keep the default reading last and merge readings of one group and tone', () => {
  assert.deepStrictEqual(recordsOf('长', ['zhang3', 'chang2']), [['长', '10', '1', 'zhang3'], ['长', '10', '0', 'chang2']]);
  assert.deepStrictEqual(recordsOf('好', ['hao4', 'hao3']), [['好', '6', '1', 'hao4 hao3']]);
  assert.deepStrictEqual(recordsOf('了', ['le0', 'liao3']), [['了', '6', '1', 'liao3']]);
  // A repeated group and tone moves to where the later reading stands.
  assert.deepStrictEqual(recordsOf('X', ['hao3', 'chang2', 'hao4']).map((r) => r[1]), ['10', '6']);
});

test('the deciding reading: a reviewed preference, else the default, else the first that counts', () => {
  const lists = { 蟆: ['ma0', 'ma2', 'mo4'], 只: ['zhi1', 'zhi3'], 簿: ['bo2', 'bu4'] };
  const pinyin = (character, options) => (options.multiple ? lists[character] : [lists[character][0]]);
  const preferences = parsePreferences('# reviewed\n簿 bu4 簿读 bù\n');
  assert.deepStrictEqual(readingsInFileOrder('只', pinyin, preferences), ['zhi3', 'zhi1']);
  assert.deepStrictEqual(readingsInFileOrder('蟆', pinyin, preferences), ['ma0', 'mo4', 'ma2']);
  assert.deepStrictEqual(readingsInFileOrder('簿', pinyin, preferences), ['bo2', 'bu4']);
  assert.throws(() => parsePreferences('只 zhi 没有声调'), /line 1/);
});
