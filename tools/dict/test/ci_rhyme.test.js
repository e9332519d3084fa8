'use strict';
const test = require('node:test');
const assert = require('node:assert');
const { ruleSection, parseSplitTable, entryCodes, spellingCodes, ciRhymeRecords, readingCode } = require('../src/ci_rhyme');
const { rhymeCharacters, toneRuns, measureCiRhymes } = require('../src/ci_rhyme_check');
const { addReading } = require('../src/readings');

test('Guangyun rhymes go to their sections, entering rhymes apart', () => {
  const cases = [
    ['東', '平', '合', 1], ['鍾', '去', '合', 1], ['東', '入', '合', 15], ['江', '平', '開', 2], ['唐', '入', '開', 16],
    ['灰', '平', '合', 3], ['咍', '平', '開', 5], ['廢', '去', '合', 3], ['夬', '去', '合', 5],
    ['佳', '平', '開', 5], ['佳', '平', '合', 10], ['佳', '上', '合', 5], ['佳', '去', '合', 10],
    ['泰', '去', '開', 5], ['泰', '去', '合', 3], ['泰', '去', '', 3],
    ['元', '平', '合', 7], ['魂', '平', '合', 6], ['元', '入', '合', 18], ['真', '入', '開', 17],
    ['麻', '上', '開', 10], ['侵', '入', '開', 17], ['鹽', '入', '開', 18], ['嚴', '入', '開', 19], ['凡', '平', '合', 14],
  ];
  for (const [rhyme, tone, rounding, section] of cases) {
    assert.strictEqual(ruleSection(rhyme, tone, rounding), section, `${rhyme}${tone}${rounding}`);
  }
});

test('zyenpheng spellings go to the same sections', () => {
  const cases = [
    ['魂', 'ghuon', [6]], ['元', 'ngyan', [7]], ['貝', 'pad', [103]], ['泰', 'thad', [105]], ['會', 'ghuad', [103]],
    ['卦', 'krueh', [110]], ['蛙', 'qrue', [10]], ['牌', 'bre', [5]], ['伽', 'gia', [9]], ['家', 'kra', [10]],
    ['屋', 'quk', [115]], ['業', 'ngiap', [119]], ['葉', 'jep', [118]], ['國', 'kuok', [117]],
  ];
  for (const [character, spelling, codes] of cases) assert.deepStrictEqual(spellingCodes(character, spelling, new Map()), codes, spelling);
});

test('the split table decides the characters it lists, in the split rhymes only', () => {
  const table = parseSplitTable('# note\n佳 5 平 第五部\n佳 10 平 第十部\n話 10 仄 第十部\n');
  assert.deepStrictEqual(entryCodes('佳', '佳', '平', '開', table), [readingCode(5, 0), readingCode(10, 0)]);
  assert.deepStrictEqual(entryCodes('話', '夬', '去', '合', table), [readingCode(10, 1)]);
  assert.deepStrictEqual(entryCodes('話', '麻', '平', '合', table), [readingCode(10, 0)]);
  assert.deepStrictEqual(spellingCodes('佳', 'kre', table), [5, 10]);
  const labials = parseSplitTable('否 4 仄 第四部\n否 12 仄 第十二部\n');
  assert.deepStrictEqual(entryCodes('否', '尤', '上', '', labials), [readingCode(4, 1), readingCode(12, 1)]);
  assert.deepStrictEqual(spellingCodes('否', 'piux', labials), [104, 112]);
  assert.deepStrictEqual(entryCodes('久', '尤', '上', '', labials), [readingCode(12, 1)]);
  for (const bad of ['佳 20 平 x', '佳 5 上 x', '佳 5']) assert.throws(() => parseSplitTable(bad), /line 1|tone/, bad);
});

test('records follow the psy.dat order of the Pingshui groups they share', () => {
  const table = new Map();
  addReading(table, '看', readingCode(7, 0), '寒平');
  addReading(table, '看', readingCode(7, 1), '寒去');
  const psyLevelLast = [['看', '76', '1', 'khanh'], ['看', '15', '0', 'khan']];
  assert.deepStrictEqual(ciRhymeRecords(table, () => true, psyLevelLast).map((r) => r[2]), ['1', '0']);
  assert.deepStrictEqual(ciRhymeRecords(table, () => true, [...psyLevelLast].reverse()).map((r) => r[2]), ['0', '1']);
});

test('rhymes are the characters before full stops, cut into runs of one tone', () => {
  assert.deepStrictEqual(rhymeCharacters('春花秋月何时了，往事知多少。小楼昨夜又东风！'), ['少', '风']);
  const readings = { 东: [[1, 0]], 风: [[1, 0]], 红: [[1, 0]], 月: [[18, 1]], 雪: [[18, 1]], 看: [[7, 0], [7, 1]], 心: [[13, 0]], 声: [[11, 0]], 明: [[11, 0]] };
  const of = (c) => (readings[c] || []).map(([section, tone]) => ({ section, tone }));
  assert.deepStrictEqual(toneRuns(['东', '风', '月', '看', '雪'], of).map((r) => r.characters.join('')), ['东风', '月看雪']);
  const result = measureCiRhymes([['东', '风', '红'], ['声', '心', '明'], ['月', '雪'], ['东']], of);
  assert.strictEqual(result.measured, 3);
  assert.strictEqual(result.agreeing, 2);
  assert.strictEqual(result.causes.get('鼻音').runs, 1);
});
