'use strict';
// Run with: npm test

const test = require('node:test');
const assert = require('node:assert/strict');

const { parseForm } = require('../lib/book_forms');
const { inheritFromMainForm, takeFromLongForm } = require('../lib/book_freeing');

// A form of a four-character phrase and a five-character rhyme, or with
// a three-character phrase before them; the rhyme is the last position.
function form(tones, { lead = '' } = {}) {
  const head = lead ? `${[...tones].slice(0, 3).join('')}句` : '';
  const rest = [...tones].slice(lead ? 3 : 0);
  return parseForm({
    ge_lyu_str: tones,
    ge_lyu_sep: [`${head}${rest.slice(0, 4).join('')}句${rest.slice(4).join('')}韵`],
    ci_sep: [`${lead ? '甲乙丙　' : ''}一二三四　五六七八九`],
    rhyme_pos: [[...tones].length - 1],
  });
}

const MAIN = form('中仄平平平平中仄中');

test('a 又一体 inherits the 正体\'s free positions in the phrases it shares, never at a rhyme', () => {
  const cases = [
    { name: 'same phrases', tones: '平仄平平平平平仄仄', freed: '中仄平平平平中仄仄' },
    { name: 'a phrase contradicting the 正体 where both fix keeps its tones', tones: '平平平平平平平仄仄',
      freed: '平平平平平平中仄仄' },
    { name: 'a phrase before them: the others still pair', tones: '仄仄仄平仄平平平平平仄仄', lead: true,
      freed: '仄仄仄中仄平平平平中仄仄' },
  ];
  for (const { name, tones, lead, freed } of cases) {
    const variant = form(tones, { lead });
    const result = [...variant.tones];
    const count = inheritFromMainForm(result, variant, MAIN);
    assert.equal(result.join(''), freed, name);
    assert.equal(count, [...freed].filter((t, p) => t !== variant.tones[p]).length, name);
  }
  const whollyFree = form('平仄平平平平平仄仄');
  const tones = [...whollyFree.tones];
  inheritFromMainForm(tones, whollyFree, form('中中中中平平中仄中'));
  assert.equal(tones.join(''), '平仄平平平平中仄仄', 'a phrase the 正体 leaves wholly free lends nothing');
  const unrhymed = parseForm({ ge_lyu_str: '平仄平平平平平仄仄', ge_lyu_sep: ['平仄平平句平平平仄仄句'],
    ci_sep: ['一二三四　五六七八九'], rhyme_pos: [] });
  const result = [...unrhymed.tones];
  inheritFromMainForm(result, unrhymed, MAIN);
  assert.equal(result.join(''), '中仄平平平平平仄仄', 'an unrhymed phrase does not pair with a rhyme');
});

test('a form takes the free positions of an agreeing 龙榆生 form of its length, never at a rhyme', () => {
  const variant = form('平仄平平平平平仄仄');
  const cases = [
    { name: 'agreeing everywhere both fix', long: '中仄平平平中平仄中', freed: '中仄平平平中平仄仄' },
    { name: 'agreeing on 6 of 7 (85.7%)', long: '中平平平平中平仄仄', freed: '中仄平平平中平仄仄' },
    { name: 'agreeing on 4 of 6 (67%)', long: '中平仄平平中平仄中', freed: '平仄平平平平平仄仄' },
    { name: 'another length', long: '中仄平平平平中仄', freed: '平仄平平平平平仄仄' },
  ];
  for (const { name, long, freed } of cases) {
    const result = [...variant.tones];
    const longForm = [...long].length === 9 ? form(long) : parseForm({ ge_lyu_str: long,
      ge_lyu_sep: [`${[...long].slice(0, 4).join('')}句${[...long].slice(4).join('')}韵`], ci_sep: ['一二三四　五六七八'],
      rhyme_pos: [7] });
    takeFromLongForm(result, variant, [longForm]);
    assert.equal(result.join(''), freed, name);
  }
});
