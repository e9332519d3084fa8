'use strict';
const test = require('node:test');
const assert = require('node:assert');
const {
  countPolyphoneUses, standingOf, glossOfDefinition, readReviewed, polyphoneRecords,
} = require('../src/polyphones');

// 东 风 花 level, 月 白 oblique; 不 and 將 either.
const toneOf = (c) => ({ 东: 0, 风: 0, 花: 0, 月: 1, 白: 1 })[c];
const isPolyphone = (c) => c === '不' || c === '將' || c === '将';
// 仄仄平平仄 / 平平仄仄平 / 平平平仄仄 / 仄仄仄平平: 不 at line 2 position 4
// (oblique), 將 at line 3 position 2 (level), after 风.
const POEM = ['月月东东月', '东东月不东', '东將东月月', '月月月东东'];

test('a polyphone counts the tone its partners leave it, under itself, its simplified form and its words', () => {
  const uses = countPolyphoneUses([POEM], toneOf, isPolyphone, (c) => (c === '將' ? '将' : c));
  assert.deepStrictEqual(uses.get('不').tones, [0, 1]);
  assert.deepStrictEqual([...uses.get('不').words], [['月不', [0, 1]], ['不东', [0, 1]]]);
  assert.deepStrictEqual(uses.get('將').tones, [1, 0]);
  assert.deepStrictEqual([...uses.get('将').words.keys()], ['东将', '将东']);
  // 东 written 東: a character of both scripts keeps its words in both.
  const traditional = countPolyphoneUses([POEM.map((l) => l.replace(/东/g, '東'))], (c) => toneOf(c === '東' ? '东' : c),
    isPolyphone, (c) => ({ 將: '将', 東: '东' })[c] || c);
  assert.deepStrictEqual([...traditional.get('不').words.keys()], ['月不', '不東', '不东']);
});

test('a rare tone under 8% of enough uses is another word; fewer uses decide nothing', () => {
  const table = [
    [[490, 13452], { standing: '异读', common: 1 }],   // 不
    [[6891, 471], { standing: '异读', common: 0 }],    // 何
    [[273, 2766], { standing: '两读', common: 1 }],    // 望
    [[4038, 1966], { standing: '两读', common: 0 }],   // 看
    [[20, 1], null],
  ];
  for (const [tones, expected] of table) {
    const standing = standingOf(tones);
    assert.deepStrictEqual(standing && { standing: standing.standing, common: standing.common }, expected, tones.join(':'));
  }
  assert.strictEqual(standingOf([20, 1], '两读').standing, '两读');
});

test('the gloss is the first words of the Guangyun definition, or of the bracket of one that points back', () => {
  assert.strictEqual(glossOfDefinition('鼓吹也月令曰命樂正習吹尺僞切又尺爲切三', '尺僞'), '鼓吹');
  assert.strictEqual(glossOfDefinition('衣著於既切又音依一', '於既'), '衣著');
  assert.strictEqual(glossOfDefinition('上同（負荷也胡可切又戶哥切二）', '胡可'), '負荷');
  assert.strictEqual(glossOfDefinition('名達詩云令聞令望', '亡運'), '');
});

test('records: a 异读 character carries its gloss and the words of its rare reading; reviewed entries win', () => {
  const uses = new Map([
    ['不', { tones: [40, 960], words: new Map([['不知', [0, 30]], ['不否', [6, 0]]]) }],
    ['看', { tones: [400, 200], words: new Map() }],
  ]);
  const reviewed = readReviewed('# comment\n不 释:否 平水韵尤韵之不即否\n');
  const records = polyphoneRecords(uses, {
    glosses: new Map([['不', ['弗', '']]]), reviewed, traditionalOf: () => [], fold: (c) => c, keep: () => true,
  });
  assert.deepStrictEqual(records, [
    ['不', '异读', '1', '否', '不否', '40:960'],
    ['看', '两读', '0', '', '', '400:200'],
  ]);
  assert.throws(() => readReviewed('不 否\n'), /line 1/);
});
