'use strict';
// Forms the books have beyond the 钦定词谱's list, added to their tunes: the
// 龙榆生 forms of a length the 钦定词谱 lacks for the tune; 玉楼春 with one
// stanza 仄起 and the other 平起, from the stanzas the two books give; the
// 51字 思远人, the 钦定词谱's form as 晏几道's text is printed without the
// 领字 "看". Each in the transcription's own shape, with where it is from.
// A form joined from two books' stanzas has no example of its own: it takes
// one from the corpus (corpus_examples.js).

const { loadBookForms, loadLongForms } = require('./books');

const TONES = '平仄中';

// The 龙榆生 book files 玉楼春 as 木兰花's 格二.
const LONG_FORMS_OF_OTHER_TUNES = new Map([['玉楼春', [{ tune: '木兰花令', form: 1 }]]]);

// The 52字 思远人 without its 领字 看 (position 12).
const DROPPED_WORDS = [{ tune: '思远人', form: 0, position: 12, character: '看' }];

// 玉楼春: the 正体's stanzas (仄起) and the 龙榆生 木兰花 格二's (平起),
// each of three rhyme sentences.
const STANZA_MIXES = [{ tune: '玉楼春', zeqi: { book: 'qinding', form: 0 }, pingqi: { book: 'long', tune: '木兰花令', form: 1 }, sentences: 3 }];

function tuneNamed(tunes, name) {
  const tune = tunes.find((t) => t.names[0] === name);
  if (!tune) throw new Error(`added forms: no tune ${name}`);
  return tune;
}

// The 龙榆生 forms a tune's forms are compared with: its own and those the
// book files under another name.
function longFormsOf(tune, tunes) {
  const own = loadLongForms(tune.idx);
  const others = (LONG_FORMS_OF_OTHER_TUNES.get(tune.names[0]) || [])
    .map(({ tune: other, form }) => loadLongForms(tuneNamed(tunes, other).idx)[form]);
  return [...own, ...others];
}

function characterCount(raw) {
  return [...raw.ge_lyu_str].length;
}

// The raw form with the character at position removed from its tones,
// marks, example and rhyme positions.
function withoutCharacter(raw, position) {
  const removeNth = (parts, n, counts) => {
    let seen = 0;
    return parts.map((part) => [...part].filter((c) => !(counts(c) && seen++ === n)).join(''));
  };
  const shift = (p) => (p > position ? p - 1 : p);
  const tones = [...raw.ge_lyu_str];
  tones.splice(position, 1);
  return {
    ...raw,
    ge_lyu_str: tones.join(''),
    ge_lyu_sep: removeNth(raw.ge_lyu_sep, position, (c) => TONES.includes(c)),
    ci_sep: removeNth(raw.ci_sep, position, (c) => c !== '\u3000'),
    rhyme_pos: raw.rhyme_pos.map(shift),
  };
}

// Stanza one of a and stanza two of b, the stanza ending after `sentences`
// rhyme sentences.
function joinStanzas(a, b, sentences) {
  const length = (raw) => [...raw.ci_sep.slice(0, sentences).join('').replace(/\u3000/g, '')].length;
  const cut = length(a);
  if (cut !== length(b) || characterCount(a) !== characterCount(b)) throw new Error('added forms: stanzas of other lengths');
  return {
    ge_lyu_str: [...a.ge_lyu_str].slice(0, cut).join('') + [...b.ge_lyu_str].slice(cut).join(''),
    ge_lyu_sep: [...a.ge_lyu_sep.slice(0, sentences), ...b.ge_lyu_sep.slice(sentences)],
    ci_sep: [...a.ci_sep.slice(0, sentences), ...b.ci_sep.slice(sentences)],
    rhyme_pos: [...a.rhyme_pos.filter((p) => p < cut), ...b.rhyme_pos.filter((p) => p >= cut)],
  };
}

// [{ raw, source }] for one tune of the index (tunes: the whole index).
function addedForms(tune, tunes) {
  const name = tune.names[0];
  const added = [];
  const bookForms = loadBookForms(tune.idx);
  const lengths = new Set(bookForms.map(characterCount));
  loadLongForms(tune.idx).forEach((raw, i) => {
    if (!lengths.has(characterCount(raw))) added.push({ raw, source: `龙榆生 格${'一二三四五六七八九'[i]}` });
  });
  for (const drop of DROPPED_WORDS.filter((d) => d.tune === name)) {
    const raw = bookForms[drop.form];
    if ([...raw.ge_lyu_str].length <= drop.position || [...raw.ci_sep.join('').replace(/\u3000/g, '')][drop.position] !== drop.character)
      throw new Error(`added forms: ${name} has no ${drop.character} at ${drop.position}`);
    added.push({ raw: withoutCharacter(raw, drop.position), source: `钦定词谱 正体 without ${drop.character}` });
  }
  for (const mix of STANZA_MIXES.filter((m) => m.tune === name)) {
    const zeqi = bookForms[mix.zeqi.form];
    const pingqi = loadLongForms(tuneNamed(tunes, mix.pingqi.tune).idx)[mix.pingqi.form];
    added.push({ raw: joinStanzas(zeqi, pingqi, mix.sentences), exampleFromCorpus: true,
      source: '前段 钦定词谱 正体 (仄起), 后段 龙榆生 木兰花 格二 (平起)' });
    added.push({ raw: joinStanzas(pingqi, zeqi, mix.sentences), exampleFromCorpus: true,
      source: '前段 龙榆生 木兰花 格二 (平起), 后段 钦定词谱 正体 (仄起)' });
  }
  return added;
}

module.exports = { addedForms, longFormsOf, withoutCharacter, joinStanzas };
