'use strict';
// Run with: npm test

const test = require('node:test');
const assert = require('node:assert/strict');

const fs = require('fs');
const os = require('os');
const path = require('path');

const { parseForm } = require('../lib/book_forms');
const { encodeGbk } = require('../lib/gbk');
const { withoutCharacter, joinStanzas } = require('../lib/added_forms');
const { giveCorpusExamples } = require('../lib/corpus_examples');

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

test('stanzas of two forms join', () => {
  const joined = parseForm(joinStanzas(ZEQI, PINGQI, 1));
  assert.equal(joined.tones.join(''), '中仄中平平仄仄中平中仄平平仄');
  assert.deepEqual([...joined.rhymeTones.keys()], [6, 13]);
  assert.throws(() => joinStanzas(ZEQI, { ...PINGQI, ci_sep: ['霜馀已失长淮', '阔草头秋露流珠滑'] }, 1), /lengths/);
});

test('a form without an example takes the best-known Song ci the program judges 合律 against it', async () => {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'corpus-examples-'));
  // 平 level, 仄 and 侧 oblique, in two rhyme groups: 侧 does not rhyme with 仄.
  fs.writeFileSync(path.join(dir, 'psy.dat'), encodeGbk('平,1,0,x\r\n仄,2,1,x\r\n侧,3,1,x\r\n'));
  const joined = parseForm(joinStanzas(ZEQI, PINGQI, 1));
  const poems = [
    { tuneOfIndex: '玉楼春', text: '仄仄仄平平仄仄，平平平仄平平仄。', fame: 5, author: '乙' },
    { tuneOfIndex: '玉楼春', text: '仄仄仄平平仄仄，平平平仄平平仄。', fame: 9, author: '甲' },
    { tuneOfIndex: '玉楼春', text: '仄仄仄平平仄侧，平平平仄平平仄。', fame: 50, author: '丙' },
    { tuneOfIndex: '玉楼春', text: '仄仄仄平平仄仄，平平平仄平仄仄。', fame: 99 },
    { tuneOfIndex: '木兰花令', text: '仄仄仄平平仄仄，平平平仄平平仄。', fame: 99 },
  ];
  const tunes = [{ names: ['玉楼春'], parsedForms: [{ ...joined, exampleFromCorpus: true }] }];
  await giveCorpusExamples(tunes, poems, dir);
  assert.equal(tunes[0].parsedForms[0].problem, undefined);
  assert.equal(tunes[0].parsedForms[0].exampleNote, 'example: 甲, 仄仄仄平平仄仄…', 'its rhymes must rhyme, its tones fit');
  tunes[0].parsedForms = [{ ...joined, exampleFromCorpus: true }];
  await giveCorpusExamples(tunes, poems.slice(2), dir);
  assert.match(tunes[0].parsedForms[0].problem, /no Song ci/);
  fs.rmSync(dir, { recursive: true, force: true });
});
