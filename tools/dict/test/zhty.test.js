'use strict';
const test = require('node:test');
const assert = require('node:assert');
const { parseCommonRhyme, uncovered, COMMON_RHYME_FINALS } = require('../src/zhty');
const { FINAL_GROUPS } = require('../src/new_rhyme');
const { recordsOf } = require('../src/zhxy');

test('pinyin finals map to the sixteen groups of the standard', () => {
  const cases = [
    ['hua1', 1, 0], ['jia3', 1, 1], ['ya2', 1, 0],
    ['bo1', 2, 0], ['guo2', 2, 0], ['wo3', 2, 1], ['yo1', 2, 0],
    ['ge1', 3, 0], ['jie1', 3, 0], ['yue4', 3, 1], ['xue2', 3, 0], ['ê2', 3, 0], ['le4', 3, 1],
    ['yi1', 4, 0], ['qi2', 4, 0], ['zhi1', 4, 0], ['chi1', 4, 0], ['shi2', 4, 0], ['ri4', 4, 1], ['zi1', 4, 0], ['ci2', 4, 0], ['si1', 4, 0],
    ['gu1', 5, 0], ['wu2', 5, 0], ['zhu3', 5, 1],
    ['yu2', 6, 0], ['ju1', 6, 0], ['lv4', 6, 1], ['nü3', 6, 1], ['xu1', 6, 0],
    ['kai1', 7, 0], ['huai2', 7, 0], ['fei1', 8, 0], ['gui4', 8, 1], ['wei2', 8, 0],
    ['hao3', 9, 1], ['yao2', 9, 0], ['lou2', 10, 0], ['liu2', 10, 0], ['you3', 10, 1],
    ['han2', 11, 0], ['yuan2', 11, 0], ['quan2', 11, 0], ['ren2', 12, 0], ['jun1', 12, 0], ['wen2', 12, 0], ['yun2', 12, 0],
    ['tang2', 13, 0], ['wang4', 13, 1], ['geng1', 14, 0], ['ying1', 14, 0], ['weng1', 14, 0],
    ['dong1', 15, 0], ['xiong2', 15, 0], ['yong3', 15, 1], ['er2', 16, 0], ['er4', 16, 1],
  ];
  for (const [reading, group, tone] of cases) assert.deepStrictEqual(parseCommonRhyme(reading), { group, tone }, reading);
  for (const reading of ['le0', 'ng2', 'm4', 'hm1']) assert.strictEqual(parseCommonRhyme(reading), null, reading);
});

// Both modern books read the same readings: a final one of them lacks would
// leave a character listed in one book only.
test('the table files every final that 中华新韵 files, and uses all sixteen groups', () => {
  assert.deepStrictEqual([...COMMON_RHYME_FINALS.keys()].sort(), [...FINAL_GROUPS.keys()].sort());
  assert.deepStrictEqual([...new Set(COMMON_RHYME_FINALS.values())].sort((a, b) => a - b), Array.from({ length: 16 }, (_, i) => i + 1));
});

test('records by the standard keep the deciding reading last; uncovered characters are found', () => {
  assert.deepStrictEqual(recordsOf('只', ['zhi1', 'zhi3'], parseCommonRhyme), [['只', '4', '0', 'zhi1'], ['只', '4', '1', 'zhi3']]);
  assert.deepStrictEqual(recordsOf('乐', ['yue4', 'le4'], parseCommonRhyme), [['乐', '3', '1', 'yue4 le4']]);
  assert.deepStrictEqual(uncovered([['甲', '1'], ['乙', '2'], ['乙', '3']], [['甲', '4']]), ['乙']);
});
