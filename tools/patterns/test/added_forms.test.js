'use strict';
// Run with: npm test

const test = require('node:test');
const assert = require('node:assert/strict');

const { parseForm } = require('../lib/book_forms');
const { withoutCharacter, joinStanzas, giveCorpusExamples } = require('../lib/added_forms');

// Two stanzas of one rhyme sentence each: a seven-character line.
const ZEQI = {
  ge_lyu_str: '中仄中平平仄仄中仄中平平仄仄', ge_lyu_sep: ['中仄中平平仄仄韵', '中仄中平平仄仄韵'],
  ci_sep: ['拂水双飞来去燕', '曲槛小屏山六扇'], rhyme_pos: [6, 13],
};
const PINGQI = {
  ge_lyu_str: '中平中仄平平仄中平中仄平平仄', ge_lyu_sep: ['中平中仄平平仄韵', '中平中仄平平仄韵'],
  ci_sep: ['霜馀已失长淮阔', '草头秋露流珠滑'], rhyme_pos: [6, 13],
};

test('a form without one character keeps its phrases and rhymes in place', () => {
  const raw = {
    ge_lyu_str: '平仄仄仄平平仄仄平平平仄', ge_lyu_sep: ['平仄仄韵', '仄平平仄仄句平平平仄韵'],
    ci_sep: ['千里客', '看飞云过尽　归鸿无信'], rhyme_pos: [2, 11],
  };
  const parsed = parseForm(withoutCharacter(raw, 3));
  assert.equal(parsed.problem, undefined);
  assert.equal(parsed.text.join(''), '千里客飞云过尽归鸿无信');
  assert.equal(parsed.tones.join(''), '平仄仄平平仄仄平平平仄');
  assert.deepEqual(parsed.phrases.map((p) => [p.start, p.end, p.kind]), [[0, 3, 'rhyme'], [3, 7, 'sentence'], [7, 11, 'rhyme']]);
});

test('stanzas of two forms join, and the joined form takes a Song ci that fits it as its example', () => {
  const joined = parseForm(joinStanzas(ZEQI, PINGQI, 1));
  assert.equal(joined.tones.join(''), '中仄中平平仄仄中平中仄平平仄');
  assert.deepEqual([...joined.rhymeTones.keys()], [6, 13]);
  assert.throws(() => joinStanzas(ZEQI, { ...PINGQI, ci_sep: ['霜馀已失长淮', '阔草头秋露流珠滑'] }, 1), /lengths/);

  const tone = (c) => ('平' === c ? '○' : '●');
  const poems = [
    { tuneOfIndex: '玉楼春', text: '仄仄仄平平仄仄，平平平仄平平仄。', fame: 5 },
    { tuneOfIndex: '玉楼春', text: '仄仄仄平平仄仄，平平平仄平平仄。', fame: 9, author: '甲' },
    { tuneOfIndex: '玉楼春', text: '仄仄仄平平仄仄，平平平仄平仄仄。', fame: 99 },
    { tuneOfIndex: '木兰花令', text: '仄仄仄平平仄仄，平平平仄平平仄。', fame: 99 },
  ];
  const tunes = [{ names: ['玉楼春'], parsedForms: [{ ...joined, exampleFromCorpus: true, source: '甲乙' }] }];
  giveCorpusExamples(tunes, poems, tone);
  assert.equal(tunes[0].parsedForms[0].text.join(''), '仄仄仄平平仄仄平平平仄平平仄', 'the best-known that fits');
  tunes[0].parsedForms = [{ ...joined, exampleFromCorpus: true, source: '甲乙' }];
  giveCorpusExamples(tunes, poems.slice(2), tone);
  assert.match(tunes[0].parsedForms[0].problem, /no Song ci/);
});
